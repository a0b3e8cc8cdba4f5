// DibTests: DIB sections drawn on both directly and by GDI, SetDIBits and GetDIBits round trips, StretchDIBits.
#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using thinwin::test::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Dibs : public thinwin::test::HeadlessWindowTest {};

// A BITMAPINFO with room for a full colour table.
struct Info {
    BITMAPINFOHEADER header{};
    RGBQUAD colors[256]{};

    Info(int width, int height, int bits)
    {
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bits);
        header.biCompression = BI_RGB;
    }
    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

std::size_t Stride(int width, int bits)
{
    return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

struct SectionCase {
    int bits;
    int height; // negative: top-down
    // The bytes that make the first memory row's first pixel the table's second colour (or red at 24 and 32 bits).
    std::vector<BYTE> firstPixel;
};

TEST_F(Dibs, SectionBitsAreThePixelsInEitherRowOrder)
{
    const SectionCase cases[] = {
        {32, 3, {0x00, 0x00, 0xFF, 0x00}},
        {32, -3, {0x00, 0x00, 0xFF, 0x00}},
        {24, 3, {0x00, 0x00, 0xFF}},
        {24, -3, {0x00, 0x00, 0xFF}},
        {8, 3, {0x01}},
        {8, -3, {0x01}},
        {1, 3, {0x80}},
        {1, -3, {0x80}},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, height " << c.height);
        Info info(2, c.height, c.bits);
        info.colors[0] = RGBQUAD{0xFF, 0x00, 0x00, 0}; // blue
        info.colors[1] = RGBQUAD{0x00, 0x00, 0xFF, 0}; // red
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(bits, nullptr);
        std::memcpy(bits, c.firstPixel.data(), c.firstPixel.size());
        MemoryCanvas canvas(section);
        // The first row in memory is the bottom one of a bottom-up DIB and the top one of a top-down DIB.
        const int row = c.height > 0 ? 2 : 0;
        EXPECT_EQ(GetPixel(canvas.Dc(), 0, row), kRed);
        // What GDI draws lands in the bits, in their own depth.
        const int other = c.height > 0 ? 0 : 2;
        SetPixel(canvas.Dc(), 0, other, kRed);
        const auto* bytes = static_cast<const BYTE*>(bits);
        EXPECT_EQ(std::memcmp(bytes + Stride(2, c.bits) * 2, c.firstPixel.data(), c.firstPixel.size()), 0);
        DIBSECTION ds{};
        ASSERT_EQ(GetObjectA(section, sizeof ds, &ds), static_cast<int>(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        EXPECT_EQ(ds.dsBm.bmHeight, 3);
        EXPECT_EQ(ds.dsBm.bmWidthBytes, static_cast<LONG>(Stride(2, c.bits)));
        EXPECT_EQ(ds.dsBmih.biHeight, c.height);
        EXPECT_EQ(ds.dsBmih.biSizeImage, static_cast<DWORD>(Stride(2, c.bits) * 3));
    }
}

TEST_F(Dibs, BitmapCompatibleWithASectionIsASectionOfItsFormat)
{
    Info info(2, -2, 24);
    MemoryCanvas canvas(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, nullptr, nullptr, 0));
    HBITMAP made = CreateCompatibleBitmap(canvas.Dc(), 5, 3);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectA(made, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, 5);
    EXPECT_EQ(ds.dsBmih.biBitCount, 24);
    EXPECT_EQ(ds.dsBmih.biHeight, -3);
    DeleteObject(made);
}

TEST_F(Dibs, SectionRefusesWhatItCannotHold)
{
    struct Bad {
        const char* name;
        void (*change)(BITMAPINFOHEADER&);
    };
    const Bad cases[] = {
        {"sixteen bits", [](BITMAPINFOHEADER& h) { h.biBitCount = 16; }},
        {"run-length compressed", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }},
        {"no width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"no height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }},
        {"short header", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
        {"more colours than the depth", [](BITMAPINFOHEADER& h) { h.biClrUsed = 300; }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        Info info(4, 4, 8);
        c.change(info.header);
        void* bits = &info;
        SetLastError(0);
        EXPECT_EQ(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    Info huge(1 << 16, 1 << 16, 32);
    EXPECT_EQ(CreateDIBSection(nullptr, huge.Get(), DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

TEST_F(Dibs, GetDIBitsAnswersTheHeaderAlone)
{
    HBITMAP bitmap = CreateBitmap(5, 3, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    Info info(0, 0, 0);
    EXPECT_NE(GetDIBits(dc, bitmap, 0, 0, nullptr, info.Get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 5);
    EXPECT_EQ(info.header.biHeight, 3);
    EXPECT_EQ(info.header.biBitCount, 32);
    EXPECT_EQ(info.header.biSizeImage, 5u * 4u * 3u);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

struct RoundTrip {
    int bits;
    int writeHeight; // negative: top-down
    int readHeight;
};

// A 3 by 2 picture written by SetDIBits comes back from GetDIBits byte for byte in the same order, and with its
// rows exchanged when read the other way up.
TEST_F(Dibs, SetThenGetGivesTheBitsBack)
{
    const RoundTrip cases[] = {{32, 2, 2}, {32, -2, -2}, {32, 2, -2}, {24, 2, 2}, {24, -2, 2}, {1, 2, 2}, {1, 2, -2}};
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.writeHeight << " then " << c.readHeight);
        const std::size_t stride = Stride(3, c.bits);
        std::vector<BYTE> picture(stride * 2, 0);
        if (c.bits == 1) {
            picture[0] = 0xA0;      // white, black, white
            picture[stride] = 0x40; // black, white, black
        } else {
            const std::size_t px = static_cast<std::size_t>(c.bits / 8);
            for (std::size_t i = 0; i < 3; ++i) {
                picture[i * px] = static_cast<BYTE>(0x10 + i);              // blue
                picture[stride + i * px + 2] = static_cast<BYTE>(0x80 + i); // red
            }
        }
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = c.bits == 1 ? CreateBitmap(3, 2, 1, 1, nullptr) : CreateBitmap(3, 2, 1, 32, nullptr);
        Info write(3, c.writeHeight, c.bits);
        write.colors[1] = RGBQUAD{0xFF, 0xFF, 0xFF, 0};
        ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, picture.data(), write.Get(), DIB_RGB_COLORS), 2);
        Info read(3, c.readHeight, c.bits);
        std::vector<BYTE> back(stride * 2, 0xEE);
        ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, back.data(), read.Get(), DIB_RGB_COLORS), 2);
        std::vector<BYTE> expected = picture;
        if ((c.writeHeight < 0) != (c.readHeight < 0)) {
            std::copy(picture.begin() + static_cast<std::ptrdiff_t>(stride), picture.end(), expected.begin());
            std::copy(picture.begin(), picture.begin() + static_cast<std::ptrdiff_t>(stride),
                      expected.begin() + static_cast<std::ptrdiff_t>(stride));
        }
        EXPECT_EQ(back, expected);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

TEST_F(Dibs, SetDIBitsPlacesTheBottomUpFirstRowAtTheBottom)
{
    MemoryCanvas canvas(1, 2);
    Info info(1, 2, 32);
    const DWORD rows[2] = {0x000000FF, 0x00FF0000}; // blue first in memory, then red
    ASSERT_EQ(SetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, rows, info.Get(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.Read(), (std::vector<COLORREF>{kRed, kBlue}));
}

TEST_F(Dibs, StretchDIBitsDrawsTheImageAtAnySize)
{
    MemoryCanvas canvas(4, 2);
    SetStretchBltMode(canvas.Dc(), COLORONCOLOR);
    Info info(2, 1, 8);
    info.header.biClrUsed = 3;
    info.colors[0] = RGBQUAD{0, 0, 0, 0};
    info.colors[1] = RGBQUAD{0, 0xFF, 0, 0};
    info.colors[2] = RGBQUAD{0xFF, 0xFF, 0xFF, 0};
    const BYTE bits[4] = {1, 2, 0, 0};
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 4, 2, 0, 0, 2, 1, bits, info.Get(), DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(canvas.Read(), (std::vector<COLORREF>{kGreen, kGreen, kWhite, kWhite, kGreen, kGreen, kWhite, kWhite}));
    Info bad(2, 1, 16);
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 4, 2, 0, 0, 2, 1, bits, bad.Get(), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kGreen);
}

} // namespace
