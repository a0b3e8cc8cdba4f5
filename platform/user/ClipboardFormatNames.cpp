// ClipboardFormatNames: registered clipboard formats, found by name without regard to case.
#include "user/ClipboardFormatNames.h"

#include "core/CaseFolding.h"

namespace thinwin {
namespace {

// The numbers the platform gives registered formats, as it gives its atoms.
constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastRegisteredFormat = 0xFFFF;

} // namespace

ClipboardFormatNames& ClipboardFormatNames::Instance()
{
    static ClipboardFormatNames names;
    return names;
}

UINT ClipboardFormatNames::Register(const std::wstring& name)
{
    std::wstring folded = FoldCase(name);
    if (const auto at = m_byFoldedName.find(folded); at != m_byFoldedName.end()) {
        return at->second;
    }
    const UINT format = kFirstRegisteredFormat + static_cast<UINT>(m_names.size());
    if (format > kLastRegisteredFormat) {
        return 0;
    }
    m_names.push_back(name);
    m_byFoldedName.emplace(std::move(folded), format);
    return format;
}

std::optional<std::wstring> ClipboardFormatNames::NameOf(UINT format) const
{
    if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= m_names.size()) {
        return std::nullopt;
    }
    return m_names[format - kFirstRegisteredFormat];
}

} // namespace thinwin
