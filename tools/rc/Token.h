// Token: one word, number, string or punctuator of a script, with where it was written.
#pragma once

#include <memory>
#include <string>

namespace thinwin::rc {

enum class TokenKind { Identifier, Number, String, Punctuator };

struct Token {
    TokenKind kind = TokenKind::Punctuator;
    // The characters as written; for a string, its contents between the quotes, escapes still in place.
    std::string text;
    // A string written L"...".
    bool wide = false;
    // Whitespace stood between this token and the one before it on its line, which tells "a.ico" from "a . ico"
    // where a file name is written without quotes.
    bool spaceBefore = false;
    // The code page the script's narrow text was written in where this token stood (#pragma code_page).
    int codePage = 1252;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool Is(TokenKind k, const char* value) const { return kind == k && text == value; }
    bool IsPunctuator(const char* value) const { return Is(TokenKind::Punctuator, value); }
};

} // namespace thinwin::rc
