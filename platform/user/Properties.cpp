// Properties: named values per window, the names compared without regard to case, atoms accepted, in both forms.
#include "user/Window.h"

#include "core/CodePage.h"
#include "kernel/GlobalAtoms.h"

#include <array>
#include <optional>
#include <cstdint>
#include <string>

namespace thinwin {
namespace {

// Property names are global atoms on the platform, a string name being the atom of that name, so both forms of
// a name, and the atom a program added for it, name the same property. A lookup by atom compares numbers only.
struct PropertyName {
    ATOM atom = 0;
    bool byString = false;
    // A string atom named by its string is held by the entry; an integer atom stands for itself.
    bool TakesReference() const { return byString && atom >= GlobalAtoms::kFirstStringAtom; }
};

template <typename Char>
std::wstring StringName(const Char* name)
{
    if constexpr (sizeof(Char) == 1) {
        return WideFromAnsi(name);
    } else {
        return std::wstring(name);
    }
}

// A name of ASCII characters, the usual kind, folds on the stack with no conversion and no allocation: its capitals
// are all the folding changes. Nothing for any other name.
template <typename Char>
std::optional<std::wstring_view> FoldAscii(const Char* name, std::array<wchar_t, GlobalAtoms::kMaxNameLength>& out)
{
    std::size_t n = 0;
    for (; name[n] != Char{}; ++n) {
        std::uint32_t c = 0;
        if constexpr (sizeof(Char) == 1) {
            c = static_cast<unsigned char>(name[n]);
        } else {
            // Only the wide form gets here; the check reads the branch for the narrow one too.
            c = static_cast<std::uint32_t>(name[n]); // NOLINT(bugprone-signed-char-misuse)
        }
        if (c >= 0x80 || n == out.size()) {
            return std::nullopt;
        }
        out[n] = static_cast<wchar_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return std::wstring_view(out.data(), n);
}

// The atom a string name stands for, without adding it: 0 when no property anywhere can have that name.
template <typename Char>
[[gnu::noinline]] PropertyName FindStringName(const Char* name)
{
    std::array<wchar_t, GlobalAtoms::kMaxNameLength> folded;
    if (const std::optional<std::wstring_view> ascii = FoldAscii(name, folded)) {
        return {GlobalAtoms::Instance().FindFolded(*ascii), true};
    }
    return {GlobalAtoms::Instance().Find(StringName(name), false), true};
}

// The atom a name stands for. An atom, which every message to a window object names, is taken as it is, with
// nothing of the string path on its way.
template <typename Char>
PropertyName FindName(const Char* name)
{
    if (!name) {
        return {};
    }
    if (IS_INTRESOURCE(name)) {
        return {static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name)), false};
    }
    return FindStringName(name);
}

template <typename Char>
BOOL SetProperty(HWND hWnd, const Char* name, HANDLE data)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    PropertyName key{static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name)), false};
    if (!IS_INTRESOURCE(name)) {
        // The error of a name no atom can be made for stands.
        key = {GlobalAtoms::Instance().Add(StringName(name)), true};
        if (key.atom == 0) {
            return FALSE;
        }
    }
    if (WindowProperty* at = w->properties.Find(key.atom)) {
        at->data = data;
        // The entry holds one reference at most, whatever names it was set by.
        if (key.TakesReference() && at->holdsAtom) {
            GlobalAtoms::Instance().Delete(key.atom);
        } else if (key.TakesReference()) {
            at->holdsAtom = true;
        }
        return TRUE;
    }
    w->properties.Add(WindowProperty{key.atom, data, key.TakesReference()});
    return TRUE;
}

template <typename Char>
HANDLE GetProperty(HWND hWnd, const Char* name)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    const PropertyName key = FindName(name);
    if (key.atom == 0) {
        return nullptr;
    }
    const WindowProperty* at = w->properties.Find(key.atom);
    return at ? at->data : nullptr;
}

template <typename Char>
HANDLE RemoveProperty(HWND hWnd, const Char* name)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    const PropertyName key = FindName(name);
    if (key.atom == 0) {
        return nullptr;
    }
    const std::optional<WindowProperty> removed = w->properties.Remove(key.atom);
    if (!removed) {
        return nullptr;
    }
    if (removed->holdsAtom) {
        GlobalAtoms::Instance().Delete(removed->atom);
    }
    return removed->data;
}

} // namespace

void DropProperties(Window& w)
{
    for (const WindowProperty& p : w.properties.TakeAll()) {
        if (p.holdsAtom) {
            GlobalAtoms::Instance().Delete(p.atom);
        }
    }
}

} // namespace thinwin

using thinwin::GetProperty;
using thinwin::RemoveProperty;
using thinwin::SetProperty;

extern "C" {

BOOL WINAPI SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData)
{
    return SetProperty(hWnd, lpString, hData);
}

BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData)
{
    return SetProperty(hWnd, lpString, hData);
}

HANDLE WINAPI GetPropA(HWND hWnd, LPCSTR lpString)
{
    return GetProperty(hWnd, lpString);
}

HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString)
{
    return GetProperty(hWnd, lpString);
}

HANDLE WINAPI RemovePropA(HWND hWnd, LPCSTR lpString)
{
    return RemoveProperty(hWnd, lpString);
}

HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString)
{
    return RemoveProperty(hWnd, lpString);
}

} // extern "C"
