// JotterFile: whole-file reads and writes through the C library, in binary so no line end is changed on the way.
#include "jotter/JotterFile.h"

#include <cstdio>
#include <utility>

namespace thinwin::jotter {

bool ReadTextFile(const std::string& path, std::string* text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::string contents;
    char block[16384];
    std::size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, file)) > 0) {
        contents.append(block, read);
    }
    // A folder opens on some systems and fails only on its first read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return false;
    }
    *text = std::move(contents);
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes what the library still holds, and that can fail too (a full disk).
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

} // namespace thinwin::jotter
