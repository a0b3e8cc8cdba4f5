// WindowTreeTests: parents, owners and ancestors, and mapping points between windows.
#include "PlatformTest.h"

#include <string>

namespace thinwin::test {
namespace {

using WindowTreeTest = PlatformTest;

// GetParent answers the parent of a child, the owner of a pop-up, and NULL for other top-level windows.
TEST_F(WindowTreeTest, ParentsOwnersAndAncestors)
{
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, 1);
    HWND grandchild = CreateChild(child, 2);
    HWND popup = CreateWindowExA(0, DefaultClass(), "popup", WS_POPUP, 0, 0, 50, 50, top, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    Track(popup);
    HWND ownedOverlapped = CreateWindowExA(0, DefaultClass(), "owned", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, top, nullptr,
                                           GetModuleHandleA(nullptr), nullptr);
    Track(ownedOverlapped);
    ASSERT_NE(ownedOverlapped, nullptr);

    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(grandchild), child);
    EXPECT_EQ(GetParent(popup), top) << "a pop-up's parent is its owner";
    EXPECT_EQ(GetParent(ownedOverlapped), nullptr);
    EXPECT_EQ(GetWindow(ownedOverlapped, GW_OWNER), top);
    EXPECT_EQ(GetWindow(child, GW_OWNER), nullptr);

    EXPECT_EQ(GetAncestor(grandchild, GA_PARENT), child);
    EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), top);
    EXPECT_EQ(GetAncestor(popup, GA_ROOT), popup);
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);

    EXPECT_TRUE(IsChild(top, grandchild));
    EXPECT_TRUE(IsChild(child, grandchild));
    EXPECT_FALSE(IsChild(grandchild, top));
    EXPECT_FALSE(IsChild(top, popup)) << "owned windows are not children";
    EXPECT_EQ(GetDlgItem(top, 1), child);
    EXPECT_EQ(GetDlgItem(top, 2), nullptr) << "GetDlgItem looks at direct children only";
}

TEST_F(WindowTreeTest, PointsMapBetweenScreenAndWindows)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, 30, 40, 200, 150);
    POINT p{7, 9};
    ASSERT_TRUE(ClientToScreen(child, &p));
    POINT topOrigin = ScreenPoint(top, 0, 0);
    EXPECT_EQ(p.x, topOrigin.x + 30 + 1 + 7) << "past the child's one-pixel border";
    EXPECT_EQ(p.y, topOrigin.y + 40 + 1 + 9);
    ASSERT_TRUE(ScreenToClient(child, &p));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);

    POINT points[2] = {{0, 0}, {10, 20}};
    MapWindowPoints(child, top, points, 2);
    EXPECT_EQ(points[0].x, 31);
    EXPECT_EQ(points[0].y, 41);
    EXPECT_EQ(points[1].x, 41);
    EXPECT_EQ(points[1].y, 61);
    MapWindowPoints(top, nullptr, points, 1);
    EXPECT_EQ(points[0].x, topOrigin.x + 31);
    EXPECT_EQ(points[0].y, topOrigin.y + 41);
}

// What the calls answer for the desktop window: a window of the system's that covers the screen, the parent of the
// top-level windows, that the program can look at but neither destroy, move, hide nor change.
struct DesktopCall {
    const char* name;
    // The answer for the desktop, with `top` the topmost of the program's top-level windows.
    LONG_PTR (*call)(HWND desktop, HWND top);
    enum Answer { Zero, Nonzero, Top } answer;
    DWORD error; // the last error it leaves; kUntouched when it sets none
};

constexpr DWORD kUntouched = 0xE0000001;

bool IsScreen(const RECT& r)
{
    return r.left == 0 && r.top == 0 && r.right == GetSystemMetrics(SM_CXSCREEN) &&
           r.bottom == GetSystemMetrics(SM_CYSCREEN);
}

const DesktopCall kDesktopCalls[] = {
    {"IsWindow", [](HWND d, HWND) -> LONG_PTR { return IsWindow(d); }, DesktopCall::Nonzero, kUntouched},
    {"IsWindowVisible", [](HWND d, HWND) -> LONG_PTR { return IsWindowVisible(d); }, DesktopCall::Nonzero, kUntouched},
    {"WindowRectIsTheScreen",
     [](HWND d, HWND) -> LONG_PTR {
         RECT r{};
         return GetWindowRect(d, &r) && IsScreen(r);
     },
     DesktopCall::Nonzero, kUntouched},
    {"ClientRectIsTheScreen",
     [](HWND d, HWND) -> LONG_PTR {
         RECT r{};
         return GetClientRect(d, &r) && IsScreen(r);
     },
     DesktopCall::Nonzero, kUntouched},
    {"ClassName",
     [](HWND d, HWND) -> LONG_PTR {
         char name[16] = {};
         return GetClassNameA(d, name, sizeof name) == 6 && std::string(name) == "#32769";
     },
     DesktopCall::Nonzero, kUntouched},
    {"ParentOfTopLevelIsAWindow", [](HWND, HWND top) -> LONG_PTR { return IsWindow(GetAncestor(top, GA_PARENT)); },
     DesktopCall::Nonzero, kUntouched},
    {"GetParentOfTopLevel", [](HWND, HWND top) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetParent(top)); },
     DesktopCall::Zero, kUntouched},
    {"FirstChildIsTopmostTopLevel",
     [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetWindow(d, GW_CHILD)); }, DesktopCall::Top,
     kUntouched},
    {"NoParentAncestor", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetAncestor(d, GA_PARENT)); },
     DesktopCall::Zero, kUntouched},
    {"NoRootAncestor", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetAncestor(d, GA_ROOT)); },
     DesktopCall::Zero, kUntouched},
    {"NoRootOwner", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetAncestor(d, GA_ROOTOWNER)); },
     DesktopCall::Zero, kUntouched},
    {"DestroyWindowIsRefused", [](HWND d, HWND) -> LONG_PTR { return DestroyWindow(d); }, DesktopCall::Zero,
     ERROR_ACCESS_DENIED},
    {"SetWindowPosIsRefused",
     [](HWND d, HWND) -> LONG_PTR { return SetWindowPos(d, nullptr, 10, 10, 100, 100, SWP_NOZORDER); },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"MoveWindowIsRefused", [](HWND d, HWND) -> LONG_PTR { return MoveWindow(d, 10, 10, 100, 100, TRUE); },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"HidingLeavesItShown", [](HWND d, HWND) -> LONG_PTR { return ShowWindow(d, SW_HIDE); }, DesktopCall::Nonzero,
     kUntouched},
    {"StyleIsNotChanged", [](HWND d, HWND) -> LONG_PTR { return SetWindowLongPtrA(d, GWL_STYLE, WS_CHILD); },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"NoFocus", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(SetFocus(d)); }, DesktopCall::Zero,
     ERROR_ACCESS_DENIED},
    {"NotActivated", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(SetActiveWindow(d)); },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"NoCapture", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(SetCapture(d)); }, DesktopCall::Zero,
     ERROR_ACCESS_DENIED},
    {"ContextReadsTheScreen",
     [](HWND d, HWND) -> LONG_PTR {
         const HDC dc = GetDC(d);
         const COLORREF c = GetPixel(dc, 150, 150);
         return dc && c != CLR_INVALID && ReleaseDC(d, dc) == 1;
     },
     DesktopCall::Nonzero, kUntouched},
    {"MenuBarIsRefused",
     [](HWND d, HWND) -> LONG_PTR {
         const HMENU menu = CreateMenu();
         AppendMenuA(menu, MF_STRING, 1, "item");
         const BOOL set = SetMenu(d, menu);
         const DWORD error = GetLastError();
         const bool attached = GetMenu(d) != nullptr;
         DestroyMenu(menu);
         SetLastError(error);
         return set || attached;
     },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"OwnsNoWindow",
     [](HWND d, HWND top) -> LONG_PTR {
         SetWindowLongPtrA(top, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(d));
         return GetWindow(top, GW_OWNER) == nullptr && GetAncestor(top, GA_ROOTOWNER) == top;
     },
     DesktopCall::Nonzero, kUntouched},
};

class DesktopWindowTest : public PlatformTest, public ::testing::WithParamInterface<DesktopCall> {};

TEST_P(DesktopWindowTest, AnswersAsTheSystemsWindowOverTheScreen)
{
    const DesktopCall& c = GetParam();
    CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150, 0, "below");
    const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150, 0, "topmost");
    DispatchPending();
    const HWND desktop = GetDesktopWindow();
    const HWND focus = GetFocus();

    SetLastError(kUntouched);
    const LONG_PTR answer = c.call(desktop, top);
    const DWORD error = GetLastError();

    switch (c.answer) {
    case DesktopCall::Zero: EXPECT_EQ(answer, 0); break;
    case DesktopCall::Nonzero: EXPECT_NE(answer, 0); break;
    case DesktopCall::Top: EXPECT_EQ(answer, reinterpret_cast<LONG_PTR>(top)); break;
    }
    EXPECT_EQ(error, c.error);
    // Whatever the call, the desktop is still there, over the whole screen, and the program keeps its windows.
    RECT r{};
    EXPECT_TRUE(IsWindow(desktop));
    EXPECT_TRUE(IsWindowVisible(desktop));
    EXPECT_TRUE(GetWindowRect(desktop, &r) && IsScreen(r));
    EXPECT_EQ(GetWindowLongPtrA(desktop, GWL_STYLE) & WS_CHILD, 0);
    EXPECT_EQ(GetFocus(), focus);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetActiveWindow(), top);
}

INSTANTIATE_TEST_SUITE_P(Calls, DesktopWindowTest, ::testing::ValuesIn(kDesktopCalls), RowName());

// A window made with the desktop as its parent is one of the top-level windows: owned by nobody, placed on the
// screen, and with WS_CHILD the desktop's child.
struct OnDesktopCase {
    const char* name;
    DWORD style;
    bool parentIsDesktop; // what GetParent answers: the desktop, or NULL for a window that is not a child
};

const OnDesktopCase kOnDesktop[] = {
    {"Child", WS_CHILD | WS_VISIBLE, true},
    {"Overlapped", WS_OVERLAPPEDWINDOW | WS_VISIBLE, false},
    {"Popup", WS_POPUP | WS_VISIBLE, false},
};

class OnDesktopTest : public PlatformTest, public ::testing::WithParamInterface<OnDesktopCase> {};

TEST_P(OnDesktopTest, IsATopLevelWindowOnTheScreen)
{
    const OnDesktopCase& c = GetParam();
    const HWND desktop = GetDesktopWindow();
    const HWND w = CreateWindowExA(0, DefaultClass(), "on desktop", c.style, 120, 90, 200, 100, desktop, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    Track(w);
    ASSERT_NE(w, nullptr) << GetLastError();

    EXPECT_EQ(GetParent(w), c.parentIsDesktop ? desktop : nullptr);
    EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
    EXPECT_EQ(GetAncestor(w, GA_PARENT), desktop);
    EXPECT_EQ(GetAncestor(w, GA_ROOT), w);
    EXPECT_EQ(GetWindow(desktop, GW_CHILD), w) << "a new top-level window goes to the top";
    RECT r{};
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_EQ(r.left, 120) << "placed in screen coordinates";
    EXPECT_EQ(r.top, 90);
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_FALSE(IsWindow(w));
    EXPECT_TRUE(IsWindow(desktop));
}

INSTANTIATE_TEST_SUITE_P(Styles, OnDesktopTest, ::testing::ValuesIn(kOnDesktop), RowName());

} // namespace
} // namespace thinwin::test
