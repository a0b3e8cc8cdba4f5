// ImageFile: the images of an .ico or .cur file and the bitmap of a .bmp file, as resources hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace thinwin::rc {

struct IconImage {
    // As the file's directory gives them; a width or height of 0 is 256.
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colorCount = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    // A cursor's hot spot, from its directory entry.
    std::uint16_t hotspotX = 0;
    std::uint16_t hotspotY = 0;
    std::vector<std::uint8_t> bits;
};

class ImageFile {
public:
    // The images of an icon (cursor false) or cursor file; empty with why in error when the bytes are not one.
    static std::optional<std::vector<IconImage>> ReadIcons(const std::vector<std::uint8_t>& file, bool cursor,
                                                           std::string& error);
    // A bitmap resource: the file without its BITMAPFILEHEADER.
    static std::optional<std::vector<std::uint8_t>> ReadBitmap(const std::vector<std::uint8_t>& file,
                                                               std::string& error);
};

} // namespace thinwin::rc
