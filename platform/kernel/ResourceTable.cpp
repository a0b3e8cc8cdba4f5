// ResourceTable: the registered resources, names as numbers or case-blind text, and the language fallback.
#include "kernel/ResourceTable.h"

#include "core/CaseFolding.h"
#include "core/CodePage.h"
#include "kernel/ModulePath.h"

#include <windows.h>

#include <new>
#include <string_view>

namespace thinwin {
namespace {

// Handles are small numbers above this base, one per record: far from any pointer a program might pass by mistake.
constexpr std::uintptr_t kHandleBase = 0x7E000000;

// "#258" names the number 258; a "#" followed by anything but decimal digits is a name like any other.
ResourceName FromText(std::wstring_view text)
{
    if (text.size() > 1 && text.front() == L'#') {
        unsigned long value = 0;
        bool digits = true;
        for (wchar_t c : text.substr(1)) {
            if (c < L'0' || c > L'9') {
                digits = false;
                break;
            }
            // The mask keeps the low 32 bits after each digit and the cast to WORD keeps the low
            // 16 of those, so "#65537" names the number 1.
            value = value * 10 + static_cast<unsigned long>(c - L'0');
            value &= 0xFFFFFFFFUL;
        }
        if (digits) {
            return ResourceName::Number(static_cast<WORD>(value));
        }
    }
    return ResourceName{0, FoldCase(text)};
}

} // namespace

ResourceName ResourceName::FromWide(LPCWSTR name)
{
    // A value with nothing above its low 16 bits is a number in a pointer's clothing and must not
    // be read as text. NULL passes this test too and becomes number 0.
    if (IS_INTRESOURCE(name)) {
        return Number(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    }
    return FromText(name);
}

ResourceName ResourceName::FromAnsi(LPCSTR name)
{
    if (IS_INTRESOURCE(name)) {
        return Number(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    }
    // Widened first, so that both forms of a name share one parsing and folding and meet the same
    // records.
    return FromText(WideFromAnsi(name));
}

WORD ThreadLanguage()
{
    return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

ResourceTable& ResourceTable::Program()
{
    static ResourceTable table;
    return table;
}

// Appends the entries in order without looking for duplicates. Only the data pointer is stored, so
// the bytes must stay in place for as long as the records are used.
bool ResourceTable::Add(const thinwin_resource_entry* entries, UINT count)
{
    if (count && !entries) {
        return false;
    }
    try {
        // Growing may move the records, which ends the life of pointers from Find and OfType;
        // handles hold a position and stay good. Building a name can still run out of memory
        // later, and the records pushed before that remain.
        m_records.reserve(m_records.size() + count);
        for (UINT i = 0; i < count; ++i) {
            const thinwin_resource_entry& entry = entries[i];
            m_records.push_back(ResourceRecord{ResourceName::FromWide(entry.type), ResourceName::FromWide(entry.name),
                                               entry.language, static_cast<const BYTE*>(entry.data), entry.size});
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ResourceTable::IsProgramModule(HMODULE module)
{
    if (module && module != ProgramModule()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return false;
    }
    return true;
}

const ResourceRecord* ResourceTable::Find(HMODULE module, const ResourceName& type, const ResourceName& name,
                                          WORD language) const
{
    if (!IsProgramModule(module)) {
        return nullptr;
    }
    if (m_records.empty()) {
        // A program built without a resource script has no resources at all, as an image without a resource section.
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    std::vector<const ResourceRecord*> named;
    // Tracked apart from the matches, so that an absent type and an absent name give different
    // error codes.
    bool typeSeen = false;
    for (const ResourceRecord& record : m_records) {
        if (record.type == type) {
            typeSeen = true;
            if (record.name == name) {
                named.push_back(&record);
            }
        }
    }
    if (!typeSeen) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    if (named.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Only the primary language counts here, so LANG_NEUTRAL with any sublanguage is a neutral
    // request.
    const bool neutral = PRIMARYLANGID(language) == LANG_NEUTRAL;
    const WORD wanted = neutral ? ThreadLanguage() : language;
    // A request for 0x0C07 tries 0x0C07, then 0x0007, then 0; a record in 0x0407 is no match,
    // though its primary language is the same.
    const WORD tries[] = {wanted, static_cast<WORD>(MAKELANGID(PRIMARYLANGID(wanted), SUBLANG_NEUTRAL)),
                          MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)};
    // Languages are the outer loop, so a better language wins whatever the order of registration;
    // within one language the first registered wins.
    for (WORD tried : tries) {
        for (const ResourceRecord* record : named) {
            if (record->language == tried) {
                return record;
            }
        }
    }
    if (neutral) {
        // Any language will do: the lowest, as the languages of a resource directory are in order.
        const ResourceRecord* lowest = named.front();
        for (const ResourceRecord* record : named) {
            if (record->language < lowest->language) {
                lowest = record;
            }
        }
        return lowest;
    }
    SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
    return nullptr;
}

const ResourceRecord* ResourceTable::FromHandle(HRSRC handle) const
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    // The first test turns away NULL and the base itself and keeps the subtraction from wrapping.
    // With three records, 0x7E000001 to 0x7E000003 pass.
    if (value <= kHandleBase || value - kHandleBase > m_records.size()) {
        return nullptr;
    }
    return &m_records[value - kHandleBase - 1];
}

HRSRC ResourceTable::HandleOf(const ResourceRecord* record) const
{
    // The record must be an element of m_records, since its position comes from pointer
    // subtraction. The 1 added here is taken off again in FromHandle.
    return reinterpret_cast<HRSRC>(kHandleBase + static_cast<std::uintptr_t>(record - m_records.data()) + 1);
}

std::vector<const ResourceRecord*> ResourceTable::OfType(const ResourceName& type) const
{
    std::vector<const ResourceRecord*> found;
    for (const ResourceRecord& record : m_records) {
        if (record.type == type) {
            found.push_back(&record);
        }
    }
    return found;
}

} // namespace thinwin
