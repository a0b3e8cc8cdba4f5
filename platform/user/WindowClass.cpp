// WindowClass: RegisterClass, UnregisterClass, GetClassInfo and GetClassName in both forms over the class list.
#include "user/WindowClass.h"

#include "core/CaseFolding.h"
#include "core/CodePage.h"
#include "user/ProcForms.h"
#include "user/SystemClasses.h"
#include "user/Window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace thinwin {
namespace {

// The extra bytes of a class, and of each of its windows, come from a heap the whole desktop shares on the
// platform, which refuses what it cannot give; this is our bound, far above what any program keeps in its words.
constexpr int kMaxExtraBytes = 64 * 1024;

// The platform's class atoms are its registered strings, 0xC000 to 0xFFFF: 16,384 of them at once.
constexpr std::uint32_t kFirstClassAtom = 0xC000;
constexpr std::uint32_t kLastClassAtom = 0xFFFF;

// Classes are found through their name or their atom, never by a walk over all of them, so a lookup costs the
// same with ten classes registered as with ten thousand.
struct ClassList {
    // Every class of one case-blind name, in order of registration: one per module, and a system class.
    std::unordered_map<std::wstring, std::vector<std::unique_ptr<WindowClass>>> byName;
    std::unordered_map<ATOM, WindowClass*> byAtom;
    // Each atom is given out once before any comes back, and then in the order they were freed, so an atom a
    // program kept from a class it unregistered names no other class for as long as possible.
    std::uint32_t nextAtom = kFirstClassAtom;
    std::deque<ATOM> freedAtoms;
};

ClassList& Classes()
{
    static ClassList list;
    return list;
}

std::optional<ATOM> TakeAtom()
{
    ClassList& list = Classes();
    if (list.nextAtom <= kLastClassAtom) {
        return static_cast<ATOM>(list.nextAtom++);
    }
    if (list.freedAtoms.empty()) {
        return std::nullopt;
    }
    const ATOM atom = list.freedAtoms.front();
    list.freedAtoms.pop_front();
    return atom;
}

// A class named by a caller of either form: an atom, or the case-blind name in Unicode.
struct ClassKey {
    bool valid = false;
    ATOM atom = 0;
    std::wstring name;
};

ClassKey KeyOf(LPCSTR nameOrAtom)
{
    if (!nameOrAtom) {
        return {};
    }
    if (IS_INTRESOURCE(nameOrAtom)) {
        return {true, static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom)), {}};
    }
    return {true, 0, FoldCase(WideFromAnsi(nameOrAtom))};
}

ClassKey KeyOf(LPCWSTR nameOrAtom)
{
    if (!nameOrAtom) {
        return {};
    }
    if (IS_INTRESOURCE(nameOrAtom)) {
        return {true, static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom)), {}};
    }
    return {true, 0, FoldCase(nameOrAtom)};
}

bool Matches(const WindowClass& c, const ClassKey& key)
{
    return key.valid && (key.name.empty() ? c.atom == key.atom : c.key == key.name);
}

// The classes the key can name, in order of registration.
std::vector<std::unique_ptr<WindowClass>>* Namesakes(const ClassKey& key)
{
    if (!key.valid) {
        return nullptr;
    }
    ClassList& list = Classes();
    const std::wstring* name = &key.name;
    if (name->empty()) {
        const auto at = list.byAtom.find(key.atom);
        if (at == list.byAtom.end()) {
            return nullptr;
        }
        name = &at->second->key;
    }
    const auto at = list.byName.find(*name);
    return at == list.byName.end() ? nullptr : &at->second;
}

WindowClass* FindClass(const ClassKey& key, HINSTANCE instance, bool systemToo)
{
    auto* namesakes = Namesakes(key);
    if (!namesakes) {
        return nullptr;
    }
    for (auto& c : *namesakes) {
        if (!c->systemClass && c->info.hInstance == instance && Matches(*c, key)) {
            return c.get();
        }
    }
    if (systemToo) {
        for (auto& c : *namesakes) {
            if (c->systemClass && Matches(*c, key)) {
                return c.get();
            }
        }
    }
    return nullptr;
}

WindowClass* FindForCreate(const ClassKey& key, HINSTANCE instance)
{
    EnsureSystemClasses();
    WindowClass* c = FindClass(key, instance, true);
    // A class registered by the program is found from any module handle it passes, as the program has one module.
    if (!c) {
        if (auto* namesakes = Namesakes(key)) {
            for (auto& candidate : *namesakes) {
                if (Matches(*candidate, key)) {
                    c = candidate.get();
                }
            }
        }
    }
    if (!c) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    }
    return c;
}

std::wstring WideOf(LPCSTR text)
{
    return WideFromAnsi(text);
}

std::wstring WideOf(LPCWSTR text)
{
    return text;
}

// Both forms of a class record the same fields; only the strings differ, and the record keeps each in both.
template <typename Info>
ATOM Register(const Info& info, bool unicode, bool systemClass, HICON smallIcon = nullptr)
{
    const std::optional<ATOM> atom = TakeAtom();
    if (!atom) {
        // Every class atom is taken: the platform's table is full, and nothing is registered.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    auto c = std::make_unique<WindowClass>();
    c->wideName = WideOf(info.lpszClassName);
    c->name = AnsiFromWide(c->wideName);
    c->key = FoldCase(c->wideName);
    c->atom = *atom;
    c->info.style = info.style;
    c->info.lpfnWndProc = info.lpfnWndProc;
    c->info.cbClsExtra = info.cbClsExtra;
    c->info.cbWndExtra = info.cbWndExtra;
    c->info.hInstance = info.hInstance;
    c->info.hIcon = info.hIcon;
    c->info.hCursor = info.hCursor;
    c->info.hbrBackground = info.hbrBackground;
    c->unicode = unicode;
    c->systemClass = systemClass;
    c->smallIcon = smallIcon;
    c->extraBytes.assign(static_cast<std::size_t>(std::max(info.cbClsExtra, 0)), 0);
    if (info.lpszMenuName) {
        c->menuIsOrdinal = IS_INTRESOURCE(info.lpszMenuName);
        if (!c->menuIsOrdinal) {
            c->wideMenuName = WideOf(info.lpszMenuName);
            c->menuName = AnsiFromWide(c->wideMenuName);
        }
    }
    c->info.lpszClassName = c->name.c_str();
    if (c->menuIsOrdinal) {
        c->info.lpszMenuName = reinterpret_cast<LPCSTR>(info.lpszMenuName);
    } else if (info.lpszMenuName) {
        c->info.lpszMenuName = c->menuName.c_str();
    }
    ClassList& list = Classes();
    list.byAtom[*atom] = c.get();
    list.byName[c->key].push_back(std::move(c));
    return *atom;
}

template <typename Info>
ATOM RegisterFromProgram(const Info* info, bool unicode, HICON smallIcon = nullptr)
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
    if (FindClass(KeyOf(info->lpszClassName), info->hInstance, false)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    return Register(*info, unicode, false, smallIcon);
}

BOOL Unregister(const ClassKey& key, HINSTANCE instance)
{
    WindowClass* c = FindClass(key, instance, false);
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
    ClassList& list = Classes();
    list.byAtom.erase(c->atom);
    list.freedAtoms.push_back(c->atom);
    const auto named = list.byName.find(c->key);
    auto& namesakes = named->second;
    namesakes.erase(std::find_if(namesakes.begin(), namesakes.end(), [c](const auto& p) { return p.get() == c; }));
    if (namesakes.empty()) {
        list.byName.erase(named);
    }
    return TRUE;
}

// The class procedure as a caller of the given form may call it: its own, or one that converts for it.
WNDPROC ClassProcFor(const WindowClass& c, bool callerUnicode)
{
    if (c.unicodeProc) {
        return callerUnicode ? c.unicodeProc : c.info.lpfnWndProc;
    }
    return ProcForCaller(c.info.lpfnWndProc, c.unicode, callerUnicode);
}

template <typename Char>
int CopyName(std::basic_string_view<Char> name, Char* out, int capacity)
{
    const int n = std::min(static_cast<int>(name.size()), capacity - 1);
    std::copy_n(name.data(), n, out);
    out[n] = Char{};
    return n;
}

// The Ex records are the plain ones with their size first and the small icon last.
template <typename Plain, typename Ex>
Plain WithoutSize(const Ex& ex)
{
    return Plain{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                 ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
}

// cbSize stays as the caller set it. A class registered without a small icon shows its large one small, as the
// platform takes the small image from the large icon's resource; every icon here draws at any size.
template <typename Plain, typename Name, typename Ex>
void WithSmallIcon(const Plain& info, Name name, HINSTANCE instance, Ex& ex)
{
    const WindowClass* c = FindClass(KeyOf(name), instance, true);
    ex.style = info.style;
    ex.lpfnWndProc = info.lpfnWndProc;
    ex.cbClsExtra = info.cbClsExtra;
    ex.cbWndExtra = info.cbWndExtra;
    ex.hInstance = info.hInstance;
    ex.hIcon = info.hIcon;
    ex.hCursor = info.hCursor;
    ex.hbrBackground = info.hbrBackground;
    ex.lpszMenuName = info.lpszMenuName;
    ex.lpszClassName = info.lpszClassName;
    ex.hIconSm = c && c->smallIcon ? c->smallIcon : info.hIcon;
}

// The size tells which layout the caller compiled against; any other is refused rather than misread.
template <typename Plain, typename Ex>
ATOM RegisterEx(const Ex* ex, bool unicode)
{
    if (!ex || ex->cbSize != sizeof(Ex)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Plain info = WithoutSize<Plain>(*ex);
    return RegisterFromProgram(&info, unicode, ex->hIconSm);
}

// GetClassInfo's class: a class it cannot find and a record it has nowhere to write both fail as a missing class.
template <typename Name, typename Out>
WindowClass* ClassToDescribe(HINSTANCE instance, Name name, const Out* out)
{
    EnsureSystemClasses();
    WindowClass* c = FindClass(KeyOf(name), instance, true);
    if (!c || !out) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    return c;
}

// The Ex record is the plain one that GetClassInfo of the same form fills, with its small icon added.
template <typename Plain, typename Name, typename Ex>
BOOL DescribeEx(BOOL(WINAPI* describe)(HINSTANCE, Name, Plain*), HINSTANCE instance, Name name, Ex* ex)
{
    Plain info{};
    const BOOL atom = describe(instance, name, ex ? &info : nullptr);
    if (atom) {
        WithSmallIcon(info, name, instance, *ex);
    }
    return atom;
}

template <typename Char>
int ClassNameOf(HWND hWnd, Char* out, int capacity)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w || !out || capacity <= 0) {
        return 0;
    }
    if constexpr (std::is_same_v<Char, wchar_t>) {
        return CopyName<wchar_t>(w->windowClass->wideName, out, capacity);
    } else {
        return CopyName<char>(w->windowClass->name, out, capacity);
    }
}

} // namespace

WindowClass* FindClassForCreate(LPCSTR nameOrAtom, HINSTANCE instance)
{
    return FindForCreate(KeyOf(nameOrAtom), instance);
}

WindowClass* FindClassForCreate(LPCWSTR nameOrAtom, HINSTANCE instance)
{
    return FindForCreate(KeyOf(nameOrAtom), instance);
}

bool ClassMatches(const WindowClass& c, LPCSTR nameOrAtom)
{
    return Matches(c, KeyOf(nameOrAtom));
}

bool ClassMatches(const WindowClass& c, LPCWSTR nameOrAtom)
{
    return Matches(c, KeyOf(nameOrAtom));
}

void RegisterSystemClass(const WNDCLASSA& info, WNDPROC unicodeProc)
{
    if (FindClass(KeyOf(info.lpszClassName), nullptr, true)) {
        return;
    }
    const ATOM atom = Register(info, false, true);
    if (!atom) {
        return;
    }
    ClassList& list = Classes();
    WindowClass& c = *list.byAtom[atom];
    // A system class named "#<number>" has that number as its atom, so that MAKEINTATOM(number) names it too.
    const std::string_view name = c.name;
    if (name.size() > 1 && name[0] == '#' && name.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        list.byAtom.erase(atom);
        list.freedAtoms.push_back(atom);
        c.atom = static_cast<ATOM>(std::stoul(c.name.substr(1)));
        list.byAtom[c.atom] = &c;
    }
    c.unicodeProc = unicodeProc;
    if (unicodeProc) {
        RegisterProcPair(info.lpfnWndProc, unicodeProc);
    }
}

} // namespace thinwin

using thinwin::ClassNameOf;
using thinwin::ClassProcFor;
using thinwin::ClassToDescribe;
using thinwin::DescribeEx;
using thinwin::KeyOf;
using thinwin::RegisterEx;
using thinwin::RegisterFromProgram;
using thinwin::Unregister;
using thinwin::WindowClass;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass)
{
    return RegisterFromProgram(lpWndClass, false);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass)
{
    return RegisterFromProgram(lpWndClass, true);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpWndClass)
{
    return RegisterEx<WNDCLASSA>(lpWndClass, false);
}

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpWndClass)
{
    return RegisterEx<WNDCLASSW>(lpWndClass, true);
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance)
{
    return Unregister(KeyOf(lpClassName), hInstance);
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance)
{
    return Unregister(KeyOf(lpClassName), hInstance);
}

BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass)
{
    WindowClass* c = ClassToDescribe(hInstance, lpClassName, lpWndClass);
    if (!c) {
        return FALSE;
    }
    *lpWndClass = c->info;
    lpWndClass->lpfnWndProc = ClassProcFor(*c, false);
    return c->atom;
}

BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass)
{
    WindowClass* c = ClassToDescribe(hInstance, lpClassName, lpWndClass);
    if (!c) {
        return FALSE;
    }
    const WNDCLASSA& a = c->info;
    *lpWndClass = WNDCLASSW{};
    lpWndClass->style = a.style;
    lpWndClass->lpfnWndProc = ClassProcFor(*c, true);
    lpWndClass->cbClsExtra = a.cbClsExtra;
    lpWndClass->cbWndExtra = a.cbWndExtra;
    lpWndClass->hInstance = a.hInstance;
    lpWndClass->hIcon = a.hIcon;
    lpWndClass->hCursor = a.hCursor;
    lpWndClass->hbrBackground = a.hbrBackground;
    lpWndClass->lpszClassName = c->wideName.c_str();
    if (c->menuIsOrdinal) {
        lpWndClass->lpszMenuName = reinterpret_cast<LPCWSTR>(a.lpszMenuName);
    } else if (a.lpszMenuName) {
        lpWndClass->lpszMenuName = c->wideMenuName.c_str();
    }
    return c->atom;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx)
{
    return DescribeEx(GetClassInfoA, hInstance, lpszClass, lpwcx);
}

BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx)
{
    return DescribeEx(GetClassInfoW, hInstance, lpszClass, lpwcx);
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount)
{
    return ClassNameOf(hWnd, lpClassName, nMaxCount);
}

int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount)
{
    return ClassNameOf(hWnd, lpClassName, nMaxCount);
}

} // extern "C"
