// Properties: named values per window, the names compared without regard to case, atoms accepted, in both forms.
#include "user/Window.h"

#include "core/CaseFolding.h"
#include "core/CodePage.h"

#include <string>

namespace thinwin {
namespace {

// Property names are atoms on the platform, and atom names compare without regard to case. Both forms name the
// same property: an ANSI name is its Unicode one.
template <typename Char>
bool KeyOf(const Char* name, std::wstring& key)
{
    if (!name) {
        return false;
    }
    if (IS_INTRESOURCE(name)) {
        key = L"#" + std::to_wstring(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
        return true;
    }
    if constexpr (sizeof(Char) == 1) {
        key = FoldCase(WideFromAnsi(name));
    } else {
        key = FoldCase(name);
    }
    return true;
}

template <typename Char>
BOOL SetProperty(HWND hWnd, const Char* name, HANDLE data)
{
    Window* w = FindWindowRecord(hWnd);
    std::wstring key;
    if (!w) {
        return FALSE;
    }
    if (!KeyOf(name, key)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    w->properties[key] = data;
    return TRUE;
}

template <typename Char>
HANDLE GetProperty(HWND hWnd, const Char* name)
{
    Window* w = FindWindowRecord(hWnd);
    std::wstring key;
    if (!w || !KeyOf(name, key)) {
        return nullptr;
    }
    const auto at = w->properties.find(key);
    return at == w->properties.end() ? nullptr : at->second;
}

template <typename Char>
HANDLE RemoveProperty(HWND hWnd, const Char* name)
{
    Window* w = FindWindowRecord(hWnd);
    std::wstring key;
    if (!w || !KeyOf(name, key)) {
        return nullptr;
    }
    const auto at = w->properties.find(key);
    if (at == w->properties.end()) {
        return nullptr;
    }
    HANDLE data = at->second;
    w->properties.erase(at);
    return data;
}

} // namespace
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
