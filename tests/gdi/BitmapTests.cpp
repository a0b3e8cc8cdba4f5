// BitmapTests: memory contexts and the bitmaps selected into them, GetObject of each kind, and blits between
// bitmaps, windows and the screen.
#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"
#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using thinwin::test::MemoryCanvas;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGray = RGB(128, 128, 128);

class Bitmaps : public thinwin::test::HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        window = OpenWhitePopup("BitmapsWindow", 64, 32);
        ASSERT_NE(window, nullptr);
    }

    HWND window = nullptr;
};

WORD BitsPixel(HBITMAP bitmap)
{
    BITMAP bm{};
    return GetObjectA(bitmap, sizeof bm, &bm) == sizeof bm ? bm.bmBitsPixel : 0;
}

TEST_F(Bitmaps, NewMemoryContextHoldsOneMonochromePixel)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    HBITMAP held = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(held, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // The classic mistake: a bitmap compatible with a fresh memory context is monochrome, one compatible with a
    // window's context is in colour.
    HBITMAP fromMemory = CreateCompatibleBitmap(dc, 8, 8);
    HDC windowDc = GetDC(window);
    HBITMAP fromWindow = CreateCompatibleBitmap(windowDc, 8, 8);
    EXPECT_EQ(BitsPixel(fromMemory), 1);
    EXPECT_EQ(BitsPixel(fromWindow), 32);
    ReleaseDC(window, windowDc);
    DeleteObject(fromMemory);
    DeleteObject(fromWindow);
    EXPECT_TRUE(DeleteDC(dc));
}

// A memory context describes the device it is compatible with, the screen, not the bitmap it holds: its 1 by 1
// monochrome placeholder and a small bitmap of either format selected later change none of the answers.
TEST_F(Bitmaps, MemoryContextCapsDescribeTheScreenNotTheBitmap)
{
    const int indexes[] = {BITSPIXEL, PLANES, NUMCOLORS, HORZRES, VERTRES, HORZSIZE, VERTSIZE, LOGPIXELSX};
    HDC screen = GetDC(nullptr);
    HDC windowDc = GetDC(window);
    HDC fromNothing = CreateCompatibleDC(nullptr);
    HDC fromWindow = CreateCompatibleDC(windowDc);
    HDC fromMemory = CreateCompatibleDC(fromNothing);
    HBITMAP mono = CreateBitmap(10, 7, 1, 1, nullptr);
    HBITMAP colour = CreateCompatibleBitmap(windowDc, 10, 7);
    ASSERT_EQ(BitsPixel(mono), 1);
    for (HDC memory : {fromNothing, fromWindow, fromMemory}) {
        for (HBITMAP selected : {static_cast<HBITMAP>(nullptr), mono, colour}) {
            HGDIOBJ previous = selected ? SelectObject(memory, selected) : nullptr;
            for (const int index : indexes) {
                EXPECT_EQ(GetDeviceCaps(memory, index), GetDeviceCaps(screen, index))
                    << "index " << index
                    << (selected == mono ? ", monochrome"
                        : selected       ? ", colour"
                                         : "");
            }
            if (previous) {
                SelectObject(memory, previous);
            }
        }
    }
    EXPECT_EQ(GetDeviceCaps(fromNothing, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(fromNothing, HORZRES), GetSystemMetrics(SM_CXSCREEN));
    DeleteDC(fromMemory);
    DeleteDC(fromWindow);
    DeleteDC(fromNothing);
    DeleteObject(mono);
    DeleteObject(colour);
    ReleaseDC(window, windowDc);
    ReleaseDC(nullptr, screen);
}

TEST_F(Bitmaps, EachContextIsEndedOnlyByItsOwnCall)
{
    HDC memory = CreateCompatibleDC(nullptr);
    HDC windowDc = GetDC(window);
    EXPECT_EQ(ReleaseDC(window, memory), 0);
    EXPECT_EQ(GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
    SetLastError(0);
    EXPECT_FALSE(DeleteDC(windowDc));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetObjectType(windowDc), static_cast<DWORD>(OBJ_DC));
    EXPECT_EQ(ReleaseDC(window, windowDc), 1);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
}

TEST_F(Bitmaps, BitmapIsSelectedIntoOneMemoryContextAtATime)
{
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HDC windowDc = GetDC(window);
    HGDIOBJ original = SelectObject(first, bitmap);
    EXPECT_EQ(GetObjectType(original), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_EQ(SelectObject(windowDc, bitmap), nullptr);
    // Selected, it cannot be deleted; given back, it can.
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(first, original), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    EXPECT_EQ(SelectObject(second, original), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(first, bitmap), nullptr);
    ReleaseDC(window, windowDc);
    DeleteDC(first);
    DeleteDC(second);
}

TEST_F(Bitmaps, DeletingTheContextGivesItsBitmapBack)
{
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bitmap));
}

struct BitmapDepthCase {
    UINT planes;
    UINT bits;
    WORD madeBits; // 0: the call fails
};

TEST_F(Bitmaps, CreateBitmapMakesMonochromeAndColourOnly)
{
    const BitmapDepthCase cases[] = {{1, 1, 1}, {1, 32, 32}, {1, 4, 0}, {1, 8, 0}, {1, 16, 0}, {1, 24, 0}, {2, 1, 0}};
    for (const BitmapDepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planes << " planes, " << c.bits << " bits");
        SetLastError(0);
        HBITMAP bitmap = CreateBitmap(3, 2, c.planes, c.bits, nullptr);
        if (c.madeBits == 0) {
            EXPECT_EQ(bitmap, nullptr);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
            continue;
        }
        BITMAP bm{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
        EXPECT_EQ(bm.bmBitsPixel, c.madeBits);
        EXPECT_EQ(bm.bmWidthBytes, c.madeBits == 1 ? 2 : 12);
        EXPECT_EQ(bm.bmBits, nullptr);
        DeleteObject(bitmap);
    }
    BITMAP empty{};
    ASSERT_EQ(GetObjectA(CreateBitmap(0, 5, 1, 32, nullptr), sizeof empty, &empty), static_cast<int>(sizeof empty));
    EXPECT_EQ(empty.bmWidth, 1);
    EXPECT_EQ(empty.bmBitsPixel, 1);
    EXPECT_EQ(CreateBitmap(-1, 5, 1, 32, nullptr), nullptr);
}

TEST_F(Bitmaps, CreateBitmapReadsWordAlignedRows)
{
    // Two rows of a 3-pixel monochrome bitmap, each a 16-bit word: white-black-white, then black-white-black.
    const BYTE mono[] = {0xA0, 0x00, 0x40, 0x00};
    MemoryCanvas m(CreateBitmap(3, 2, 1, 1, mono));
    EXPECT_EQ(m.Read(), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kBlack, kWhite, kBlack}));
    const BYTE colour[] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0};
    MemoryCanvas c(CreateBitmap(2, 1, 1, 32, colour));
    EXPECT_EQ(c.Read(), (std::vector<COLORREF>{kRed, kBlue}));
}

TEST_F(Bitmaps, GetObjectDescribesEachKind)
{
    HBRUSH brush = CreateSolidBrush(kRed);
    LOGBRUSH lb{};
    EXPECT_EQ(GetObjectA(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(lb.lbColor, kRed);
    LOGFONTA fa{};
    fa.lfHeight = -13;
    std::strcpy(fa.lfFaceName, "Serif");
    HFONT font = CreateFontIndirectA(&fa);
    LOGFONTA backA{};
    LOGFONTW backW{};
    EXPECT_EQ(GetObjectA(font, sizeof backA, &backA), static_cast<int>(sizeof backA));
    EXPECT_EQ(GetObjectW(font, sizeof backW, &backW), static_cast<int>(sizeof backW));
    EXPECT_EQ(backA.lfHeight, -13);
    EXPECT_STREQ(backA.lfFaceName, "Serif");
    EXPECT_EQ(backW.lfFaceName[0], L'S');
    HBITMAP bitmap = CreateBitmap(5, 3, 1, 32, nullptr);
    EXPECT_EQ(GetObjectA(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm - 1, &bm), 0);
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmPlanes, 1);
    DIBSECTION ds{};
    // A device-dependent bitmap has no DIBSECTION to give, so a larger buffer still receives a BITMAP.
    EXPECT_EQ(GetObjectA(bitmap, sizeof ds, &ds), static_cast<int>(sizeof(BITMAP)));
    DeleteObject(bitmap);
    DeleteObject(font);
    DeleteObject(brush);
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm, &bm), 0);
}

TEST_F(Bitmaps, BlitsRefuseBadContexts)
{
    MemoryCanvas canvas(2, 2);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    SetLastError(0);
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, gone, 0, 0, SRCCOPY));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(BitBlt(gone, 0, 0, 2, 2, canvas.Dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(StretchBlt(canvas.Dc(), 0, 0, 2, 2, gone, 0, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(PatBlt(gone, 0, 0, 1, 1, PATCOPY));
    // An operation without a source needs none.
    EXPECT_TRUE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), kWhite);
}

TEST_F(Bitmaps, FrameDrawnOffScreenThenBlittedReachesTheWindow)
{
    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP frame = CreateCompatibleBitmap(windowDc, 16, 8);
    HGDIOBJ old = SelectObject(memory, frame);
    HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 16, 8};
    const RECT inner{4, 2, 8, 6};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(memory, &inner, red);
    // Nothing reaches the window until the blit.
    EXPECT_EQ(GetPixel(windowDc, 24 + 5, 10 + 3), kWhite);
    ASSERT_TRUE(BitBlt(windowDc, 24, 10, 16, 8, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(windowDc, 24 + 4, 10 + 2), kRed);
    EXPECT_EQ(GetPixel(windowDc, 24 + 7, 10 + 5), kRed);
    EXPECT_EQ(GetPixel(windowDc, 24 + 8, 10 + 5), kWhite);
    EXPECT_EQ(GetPixel(windowDc, 23, 10), kWhite);
    // And back: the window's pixels blitted into another bitmap, and the screen's.
    MemoryCanvas copy(4, 1);
    ASSERT_TRUE(BitBlt(copy.Dc(), 0, 0, 4, 1, windowDc, 26, 12, SRCCOPY));
    EXPECT_EQ(copy.Read(), (std::vector<COLORREF>{kWhite, kWhite, kRed, kRed}));
    HDC screen = GetDC(nullptr);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    ASSERT_TRUE(BitBlt(copy.Dc(), 0, 0, 4, 1, screen, corner.x + 26, corner.y + 12, SRCCOPY));
    EXPECT_EQ(copy.Read(), (std::vector<COLORREF>{kWhite, kWhite, kRed, kRed}));
    ReleaseDC(nullptr, screen);
    SelectObject(memory, old);
    DeleteObject(frame);
    DeleteObject(red);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
}

TEST_F(Bitmaps, BlitBetweenTwoWindowContexts)
{
    HDC a = GetDC(window);
    HDC b = GetDC(window);
    SetPixel(a, 1, 1, kBlue);
    ASSERT_TRUE(BitBlt(b, 40, 20, 2, 2, a, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(a, 41, 21), kBlue);
    EXPECT_EQ(GetPixel(a, 40, 20), kWhite);
    ReleaseDC(window, b);
    ReleaseDC(window, a);
}

struct StretchCase {
    const char* name;
    int mode;
    std::vector<COLORREF> source; // one row
    int sourceWidth;              // negative mirrors
    int destWidth;
    std::vector<COLORREF> expected;
};

TEST_F(Bitmaps, StretchBltPicksPixelsByTheStretchingMode)
{
    const StretchCase cases[] = {
        {"doubled", COLORONCOLOR, {kRed, kBlue}, 2, 4, {kRed, kRed, kBlue, kBlue}},
        {"tripled", COLORONCOLOR, {kRed, kBlue}, 2, 6, {kRed, kRed, kRed, kBlue, kBlue, kBlue}},
        {"halved keeps the first of each pair", COLORONCOLOR, {kRed, kBlue, kGreen, kWhite}, 4, 2, {kRed, kGreen}},
        {"mirrored source", COLORONCOLOR, {kRed, kBlue, kGreen}, -3, 3, {kGreen, kBlue, kRed}},
        {"mirrored destination", COLORONCOLOR, {kRed, kBlue}, 2, -2, {kBlue, kRed}},
        {"halved black on white keeps black", BLACKONWHITE, {kWhite, kBlack, kWhite, kWhite}, 4, 2, {kBlack, kWhite}},
        {"halved white on black keeps white", WHITEONBLACK, {kBlack, kWhite, kBlack, kBlack}, 4, 2, {kWhite, kBlack}},
        {"halved by halftone averages", HALFTONE, {kWhite, kBlack, kRed, kRed}, 4, 2, {kGray, kRed}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = static_cast<int>(c.source.size());
        MemoryCanvas from(width, 1);
        for (int x = 0; x < width; ++x) {
            SetPixel(from.Dc(), x, 0, c.source[static_cast<std::size_t>(x)]);
        }
        const int out = static_cast<int>(c.expected.size());
        MemoryCanvas to(out, 1);
        EXPECT_NE(SetStretchBltMode(to.Dc(), c.mode), 0);
        EXPECT_EQ(GetStretchBltMode(to.Dc()), c.mode);
        const int sx = c.sourceWidth < 0 ? width : 0;
        const int dx = c.destWidth < 0 ? out : 0;
        ASSERT_TRUE(StretchBlt(to.Dc(), dx, 0, c.destWidth, 1, from.Dc(), sx, 0, c.sourceWidth, 1, SRCCOPY));
        EXPECT_EQ(to.Read(), c.expected);
    }
}

TEST_F(Bitmaps, StretchingModeIsOneOfTheFour)
{
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
    EXPECT_EQ(SetStretchBltMode(dc, HALFTONE + 1), 0);
    EXPECT_EQ(SetStretchBltMode(dc, STRETCH_DELETESCANS), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    DeleteDC(dc);
}

TEST_F(Bitmaps, StretchBltEnlargesBothWays)
{
    MemoryCanvas from(2, 2);
    from.Paint({kRed, kBlue, kGreen, kWhite});
    MemoryCanvas to(4, 4);
    SetStretchBltMode(to.Dc(), COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(to.Dc(), 0, 0, 4, 4, from.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue, kGreen, kGreen,
                                                kWhite, kWhite, kGreen, kGreen, kWhite, kWhite}));
}

} // namespace
