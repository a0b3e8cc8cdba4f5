// BitmapFileTests: LoadImage of .bmp files the tests write, good ones at every depth and a table of broken ones.
#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"
#include "gdi/BitmapFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using thinwin::test::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class BitmapFiles : public thinwin::test::HeadlessWindowTest {
protected:
    std::string Write(const std::vector<BYTE>& bytes) const
    {
        std::string path = testing::TempDir() + "thinwin-bitmap-" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".bmp";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

void Put16(std::vector<BYTE>& b, std::size_t at, std::uint16_t v)
{
    std::memcpy(b.data() + at, &v, sizeof v);
}

void Put32(std::vector<BYTE>& b, std::size_t at, std::uint32_t v)
{
    std::memcpy(b.data() + at, &v, sizeof v);
}

// A 2 by 2 picture, bottom-up unless told: red and blue on top, white and black below, written at the depth given.
std::vector<BYTE> PictureFile(int bits, bool topDown = false)
{
    const std::size_t colors = bits <= 8 ? (std::size_t{1} << bits) : 0;
    const std::size_t stride = ((2 * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    const std::size_t offset = 14 + 40 + colors * 4;
    std::vector<BYTE> file(offset + stride * 2, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    Put32(file, 10, static_cast<std::uint32_t>(offset));
    Put32(file, 14, 40);
    Put32(file, 18, 2);
    Put32(file, 22, topDown ? static_cast<std::uint32_t>(-2) : 2u);
    Put16(file, 26, 1);
    Put16(file, 28, static_cast<std::uint16_t>(bits));
    // Table: 0 black, 1 white, 2 red, 3 blue (1 bit holds only the first two).
    const std::uint32_t table[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
    for (std::size_t i = 0; i < colors && i < 4; ++i) {
        Put32(file, 54 + i * 4, table[i]);
    }
    const std::uint32_t top[] = {0xFF0000, 0x0000FF};
    const std::uint32_t bottom[] = {0xFFFFFF, 0x000000};
    const BYTE topIndex[] = {2, 3};
    const BYTE bottomIndex[] = {1, 0};
    for (int row = 0; row < 2; ++row) {
        const bool isTop = topDown ? row == 0 : row == 1;
        BYTE* p = file.data() + offset + stride * static_cast<std::size_t>(row);
        for (int x = 0; x < 2; ++x) {
            const std::uint32_t rgb = isTop ? top[x] : bottom[x];
            const BYTE index = isTop ? topIndex[x] : bottomIndex[x];
            switch (bits) {
            case 32: std::memcpy(p + static_cast<std::size_t>(x) * 4, &rgb, 4); break;
            case 24: std::memcpy(p + static_cast<std::size_t>(x) * 3, &rgb, 3); break;
            case 8: p[x] = index; break;
            case 4: p[0] = static_cast<BYTE>(p[0] | (index << (x == 0 ? 4 : 0))); break;
            // One bit cannot hold red or blue: its top row is white and black instead.
            case 1: p[0] = static_cast<BYTE>(p[0] | ((isTop ? 1 - x : bottomIndex[x]) << (7 - x))); break;
            default: break;
            }
        }
    }
    return file;
}

struct DepthCase {
    int bits;
    bool topDown;
    std::vector<COLORREF> expected;
};

TEST_F(BitmapFiles, LoadsEveryUncompressedDepth)
{
    const std::vector<COLORREF> colour{kRed, kBlue, kWhite, kBlack};
    const DepthCase cases[] = {{32, false, colour}, {32, true, colour}, {24, false, colour},
                               {8, false, colour},  {4, false, colour}, {1, false, {kWhite, kBlack, kWhite, kBlack}}};
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits" << (c.topDown ? ", top-down" : ""));
        const std::string path = Write(PictureFile(c.bits, c.topDown));
        HANDLE image = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        ASSERT_NE(image, nullptr) << GetLastError();
        MemoryCanvas canvas(static_cast<HBITMAP>(image));
        EXPECT_EQ(canvas.Read(), c.expected);
    }
}

TEST_F(BitmapFiles, LoadOptionsChooseTheKindAndSize)
{
    const std::string path = Write(PictureFile(24));
    HBITMAP section = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectA(section, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBmih.biBitCount, 24);
    EXPECT_NE(ds.dsBm.bmBits, nullptr);
    DeleteObject(section);
    const std::wstring wide(path.begin(), path.end());
    HBITMAP doubled = static_cast<HBITMAP>(LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE));
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(doubled, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 4);
    MemoryCanvas canvas(doubled);
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), kRed);
    EXPECT_EQ(GetPixel(canvas.Dc(), 2, 3), kBlack);
    HBITMAP mono =
        static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_MONOCHROME));
    ASSERT_EQ(GetObjectA(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(mono);
}

struct BrokenCase {
    const char* name;
    std::function<void(std::vector<BYTE>&)> breakIt;
    DWORD error = ERROR_INVALID_DATA;
};

TEST_F(BitmapFiles, BrokenFilesFailWithAnErrorCode)
{
    const BrokenCase cases[] = {
        {"empty", [](std::vector<BYTE>& f) { f.clear(); }},
        {"not BM", [](std::vector<BYTE>& f) { f[1] = 'A'; }},
        {"only the file header", [](std::vector<BYTE>& f) { f.resize(14); }},
        {"header cut short", [](std::vector<BYTE>& f) { f.resize(30); }},
        {"core header", [](std::vector<BYTE>& f) { Put32(f, 14, 12); }},
        {"header larger than the file", [](std::vector<BYTE>& f) { Put32(f, 14, 0x7FFFFFFF); }},
        {"no width", [](std::vector<BYTE>& f) { Put32(f, 18, 0); }},
        {"negative width", [](std::vector<BYTE>& f) { Put32(f, 18, static_cast<std::uint32_t>(-2)); }},
        {"no height", [](std::vector<BYTE>& f) { Put32(f, 22, 0); }},
        {"lowest height", [](std::vector<BYTE>& f) { Put32(f, 22, 0x80000000u); }},
        {"two planes", [](std::vector<BYTE>& f) { Put16(f, 26, 2); }},
        {"sixteen bits", [](std::vector<BYTE>& f) { Put16(f, 28, 16); }},
        {"no bits", [](std::vector<BYTE>& f) { Put16(f, 28, 0); }},
        {"run-length", [](std::vector<BYTE>& f) { Put32(f, 30, BI_RLE8); }},
        {"bit fields", [](std::vector<BYTE>& f) { Put32(f, 30, BI_BITFIELDS); }},
        {"too many colours", [](std::vector<BYTE>& f) { Put32(f, 46, 257); }},
        {"table past the end", [](std::vector<BYTE>& f) { f.resize(54 + 100); }},
        {"pixels cut short", [](std::vector<BYTE>& f) { f.pop_back(); }},
        {"pixels past the end", [](std::vector<BYTE>& f) { Put32(f, 10, static_cast<std::uint32_t>(f.size())); }},
        {"pixels offset far away", [](std::vector<BYTE>& f) { Put32(f, 10, 0xFFFFFFF0u); }},
        {"pixels inside the header", [](std::vector<BYTE>& f) { Put32(f, 10, 20); }},
        {"a huge picture",
         [](std::vector<BYTE>& f) {
             Put32(f, 18, 0x10000);
             Put32(f, 22, 0x10000);
         },
         ERROR_NOT_ENOUGH_MEMORY},
        {"a huge height", [](std::vector<BYTE>& f) { Put32(f, 22, 0x7FFFFFFF); }, ERROR_NOT_ENOUGH_MEMORY},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> file = PictureFile(8);
        c.breakIt(file);
        const std::string path = Write(file);
        SetLastError(0);
        EXPECT_EQ(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    SetLastError(0);
    EXPECT_EQ(
        LoadImageA(nullptr, (testing::TempDir() + "no-such-file.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
        nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// Every prefix of a good file is a truncated one: only the whole file parses, and none is read past its end (which
// the sanitizer build would catch).
TEST_F(BitmapFiles, EveryTruncationIsRefused)
{
    for (int bits : {1, 4, 8, 24, 32}) {
        const std::vector<BYTE> whole = PictureFile(bits);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            thinwin::BitmapFileImage image;
            EXPECT_FALSE(thinwin::ParseBitmapFile(cut, image)) << bits << " bits cut to " << size;
        }
        thinwin::BitmapFileImage image;
        EXPECT_TRUE(thinwin::ParseBitmapFile(whole, image)) << bits << " bits";
    }
}

} // namespace
