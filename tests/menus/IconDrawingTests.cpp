// IconDrawingTests: the standard icons' pictures and masks as DrawIcon and DrawIconEx put them on a window.
#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RecordingClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// The background differs from all the picture colours below, so a pixel that still has it was not
// painted by the icon.
constexpr COLORREF kBackground = RGB(0, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kLime = RGB(0, 255, 0);
// Where the icons are drawn in the window's client area.
constexpr int kLeft = 10;
// At this offset a 32 by 32 icon, and also the one stretched to 64 by 48, stays within the 200 by
// 150 area that the fixture fills, together with the pixels checked just outside them.
constexpr int kTop = 20;

class IconDrawingTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        const char* windowClass = TrackClass(UniqueClassName("IconDrawing"));
        // A system colour index plus one stands for a brush in a window class, so there is no
        // brush here to delete.
        ASSERT_NE(RegisterRecordingClass(windowClass, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)), 0);
        window = OpenTopLevel(windowClass, "icons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
        ASSERT_NE(window, nullptr);
        // Waiting messages are handled before the fill, so that an erase among them cannot wipe
        // out the background afterwards.
        DispatchPending();
        dc = GetDC(window);
        const HBRUSH brush = CreateSolidBrush(kBackground);
        const RECT all{0, 0, 200, 150};
        FillRect(dc, &all, brush);
        // FillRect takes the brush as an argument and does not leave it selected in the DC, so it
        // can be deleted at once.
        DeleteObject(brush);
    }

    void TearDown() override
    {
        // A DC from GetDC must be given back with the window it came from, so this comes before
        // the base class's teardown.
        ReleaseDC(window, dc);
        HeadlessWindowTest::TearDown();
    }

    // The colour at a point of the icon drawn at (kLeft, kTop).
    COLORREF At(int x, int y) const { return GetPixel(dc, kLeft + x, kTop + y); }

    HWND window = nullptr;
    HDC dc = nullptr;
};

// A point counted from the icon's top left corner, not the window's, and the exact colour expected
// there.
struct IconPixel {
    int x;
    int y;
    COLORREF colour;
};

struct IconCase {
    const char* name;
    // A resource number in the form of a pointer, not text, so it must not be printed. The name
    // serves for that.
    LPCSTR id;
    std::vector<IconPixel> pixels;
};

class StandardIconTest : public IconDrawingTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(StandardIconTest, ShowsItsClassicPictureWithTheBackgroundInTheCorners)
{
    const IconCase& icon = GetParam();
    // LoadIconA with a null instance gives a shared system icon, which must not be destroyed.
    ASSERT_TRUE(DrawIcon(dc, kLeft, kTop, LoadIconA(nullptr, icon.id)));
    for (const IconPixel& pixel : icon.pixels) {
        EXPECT_EQ(At(pixel.x, pixel.y), pixel.colour) << "at (" << pixel.x << ", " << pixel.y << ")";
    }
    // 0 and 31 are the first and last pixels of a 32 pixel side.
    for (const POINT corner : {POINT{0, 0}, POINT{31, 0}, POINT{0, 31}, POINT{31, 31}}) {
        EXPECT_EQ(At(corner.x, corner.y), kBackground) << "corner (" << corner.x << ", " << corner.y << ")";
    }
    // Nothing is drawn outside the icon's 32 by 32.
    EXPECT_EQ(At(32, 16), kBackground);
    EXPECT_EQ(At(16, 32), kBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, StandardIconTest,
    ::testing::Values(IconCase{"Application", IDI_APPLICATION, {{10, 6, kNavy}, {10, 20, kWhite}, {1, 16, kBlack}}},
                      IconCase{"Hand", IDI_HAND, {{16, 5, kRed}, {16, 15, kWhite}, {11, 10, kWhite}, {6, 15, kRed}}},
                      IconCase{"Question", IDI_QUESTION, {{15, 4, kBlue}, {15, 15, kBlue}, {5, 13, kWhite}}},
                      IconCase{"Exclamation", IDI_EXCLAMATION, {{15, 15, kBlack}, {15, 25, kBlack}, {9, 26, kYellow}}},
                      IconCase{"Asterisk", IDI_ASTERISK, {{15, 4, kBlue}, {15, 12, kBlue}, {5, 13, kWhite}}},
                      IconCase{
                          "WinLogo", IDI_WINLOGO, {{8, 8, kRed}, {22, 8, kLime}, {8, 22, kBlue}, {22, 22, kYellow}}}),
    [](const ::testing::TestParamInfo<IconCase>& row) { return std::string(row.param.name); });

struct FlagsCase {
    const char* name;
    UINT flags;
    COLORREF corner; // where the mask lets the background through
    COLORREF centre; // where the red disc is
};

class DrawIconExFlagsTest : public IconDrawingTest, public ::testing::WithParamInterface<FlagsCase> {};

// The mask alone blackens what the icon covers; the image alone is copied whole, black where the mask is clear.
TEST_P(DrawIconExFlagsTest, DrawsTheMaskTheImageOrBoth)
{
    const FlagsCase& row = GetParam();
    // DI_NORMAL is the mask and the image together: the mask is ANDed and the image XORed. In a
    // corner the mask keeps the background and the black image changes nothing. In the disc the
    // mask gives black, and the XOR then gives red.
    ASSERT_TRUE(DrawIconEx(dc, kLeft, kTop, LoadIconA(nullptr, IDI_HAND), 0, 0, 0, nullptr, row.flags));
    EXPECT_EQ(At(0, 0), row.corner);
    EXPECT_EQ(At(31, 31), row.corner);
    EXPECT_EQ(At(16, 5), row.centre);
}

INSTANTIATE_TEST_SUITE_P(Flags, DrawIconExFlagsTest,
                         ::testing::Values(FlagsCase{"Normal", DI_NORMAL, kBackground, kRed},
                                           FlagsCase{"Mask", DI_MASK, kBackground, kBlack},
                                           FlagsCase{"Image", DI_IMAGE, kBlack, kRed}),
                         [](const ::testing::TestParamInfo<FlagsCase>& row) { return std::string(row.param.name); });

TEST_F(IconDrawingTest, DrawIconExStretchesToTheSizeAskedFor)
{
    // The picture goes from 32 by 32 to 64 by 48, so x is multiplied by 2 and y by 1.5. The points
    // (8, 8), (22, 8), (8, 22) and (22, 22) of the unstretched icon land on the four points
    // checked first.
    ASSERT_TRUE(DrawIconEx(dc, kLeft, kTop, LoadIconA(nullptr, IDI_WINLOGO), 64, 48, 0, nullptr, DI_NORMAL));
    // Each pane doubles in width and grows by half in height.
    EXPECT_EQ(At(16, 12), kRed);
    EXPECT_EQ(At(44, 12), kLime);
    EXPECT_EQ(At(16, 33), kBlue);
    EXPECT_EQ(At(44, 33), kYellow);
    EXPECT_EQ(At(63, 47), kBackground);
    // Column 64 and row 48 lie just outside the stretched picture.
    EXPECT_EQ(At(64, 24), kBackground);
    EXPECT_EQ(At(32, 48), kBackground);
}

TEST_F(IconDrawingTest, DrawIconExOfSizeZeroDrawsTheIconsOwnSize)
{
    // A size of 0 means the icon's own size without DI_DEFAULTSIZE, and the system's icon size
    // with it. Both are 32 here, so the two passes must look the same.
    for (const UINT flags : {static_cast<UINT>(DI_NORMAL), static_cast<UINT>(DI_NORMAL | DI_DEFAULTSIZE)}) {
        ASSERT_TRUE(DrawIconEx(dc, kLeft, kTop, LoadIconA(nullptr, IDI_WINLOGO), 0, 0, 0, nullptr, flags));
        EXPECT_EQ(At(8, 22), kBlue);
        EXPECT_EQ(At(26, 26), kYellow);
        EXPECT_EQ(At(32, 20), kBackground);
        EXPECT_EQ(At(20, 32), kBackground);
    }
    // These are the sizes that DI_DEFAULTSIZE stands for.
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

// Given a brush, DrawIconEx first draws the icon over that brush in an offscreen bitmap and then
// copies the whole rectangle. The corners therefore show the brush and not what was in the window.
TEST_F(IconDrawingTest, AFlickerFreeBrushShowsWhereTheMaskIsClear)
{
    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
    ASSERT_TRUE(DrawIconEx(dc, kLeft, kTop, LoadIconA(nullptr, IDI_HAND), 32, 32, 0, brush, DI_NORMAL));
    // The brush still belongs to the caller after the call.
    DeleteObject(brush);
    EXPECT_EQ(At(0, 0), RGB(255, 0, 255));
    EXPECT_EQ(At(16, 5), kRed);
    // The brush fills only the 32 by 32 rectangle, so the next column keeps the window's
    // background.
    EXPECT_EQ(At(32, 0), kBackground);
}

TEST_F(IconDrawingTest, BadArgumentsDrawNothingAndSayWhy)
{
    const HICON hand = LoadIconA(nullptr, IDI_HAND);
    struct Bad {
        HICON icon;
        int cx;
        UINT flags;
        DWORD error;
    };
    // The third row passes a real cursor, which has an error of its own. Flags of 0 ask for
    // neither mask nor image. A width of -5 is refused, although 0 is allowed and means the
    // default size.
    const Bad cases[] = {
        {reinterpret_cast<HICON>(static_cast<INT_PTR>(0x7777)), 0, DI_NORMAL, ERROR_INVALID_ICON_HANDLE},
        {nullptr, 0, DI_NORMAL, ERROR_INVALID_ICON_HANDLE},
        {reinterpret_cast<HICON>(LoadCursorA(nullptr, IDC_ARROW)), 0, DI_NORMAL, ERROR_INVALID_CURSOR_HANDLE},
        {hand, 0, 0, ERROR_INVALID_PARAMETER},
        {hand, -5, DI_NORMAL, ERROR_INVALID_PARAMETER},
    };
    for (const Bad& bad : cases) {
        // Cleared so that an error left by the row before cannot satisfy this one.
        SetLastError(0);
        EXPECT_FALSE(DrawIconEx(dc, kLeft, kTop, bad.icon, bad.cx, 0, 0, nullptr, bad.flags));
        EXPECT_EQ(GetLastError(), bad.error);
        // This point is red once the hand icon is drawn, so background here shows that the refused
        // call painted nothing there.
        EXPECT_EQ(At(16, 5), kBackground);
    }
    SetLastError(0);
    // The icon is a good one, so the error can only come from the made-up DC.
    EXPECT_FALSE(DrawIcon(reinterpret_cast<HDC>(static_cast<INT_PTR>(0x7777)), 0, 0, hand));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
} // namespace thinwin::test
