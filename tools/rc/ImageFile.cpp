// ImageFile: reads the ICONDIR of .ico and .cur files and the header of .bmp files.
#include "ImageFile.h"

namespace thinwin::rc {

namespace {

// Takes images out of .ico, .cur and .bmp bytes already in memory, checking each size and offset
// against the buffer before reading there. Both readers return nullopt and set error when a check
// fails, so a caller gets a complete result or none.
constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::uint32_t kBitmapInfoHeaderSize = 40;

// Reads low byte first: bytes 34 12 give 0x1234. There is no bounds check, so the caller must know
// that at + 1 is inside the buffer.
std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t DwordAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(WordAt(bytes, at)) | (static_cast<std::uint32_t>(WordAt(bytes, at + 2)) << 16);
}

} // namespace

std::optional<std::vector<IconImage>> ImageFile::ReadIcons(const std::vector<std::uint8_t>& file, bool cursor,
                                                           std::string& error)
{
    const std::uint16_t wantedType = cursor ? 2 : 1;
    const char* what = cursor ? "cursor" : "icon";
    if (file.size() < kDirectoryHeaderSize || WordAt(file, 0) != 0 || WordAt(file, 2) != wantedType) {
        error = cursor ? "is not a cursor file" : "is not an icon file";
        return std::nullopt;
    }
    const std::uint16_t count = WordAt(file, 4);
    // The whole directory must be present before the loop reads entries: two images need 6 + 2 *
    // 16 = 38 bytes.
    if (count == 0 || file.size() < kDirectoryHeaderSize + count * kDirectoryEntrySize) {
        error = std::string("holds no complete ") + what + " directory";
        return std::nullopt;
    }
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryHeaderSize + i * kDirectoryEntrySize;
        IconImage image;
        image.width = file[entry];
        image.height = file[entry + 1];
        image.colorCount = file[entry + 2];
        const std::uint32_t size = DwordAt(file, entry + 8);
        const std::uint32_t offset = DwordAt(file, entry + 12);
        // The offset is tested first so that the subtraction cannot wrap. Adding the two 32-bit
        // fields could: 0xFFFFFFF0 + 0x20 gives 0x10, which would pass.
        if (offset > file.size() || size > file.size() - offset || size == 0) {
            error = std::string("has ") + (cursor ? "a cursor" : "an icon") + " image past the end of the file";
            return std::nullopt;
        }
        image.bits.assign(file.begin() + offset, file.begin() + offset + size);
        // A cursor's entry holds its hot spot where an icon's holds planes and bit count; those then come from
        // the image's own header, as they do for an icon whose entry leaves them zero.
        if (cursor) {
            image.hotspotX = WordAt(file, entry + 4);
            image.hotspotY = WordAt(file, entry + 6);
        } else {
            image.planes = WordAt(file, entry + 4);
            image.bitCount = WordAt(file, entry + 6);
        }
        // The size test keeps the reads at 12 and 14 inside bits. An image that does not start
        // with a 40-byte header keeps what it has, which for a cursor is zero planes and bit
        // count.
        if ((cursor || image.bitCount == 0) && size >= kBitmapInfoHeaderSize &&
            DwordAt(image.bits, 0) == kBitmapInfoHeaderSize) {
            image.planes = WordAt(image.bits, 12);
            image.bitCount = WordAt(image.bits, 14);
        }
        images.push_back(std::move(image));
    }
    return images;
}

std::optional<std::vector<std::uint8_t>> ImageFile::ReadBitmap(const std::vector<std::uint8_t>& file,
                                                               std::string& error)
{
    // The least accepted size is 14 + 40 / 4 = 24 bytes, so at least 10 bytes remain once the file
    // header is dropped.
    if (file.size() < kBitmapFileHeaderSize + kBitmapInfoHeaderSize / 4 || file[0] != 'B' || file[1] != 'M') {
        error = "is not a bitmap file";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(file.begin() + kBitmapFileHeaderSize, file.end());
}

} // namespace thinwin::rc
