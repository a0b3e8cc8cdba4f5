// PngWriterTests: what is written reads back pixel for pixel, and every failure leaves no file behind.
#include "gdi/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using thinwin::Pixel;
using thinwin::Surface;

struct Image {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = -1;
    int bitDepth = 0;
    std::vector<Pixel> pixels;
};

bool ReadPng(const std::string& path, Image& image)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    image.colorType = png_get_color_type(png, info);
    image.bitDepth = png_get_bit_depth(png, info);
    row.resize(png_get_rowbytes(png, info));
    image.pixels.clear();
    for (png_uint_32 y = 0; y < image.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (std::size_t x = 0; x < image.width; ++x) {
            image.pixels.push_back(Pixel{row[3 * x]} << 16 | Pixel{row[3 * x + 1]} << 8 | row[3 * x + 2]);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

class PngWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("thinwin-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_dir);
        // Every pixel distinct, so that a swapped channel, row or column shows.
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                surface.Row(y)[x] = static_cast<Pixel>((x * 37) << 16 | (y * 53) << 8 | ((x + y) * 11 & 0xFF));
            }
        }
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    Surface surface{7, 5};
    std::filesystem::path m_dir;
};

TEST_F(PngWriter, WholeSurfaceReadsBackAsRgb)
{
    const std::string path = PathOf("whole.png");
    ASSERT_TRUE(thinwin::WritePng(surface, surface.Bounds(), path.c_str()));
    Image image;
    ASSERT_TRUE(ReadPng(path, image));
    EXPECT_EQ(image.colorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(image.bitDepth, 8);
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 5u);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(image.pixels[static_cast<std::size_t>(y * 7 + x)], surface.At(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PngWriter, AreaIsClippedToTheSurface)
{
    const std::string path = PathOf("part.png");
    ASSERT_TRUE(thinwin::WritePng(surface, RECT{3, 2, 100, 100}, path.c_str()));
    Image image;
    ASSERT_TRUE(ReadPng(path, image));
    ASSERT_EQ(image.width, 4u);
    ASSERT_EQ(image.height, 3u);
    EXPECT_EQ(image.pixels.front(), surface.At(3, 2));
    EXPECT_EQ(image.pixels.back(), surface.At(6, 4));
}

TEST_F(PngWriter, FailuresReportFalseAndLeaveNoFile)
{
    const std::string empty = PathOf("empty.png");
    EXPECT_FALSE(thinwin::WritePng(surface, RECT{2, 2, 2, 4}, empty.c_str()));
    EXPECT_FALSE(thinwin::WritePng(surface, RECT{50, 50, 60, 60}, empty.c_str()));
    EXPECT_FALSE(std::filesystem::exists(empty));

    EXPECT_FALSE(thinwin::WritePng(surface, surface.Bounds(), PathOf("missing/dir/x.png").c_str()));
    EXPECT_FALSE(thinwin::WritePng(surface, surface.Bounds(), m_dir.string().c_str())) << "a directory";
    EXPECT_FALSE(thinwin::WritePng(surface, surface.Bounds(), nullptr));
}

TEST_F(PngWriter, FullDeviceFailsCleanly)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    Surface big(256, 256);
    for (int y = 0; y < big.Height(); ++y) {
        for (int x = 0; x < big.Width(); ++x) {
            big.Row(y)[x] = static_cast<Pixel>(x * 65599 + y * 31);
        }
    }
    EXPECT_FALSE(thinwin::WritePng(big, big.Bounds(), "/dev/full"));
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a failed write removed a device";
}

} // namespace
