// GlobalAtomApi: GlobalAddAtom, GlobalFindAtom, GlobalDeleteAtom and GlobalGetAtomName, in both forms.
#include "core/CodePage.h"
#include "kernel/GlobalAtoms.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

namespace thinwin {
namespace {

// The name a caller passed, in Unicode; nothing for a null pointer or a name too long. A MAKEINTATOM value is
// given back as the "#" form it stands for.
template <typename Char>
std::optional<std::wstring> NameOf(const Char* name)
{
    if (!name) {
        return std::nullopt;
    }
    if (IS_INTRESOURCE(name)) {
        return L"#" + std::to_wstring(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
    }
    if constexpr (sizeof(Char) == 1) {
        // The limit is in bytes of the narrow form.
        if (std::strlen(name) > GlobalAtoms::kMaxNameLength) {
            return std::nullopt;
        }
        return WideFromAnsi(name);
    } else {
        return std::wstring(name);
    }
}

template <typename Char>
ATOM AddAtom(const Char* name)
{
    const std::optional<std::wstring> wide = NameOf(name);
    if (!wide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return GlobalAtoms::Instance().Add(*wide);
}

template <typename Char>
ATOM FindAtom(const Char* name)
{
    const std::optional<std::wstring> wide = NameOf(name);
    if (!wide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return GlobalAtoms::Instance().Find(*wide, true);
}

// Copies as much of the name as fits with its terminator, and answers the characters copied.
template <typename Char>
UINT AtomName(ATOM atom, Char* buffer, int size)
{
    if (!buffer || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::optional<std::wstring> name = GlobalAtoms::Instance().NameOf(atom);
    if (!name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    std::basic_string<Char> text;
    if constexpr (sizeof(Char) == 1) {
        text = AnsiFromWide(*name);
    } else {
        text = *name;
    }
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = Char{};
    return static_cast<UINT>(n);
}

} // namespace
} // namespace thinwin

using thinwin::AddAtom;
using thinwin::AtomName;
using thinwin::FindAtom;
using thinwin::GlobalAtoms;

extern "C" {

ATOM WINAPI GlobalAddAtomA(LPCSTR lpString)
{
    return AddAtom(lpString);
}

ATOM WINAPI GlobalAddAtomW(LPCWSTR lpString)
{
    return AddAtom(lpString);
}

ATOM WINAPI GlobalFindAtomA(LPCSTR lpString)
{
    return FindAtom(lpString);
}

ATOM WINAPI GlobalFindAtomW(LPCWSTR lpString)
{
    return FindAtom(lpString);
}

ATOM WINAPI GlobalDeleteAtom(ATOM nAtom)
{
    return GlobalAtoms::Instance().Delete(nAtom) ? 0 : nAtom;
}

UINT WINAPI GlobalGetAtomNameA(ATOM nAtom, LPSTR lpBuffer, int nSize)
{
    return AtomName(nAtom, lpBuffer, nSize);
}

UINT WINAPI GlobalGetAtomNameW(ATOM nAtom, LPWSTR lpBuffer, int nSize)
{
    return AtomName(nAtom, lpBuffer, nSize);
}

} // extern "C"
