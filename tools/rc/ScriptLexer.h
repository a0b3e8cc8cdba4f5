// ScriptLexer: splits one logical line of a script (comments already gone) into tokens, and reads numbers.
#pragma once

#include "Token.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace thinwin::rc {

struct NumberValue {
    std::uint64_t value = 0;
    // Written with an L suffix: a 32-bit value where a script's data would otherwise take 16 bits.
    bool isLong = false;
};

class ScriptLexer {
public:
    // Throws ScriptError on a string that does not end on its line.
    static std::vector<Token> Tokenize(const std::string& text, const std::shared_ptr<const std::string>& file,
                                       int line);
    // A number as C and the script language write it: decimal, 0x hexadecimal, leading-zero octal, a character
    // constant 'a', with U and L suffixes. Empty when the text is no such number.
    static std::optional<NumberValue> ReadNumber(const std::string& text);
};

} // namespace thinwin::rc
