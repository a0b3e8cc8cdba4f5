// PngWriter: libpng with its errors caught through setjmp, and the file closed on every path.
#include "gdi/PngWriter.h"

#include "core/RectArithmetic.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace thinwin {
namespace {

// libpng would print to stderr and then jump; the caller reports the failure itself.
[[noreturn]] void OnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp)
{
}

// Everything after setjmp lives here so that a jump out of libpng skips no destructor: the rows buffer and the
// file belong to the caller.
bool Encode(std::FILE* file, const Surface& surface, const RECT& area, std::vector<png_byte>& row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    const auto width = static_cast<png_uint_32>(area.right - area.left);
    const auto height = static_cast<png_uint_32>(area.bottom - area.top);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (LONG y = area.top; y < area.bottom; ++y) {
        const Pixel* in = surface.Row(y) + area.left;
        png_byte* out = row.data();
        for (png_uint_32 x = 0; x < width; ++x) {
            const Pixel p = in[x];
            *out++ = static_cast<png_byte>(p >> 16);
            *out++ = static_cast<png_byte>(p >> 8);
            *out++ = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool WritePng(const Surface& surface, const RECT& requested, const char* path)
{
    const RECT area = Intersect(requested, surface.Bounds());
    if (!path || IsEmpty(area)) {
        return false;
    }
    constexpr std::size_t kBytesPerPixel = 3;
    std::vector<png_byte> row(static_cast<std::size_t>(area.right - area.left) * kBytesPerPixel);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        return false;
    }
    bool written = Encode(file, surface, area, row);
    written = std::ferror(file) == 0 && written;
    if (std::fclose(file) != 0) {
        written = false;
    }
    // A half-written picture would pass for a real one; a device or pipe given as the path is left alone.
    std::error_code error;
    if (!written && std::filesystem::is_regular_file(path, error)) {
        std::filesystem::remove(path, error);
    }
    return written;
}

} // namespace thinwin
