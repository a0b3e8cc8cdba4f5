// StringLiteral: the text of a script's string, its escapes read and its narrow characters decoded.
#pragma once

#include "Token.h"

#include <cstdint>
#include <string>
#include <vector>

namespace thinwin::rc {

class StringLiteral {
public:
    // The string as UTF-16, narrow text decoded from the code page it was written in.
    static std::u16string Utf16(const Token& token);
    // The bytes of a narrow string as written (a data block keeps them undecoded).
    static std::vector<std::uint8_t> Bytes(const Token& token);
    // Text the script gave in UTF-8 (names, file names), as UTF-16.
    static std::u16string FromUtf8(const std::string& text);
};

} // namespace thinwin::rc
