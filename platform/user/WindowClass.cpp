// WindowClass: RegisterClass(Ex)A, UnregisterClassA, GetClassInfo(Ex)A and GetClassNameA over the class list.
#include "user/WindowClass.h"

#include "user/SystemClasses.h"
#include "user/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace thinwin {
namespace {

// The extra bytes of a class, and of each of its windows, come from a heap the whole desktop shares on the
// platform, which refuses what it cannot give; this is our bound, far above what any program keeps in its words.
constexpr int kMaxExtraBytes = 64 * 1024;

struct ClassList {
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000; // the range the platform uses for registered strings
};

ClassList& Classes()
{
    static ClassList list;
    return list;
}

std::string Lower(const char* s)
{
    std::string key = s;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

bool IsAtom(LPCSTR name)
{
    return IS_INTRESOURCE(name);
}

bool Matches(const WindowClass& c, LPCSTR nameOrAtom)
{
    if (IsAtom(nameOrAtom)) {
        return c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
    }
    return c.key == Lower(nameOrAtom);
}

WindowClass* FindClass(LPCSTR nameOrAtom, HINSTANCE instance, bool systemToo)
{
    if (!nameOrAtom) {
        return nullptr;
    }
    for (auto& c : Classes().classes) {
        if (!c->systemClass && c->info.hInstance == instance && Matches(*c, nameOrAtom)) {
            return c.get();
        }
    }
    if (systemToo) {
        for (auto& c : Classes().classes) {
            if (c->systemClass && Matches(*c, nameOrAtom)) {
                return c.get();
            }
        }
    }
    return nullptr;
}

ATOM Register(const WNDCLASSA& info, bool systemClass, HICON smallIcon = nullptr)
{
    auto c = std::make_unique<WindowClass>();
    c->name = info.lpszClassName;
    c->key = Lower(info.lpszClassName);
    c->atom = Classes().nextAtom++;
    c->info = info;
    c->systemClass = systemClass;
    c->smallIcon = smallIcon;
    c->extraBytes.assign(static_cast<std::size_t>(std::max(info.cbClsExtra, 0)), 0);
    if (info.lpszMenuName) {
        c->menuIsOrdinal = IS_INTRESOURCE(info.lpszMenuName);
        if (!c->menuIsOrdinal) {
            c->menuName = info.lpszMenuName;
        }
    }
    c->info.lpszClassName = c->name.c_str();
    if (info.lpszMenuName && !c->menuIsOrdinal) {
        c->info.lpszMenuName = c->menuName.c_str();
    }
    const ATOM atom = c->atom;
    Classes().classes.push_back(std::move(c));
    return atom;
}

ATOM RegisterProgramClass(const WNDCLASSA* info, HICON smallIcon)
{
    if (!info || !info->lpszClassName || IS_INTRESOURCE(info->lpszClassName) || !*info->lpszClassName ||
        info->cbClsExtra < 0 || info->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (info->cbClsExtra > kMaxExtraBytes || info->cbWndExtra > kMaxExtraBytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    if (FindClass(info->lpszClassName, info->hInstance, false)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    return Register(*info, false, smallIcon);
}

} // namespace

WindowClass* FindClassForCreate(LPCSTR nameOrAtom, HINSTANCE instance)
{
    EnsureSystemClasses();
    WindowClass* c = FindClass(nameOrAtom, instance, true);
    // A class registered by the program is found from any module handle it passes, as the program has one module.
    if (!c) {
        for (auto& candidate : Classes().classes) {
            if (nameOrAtom && Matches(*candidate, nameOrAtom)) {
                c = candidate.get();
            }
        }
    }
    if (!c) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    }
    return c;
}

void RegisterSystemClass(const WNDCLASSA& info)
{
    if (!FindClass(info.lpszClassName, nullptr, true)) {
        Register(info, true);
    }
}

} // namespace thinwin

using thinwin::Classes;
using thinwin::EnsureSystemClasses;
using thinwin::FindClass;
using thinwin::FindWindowRecord;
using thinwin::RegisterProgramClass;
using thinwin::Window;
using thinwin::WindowClass;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass)
{
    return RegisterProgramClass(lpWndClass, nullptr);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpWndClass)
{
    // The size tells which layout the caller compiled against; any other is refused rather than misread.
    if (!lpWndClass || lpWndClass->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSA info{lpWndClass->style,        lpWndClass->lpfnWndProc,   lpWndClass->cbClsExtra,
                         lpWndClass->cbWndExtra,   lpWndClass->hInstance,     lpWndClass->hIcon,
                         lpWndClass->hCursor,      lpWndClass->hbrBackground, lpWndClass->lpszMenuName,
                         lpWndClass->lpszClassName};
    return RegisterProgramClass(&info, lpWndClass->hIconSm);
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance)
{
    WindowClass* c = FindClass(lpClassName, hInstance, false);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (c->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    // The class brush belongs to the class from registration on, so it goes with it; a system colour given as
    // COLOR_x + 1 is no object and stays.
    const auto brush = reinterpret_cast<ULONG_PTR>(c->info.hbrBackground);
    if (brush > COLOR_MENUBAR + 1) {
        DeleteObject(c->info.hbrBackground);
    }
    auto& list = Classes().classes;
    list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    return TRUE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass)
{
    EnsureSystemClasses();
    WindowClass* c = FindClass(lpClassName, hInstance, true);
    if (!c || !lpWndClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *lpWndClass = c->info;
    return c->atom;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx)
{
    EnsureSystemClasses();
    WindowClass* c = FindClass(lpszClass, hInstance, true);
    if (!c || !lpwcx) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // cbSize stays as the caller set it. A class registered without a small icon shows its large one small, as the
    // platform takes the small image from the large icon's resource; every icon here draws at any size.
    const WNDCLASSA& info = c->info;
    lpwcx->style = info.style;
    lpwcx->lpfnWndProc = info.lpfnWndProc;
    lpwcx->cbClsExtra = info.cbClsExtra;
    lpwcx->cbWndExtra = info.cbWndExtra;
    lpwcx->hInstance = info.hInstance;
    lpwcx->hIcon = info.hIcon;
    lpwcx->hCursor = info.hCursor;
    lpwcx->hbrBackground = info.hbrBackground;
    lpwcx->lpszMenuName = info.lpszMenuName;
    lpwcx->lpszClassName = info.lpszClassName;
    lpwcx->hIconSm = c->smallIcon ? c->smallIcon : info.hIcon;
    return c->atom;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0) {
        return 0;
    }
    const std::string& name = w->windowClass->name;
    const int n = std::min(static_cast<int>(name.size()), nMaxCount - 1);
    std::memcpy(lpClassName, name.data(), static_cast<std::size_t>(n));
    lpClassName[n] = '\0';
    return n;
}

} // extern "C"
