// ClipboardFormatNames: the formats programs register by name, numbered from 0xC000 up.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace thinwin {

class ClipboardFormatNames {
public:
    static ClipboardFormatNames& Instance();

    // The format's number, the same for the same name in any case; 0 when every number is taken.
    UINT Register(const std::wstring& name);
    // The name as first registered, or nullopt for a number no name has.
    std::optional<std::wstring> NameOf(UINT format) const;

private:
    std::vector<std::wstring> m_names;
    std::unordered_map<std::wstring, UINT> m_byFoldedName;
};

} // namespace thinwin
