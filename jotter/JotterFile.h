// JotterFile: the text file Jotter edits, read and written whole as the bytes it holds.
#pragma once

#include <string>

namespace thinwin::jotter {

// The file's bytes, untouched: text in the system code page with its line ends as they are. False, leaving text
// as it was, when the file cannot be opened or read.
bool ReadTextFile(const std::string& path, std::string* text);

// Replaces the file's contents with exactly these bytes, making the file if there is none. False when it cannot be
// opened for writing or not all of it could be written.
bool WriteTextFile(const std::string& path, const std::string& text);

} // namespace thinwin::jotter
