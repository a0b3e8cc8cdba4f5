// WindowTree: walking the window tree, and the queries for parents, owners, ancestors, siblings and children.
#include "user/Window.h"

#include "core/CodePage.h"
#include "user/WindowClass.h"

#include <algorithm>

namespace thinwin {
namespace {

void PreOrder(HWND hwnd, std::vector<HWND>& out)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    out.push_back(hwnd);
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        PreOrder(child, out);
    }
}

// A window name of either form is compared as the Unicode text it stands for.
template <typename Char>
HWND FindTopLevel(const Char* className, const Char* windowName)
{
    std::wstring name;
    if (windowName) {
        if constexpr (sizeof(Char) == 1) {
            name = WideFromAnsi(windowName);
        } else {
            name = windowName;
        }
    }
    for (HWND top : Manager().topLevels) {
        const Window* w = PeekWindowRecord(top);
        if (!w || w->destroying) {
            continue;
        }
        if (className && !ClassMatches(*w->windowClass, className)) {
            continue;
        }
        if (windowName && w->text != name) {
            continue;
        }
        return top;
    }
    return nullptr;
}

// What EnumChildWindows offers, fixed before the first call so that a window the callback makes is not offered:
// with no parent the top-level windows alone, as EnumWindows walks them; the desktop's descendants are every
// top-level window and all below it; any other window's are its children, each followed by its own.
std::vector<HWND> WalkOf(HWND parent)
{
    if (!parent) {
        return Manager().topLevels;
    }
    const std::vector<HWND> children = IsDesktop(parent) ? Manager().topLevels : PeekWindowRecord(parent)->children;
    std::vector<HWND> out;
    for (HWND child : children) {
        PreOrder(child, out);
    }
    return out;
}

} // namespace

std::vector<HWND> SubtreePreOrder(HWND hwnd)
{
    std::vector<HWND> out;
    PreOrder(hwnd, out);
    return out;
}

} // namespace thinwin

using thinwin::FindTopLevel;
using thinwin::FindWindowRecord;
using thinwin::IsChildStyle;
using thinwin::IsDesktop;
using thinwin::Manager;
using thinwin::PeekWindowRecord;
using thinwin::TopLevelOf;
using thinwin::WalkOf;
using thinwin::Window;
using thinwin::WindowList;

extern "C" {

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd)
{
    const Window* w = PeekWindowRecord(hWnd);
    while (w && IsChildStyle(*w)) {
        if (w->parent == hWndParent) {
            return TRUE;
        }
        w = PeekWindowRecord(w->parent);
    }
    return FALSE;
}

HWND WINAPI GetParent(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    // A child answers its parent; of top-level windows only a pop-up answers its owner. A child without a parent
    // window is the desktop's (made so, or given WS_CHILD once top-level).
    if (IsChildStyle(*w)) {
        return w->parent ? w->parent : GetDesktopWindow();
    }
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w) {
        return nullptr;
    }
    if (IsDesktop(hwnd)) {
        // The desktop is the root of the tree: it has no ancestor of any kind.
        return nullptr;
    }
    switch (gaFlags) {
    case GA_PARENT: return w->parent ? w->parent : GetDesktopWindow();
    case GA_ROOT: return TopLevelOf(*w)->handle;
    case GA_ROOTOWNER: {
        Window* root = TopLevelOf(*w);
        while (Window* owner = PeekWindowRecord(root->owner)) {
            root = owner;
        }
        return root->handle;
    }
    default: return nullptr;
    }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    if (uCmd == GW_CHILD) {
        // The desktop's children are the top-level windows.
        const WindowList& children = IsDesktop(hWnd) ? Manager().topLevels : w->children;
        return children.empty() ? nullptr : children.front();
    }
    if (uCmd == GW_OWNER) {
        return w->owner;
    }
    const WindowList& siblings = w->parent ? PeekWindowRecord(w->parent)->children : Manager().topLevels;
    const auto at = std::find(siblings.begin(), siblings.end(), hWnd);
    if (at == siblings.end()) {
        return nullptr;
    }
    switch (uCmd) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == siblings.begin() ? nullptr : *(at - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND WINAPI GetTopWindow(HWND hWnd)
{
    return GetWindow(hWnd ? hWnd : GetDesktopWindow(), GW_CHILD);
}

BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (hWndParent && !FindWindowRecord(hWndParent)) {
        return FALSE;
    }
    if (!lpEnumFunc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (HWND hwnd : WalkOf(hWndParent)) {
        // The callback may destroy any window, the parent too: one destroyed, or being destroyed, before its turn
        // is not offered, and its handle is never reused within a walk.
        const Window* w = PeekWindowRecord(hwnd);
        if (!w || w->destroying) {
            continue;
        }
        if (!lpEnumFunc(hwnd, lParam)) {
            break;
        }
    }
    return TRUE;
}

HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName)
{
    return FindTopLevel(lpClassName, lpWindowName);
}

HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName)
{
    return FindTopLevel(lpClassName, lpWindowName);
}

int WINAPI GetDlgCtrlID(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && IsChildStyle(*w) ? static_cast<int>(w->id) : 0;
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    const Window* w = FindWindowRecord(hDlg);
    if (!w) {
        return nullptr;
    }
    for (HWND child : w->children) {
        if (const Window* c = PeekWindowRecord(child); c && static_cast<int>(c->id) == nIDDlgItem) {
            return child;
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

} // extern "C"
