// ScriptParser: turns a script's preprocessed tokens into resources in the platform's binary layouts.
#pragma once

#include "ByteWriter.h"
#include "CompiledResource.h"
#include "Token.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace thinwin::rc {

class ScriptParser {
public:
    // Files a statement names are looked for beside the file that names them, then in searchFolders.
    ScriptParser(std::vector<Token> tokens, std::string scriptName, std::vector<std::filesystem::path> searchFolders);

    // Throws ScriptError at the first fault.
    std::vector<CompiledResource> Parse();
    // The icon, cursor, bitmap and data files the statements read.
    const std::vector<std::filesystem::path>& FilesRead() const { return m_filesRead; }

private:
    struct Value {
        std::uint32_t number = 0;
        bool isLong = false;
    };
    struct Options {
        std::uint16_t language = 0;
    };

    // Tokens.
    bool AtEnd() const { return m_at >= m_tokens.size(); }
    const Token& Peek(std::size_t ahead = 0) const;
    const Token& Next();
    bool IsKeyword(const Token& token, const char* keyword) const;
    bool PeekKeyword(const char* keyword) const { return !AtEnd() && IsKeyword(Peek(), keyword); }
    bool AcceptKeyword(const char* keyword);
    bool AcceptPunctuator(const char* punctuator);
    void ExpectComma(const char* after);
    bool AtBlockStart() const;
    bool AtBlockEnd() const;
    void ExpectBlockStart(const std::string& what);
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const Token& token, const std::string& what) const;
    std::string Describe(const Token& token) const;
    // Counts one level deeper into parentheses, popups or version blocks, failing past the limit rather than
    // exhausting the stack; the level is left again as the returned guard goes.
    struct NestingGuard {
        explicit NestingGuard(int& level)
            : depth(level)
        {
        }
        int& depth;
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
        ~NestingGuard() { --depth; }
    };
    [[nodiscard]] NestingGuard Deeper();

    // Values.
    Value Expression();
    Value BitOr();
    Value BitXor();
    Value BitAnd();
    Value Sum();
    Value Product();
    Value Unary();
    std::uint32_t Number() { return Expression().number; }
    std::uint32_t Style(std::uint32_t start);
    ResourceId NameOrNumber();
    std::u16string Text(const char* what);
    std::vector<std::uint8_t> DataBlock();
    std::filesystem::path FileName();
    std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& name, const Token& at);

    // Statements.
    void Statement();
    Options ResourceOptions(bool allowMemoryFlags);
    void Language(std::uint16_t& language);
    void Add(ResourceId type, ResourceId name, std::uint16_t language, std::vector<std::uint8_t> data, const Token& at);
    void Menu(const ResourceId& name, const Token& at, bool extended);
    void MenuItems(ByteWriter& out, bool extended);
    void Dialog(const ResourceId& name, const Token& at, bool extended);
    void Control(ByteWriter& out, bool extended);
    void StringTable();
    void Accelerators(const ResourceId& name, const Token& at);
    void IconOrCursor(const ResourceId& name, const Token& at, bool cursor);
    void Bitmap(const ResourceId& name, const Token& at);
    void VersionInfo(const ResourceId& name, const Token& at);
    void VersionEntry(ByteWriter& out);
    void UserData(ResourceId type, const ResourceId& name, const Token& at);

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    std::string m_scriptName;
    std::vector<std::filesystem::path> m_searchFolders;
    std::vector<std::filesystem::path> m_filesRead;
    std::vector<CompiledResource> m_resources;
    std::uint16_t m_language = 0;
    int m_nesting = 0;
    std::uint16_t m_nextIconId = 1;
    std::uint16_t m_nextCursorId = 1;
    // The strings of each block of 16, by language and block number.
    struct StringBlock {
        std::array<std::u16string, 16> strings;
        // Which the script defined: an empty string is defined as much as any.
        std::bitset<16> defined;
    };
    std::map<std::pair<std::uint16_t, std::uint16_t>, StringBlock> m_strings;
};

} // namespace thinwin::rc
