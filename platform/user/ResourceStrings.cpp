// ResourceStrings: LoadString in both forms, from the string tables' blocks of sixteen counted strings.
#include "core/CodePage.h"
#include "core/ResourceReader.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace thinwin {
namespace {

constexpr UINT kStringsPerBlock = 16;

// The wide text of each string once read, for the whole run of the program: LoadStringW with no buffer answers a
// pointer into it, which the program may keep as it keeps one into the module's own memory on the platform. The
// module's bytes are UTF-16, which is not what a WCHAR holds here, so they cannot be handed out themselves.
std::map<std::pair<const void*, UINT>, std::wstring>& ConvertedStrings()
{
    static std::map<std::pair<const void*, UINT>, std::wstring> strings;
    return strings;
}

// The string of that id, or null with the last error set when its block is missing or its slot is empty.
const std::wstring* FindString(HINSTANCE instance, UINT id)
{
    const HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id / kStringsPerBlock + 1), RT_STRING);
    if (!found) {
        return nullptr;
    }
    const void* block = LockResource(LoadResource(instance, found));
    const auto key = std::make_pair(block, id % kStringsPerBlock);
    auto& strings = ConvertedStrings();
    if (auto at = strings.find(key); at != strings.end()) {
        return &at->second;
    }
    ResourceReader reader(block, SizeofResource(instance, found));
    std::wstring text;
    for (UINT slot = 0; slot <= id % kStringsPerBlock; ++slot) {
        const WORD length = reader.Word();
        if (slot == id % kStringsPerBlock) {
            text = reader.Units(length);
        } else {
            reader.Skip(static_cast<std::size_t>(length) * 2);
        }
    }
    if (reader.Failed() || text.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return &strings.emplace(key, std::move(text)).first->second;
}

template <typename Char>
int CopyString(const std::basic_string<Char>& text, Char* buffer, int size)
{
    const auto copied = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::copy_n(text.data(), copied, buffer);
    buffer[copied] = Char{};
    return static_cast<int>(copied);
}

} // namespace
} // namespace thinwin

using thinwin::AnsiFromWide;
using thinwin::CopyString;
using thinwin::FindString;

extern "C" {

// The narrow form has no pointer to answer, so a buffer of no characters takes nothing.
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax)
{
    if (!lpBuffer || cchBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring* text = FindString(hInstance, uID);
    if (!text) {
        lpBuffer[0] = '\0';
        return 0;
    }
    return CopyString(AnsiFromWide(*text), lpBuffer, cchBufferMax);
}

int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax)
{
    if (!lpBuffer || cchBufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring* text = FindString(hInstance, uID);
    if (cchBufferMax == 0) {
        *reinterpret_cast<LPCWSTR*>(lpBuffer) = text ? text->c_str() : nullptr;
        return text ? static_cast<int>(text->size()) : 0;
    }
    if (!text) {
        lpBuffer[0] = L'\0';
        return 0;
    }
    return CopyString(*text, lpBuffer, cchBufferMax);
}

} // extern "C"
