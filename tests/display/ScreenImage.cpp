// ScreenImage: reading pixels and boxes of a screenshot, and saving it as PNG.
#include "ScreenImage.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace display {

ScreenImage::ScreenImage(int width, int height, std::vector<std::uint32_t> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
}

std::uint32_t ScreenImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

std::pair<std::uint32_t, int> ScreenImage::MostCommonIn(const Box& box) const
{
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, m_height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, m_width); ++x) {
            ++counts[At(x, y)];
        }
    }
    std::pair<std::uint32_t, int> best{0, 0};
    for (const auto& [colour, count] : counts) {
        if (count > best.second) {
            best = {colour, count};
        }
    }
    return best;
}

int ScreenImage::DifferingIn(const ScreenImage& other, const Box& box) const
{
    int differing = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            differing += At(x, y) != other.At(x, y);
        }
    }
    return differing;
}

bool ScreenImage::SavePng(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // Made before the jump point, as libpng's errors jump back past anything made after it.
    std::vector<png_byte> row(static_cast<std::size_t>(m_width) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t pixel = At(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(pixel >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(pixel >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(pixel);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

} // namespace display
