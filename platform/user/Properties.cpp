// Properties: named values per window, the names compared without regard to case, atoms accepted.
#include "user/Window.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace thinwin {
namespace {

// Property names are atoms on the platform, and atom names compare without regard to case.
bool KeyOf(LPCSTR name, std::string& key)
{
    if (!name) {
        return false;
    }
    if (IS_INTRESOURCE(name)) {
        key = "#" + std::to_string(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
        return true;
    }
    key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return true;
}

} // namespace
} // namespace thinwin

using thinwin::FindWindowRecord;
using thinwin::KeyOf;
using thinwin::Window;

extern "C" {

BOOL WINAPI SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData)
{
    Window* w = FindWindowRecord(hWnd);
    std::string key;
    if (!w) {
        return FALSE;
    }
    if (!KeyOf(lpString, key)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    w->properties[key] = hData;
    return TRUE;
}

HANDLE WINAPI GetPropA(HWND hWnd, LPCSTR lpString)
{
    Window* w = FindWindowRecord(hWnd);
    std::string key;
    if (!w || !KeyOf(lpString, key)) {
        return nullptr;
    }
    const auto at = w->properties.find(key);
    return at == w->properties.end() ? nullptr : at->second;
}

HANDLE WINAPI RemovePropA(HWND hWnd, LPCSTR lpString)
{
    Window* w = FindWindowRecord(hWnd);
    std::string key;
    if (!w || !KeyOf(lpString, key)) {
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

} // extern "C"
