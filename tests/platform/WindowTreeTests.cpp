// WindowTreeTests: parents, owners and ancestors, walks of the tree, and mapping points between windows.
#include "PlatformTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace thinwin::test {
namespace {

using WindowTreeTest = PlatformTest;

// GetParent answers the parent of a child, the owner of a pop-up, and NULL for other top-level windows.
TEST_F(WindowTreeTest, ParentsOwnersAndAncestors)
{
    // Builds a chain of three windows linked by parenthood, plus two windows that top owns but is
    // not the parent of. The checks below turn on the difference between those two links.
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, 1);
    HWND grandchild = CreateChild(child, 2);
    // For a window without WS_CHILD the parent argument names the owner. The pop-up is therefore a
    // top-level window of its own that belongs to top, not a window inside it.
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
    // The ownership is there, as GW_OWNER shows on the next line, but GetParent reports an owner
    // only for windows with WS_POPUP.
    EXPECT_EQ(GetParent(ownedOverlapped), nullptr);
    EXPECT_EQ(GetWindow(ownedOverlapped, GW_OWNER), top);
    EXPECT_EQ(GetWindow(child, GW_OWNER), nullptr);

    EXPECT_EQ(GetAncestor(grandchild, GA_PARENT), child);
    // GA_ROOT climbs parents only, so it ends at top for the grandchild but at the pop-up itself
    // for the pop-up. GA_ROOTOWNER follows owners as well and gets from the pop-up to top.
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

// A tree whose children are put in a known Z order, topmost first: a (with a1 over a2), b (with b1, which has
// b11), c. Each window's control identifier is how a walk reports it.
enum TreeId : int { A = 1, A1 = 11, A2 = 12, B = 2, B1 = 21, B11 = 211, C = 3, Made = 99 };

// Builds the tree anew for each test. The identifiers spell out the path: 211 is the first child
// of 21, which is the first child of 2. An expected list of numbers can thus be read as a walk.
class EnumChildWindowsTest : public PlatformTest {
public:
    // The window of the tree with that identifier, found by a walk.
    HWND Find(int id) const
    {
        // The identifier looked for and the window found, handed to the callback through its
        // LPARAM. A local is enough, because EnumChildWindows does not return before the walk is
        // over.
        std::pair<int, HWND> wanted{id, nullptr};
        EnumChildWindows(
            top,
            [](HWND hwnd, LPARAM param) -> BOOL {
                auto& w = *reinterpret_cast<std::pair<int, HWND>*>(param);
                if (GetDlgCtrlID(hwnd) != w.first) {
                    return TRUE;
                }
                w.second = hwnd;
                // FALSE ends the walk at the first match. If no window matches, for instance
                // because it has been destroyed, the second half stays null and Find returns that.
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&wanted));
        return wanted.second;
    }

    HWND top = nullptr;

protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        top = CreateTopLevel();
        const HWND a = Make(top, A);
        Make(a, A1);
        Make(a, A2);
        const HWND b = Make(top, B);
        Make(Make(b, B1), B11);
        Make(top, C);
    }

    // Each new window goes to the bottom of its siblings, so the order of making is the Z order.
    HWND Make(HWND parent, int id)
    {
        const HWND w = CreateChild(parent, id);
        // The flags keep position, size and activation as they are, so the call changes nothing
        // but the order among siblings.
        SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return w;
    }
};

// What the callback does when it is handed a window: its answer, after whatever it did to the tree.
struct EnumCase {
    const char* name;
    // Zero is the identifier of no window in the tree, so a row with it never acts.
    int actAt; // the identifier of the window at which the callback acts
    // Its result becomes the callback's own answer, so an action that fails returns FALSE and cuts
    // the walk short. The handles come from find at the moment of acting, since the tree exists
    // only once the test runs.
    std::function<BOOL(HWND visited, HWND top, const std::function<HWND(int)>& find)> act;
    // The identifiers expected, in order, including the window at which the callback acted.
    std::vector<int> visited;
};

// Together the rows describe a walk over the windows as they stood at the start, leaving out those
// gone by their turn. Destroying B while at A takes B1 and B11 with it, which leaves A, A1, A2, C.
// Windows made or reordered on the way change nothing: moving C and A2 to the top while at A1
// still gives the original order.
const EnumCase kEnumCases[] = {
    {"EveryDescendantDepthFirstInZOrder", 0, nullptr, {A, A1, A2, B, B1, B11, C}},
    {"FalseStopsTheWalk", A2, [](HWND, HWND, const auto&) { return FALSE; }, {A, A1, A2}},
    {"DestroyedBeforeItsTurnIsSkipped",
     A,
     [](HWND, HWND, const auto& find) { return DestroyWindow(find(B)); },
     {A, A1, A2, C}},
    {"DestroyingTheVisitedWindowSkipsItsChildren",
     A,
     [](HWND visited, HWND, const auto&) { return DestroyWindow(visited); },
     {A, B, B1, B11, C}},
    {"DestroyingTheParentEndsTheWalk", A1, [](HWND, HWND top, const auto&) { return DestroyWindow(top); }, {A, A1}},
    {"MadeDuringTheWalkIsNotVisited",
     A,
     [](HWND visited, HWND top, const auto&) {
         // Makes one window under top and one under the window being visited, so neither a sibling
         // nor a child added on the way may appear. For a WS_CHILD window the menu argument is its
         // control identifier, here 99, which would stand out in the visited list.
         return CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, top, reinterpret_cast<HMENU>(Made), nullptr,
                                nullptr) != nullptr &&
                CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, visited, reinterpret_cast<HMENU>(Made), nullptr,
                                nullptr) != nullptr;
     },
     {A, A1, A2, B, B1, B11, C}},
    {"MovedInZOrderIsVisitedOnce",
     A1,
     [](HWND, HWND, const auto& find) {
         // C moves ahead of windows already visited and A2 ahead of A1. A walk that followed the
         // live order could miss them or repeat others.
         return SetWindowPos(find(C), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) &&
                SetWindowPos(find(A2), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
     },
     {A, A1, A2, B, B1, B11, C}},
};

class EnumChildWindowsCaseTest : public EnumChildWindowsTest, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(EnumChildWindowsCaseTest, WalksWhatIsLeftOfTheTreeAsItWas)
{
    const EnumCase& c = GetParam();
    // Carries the row, the fixture and the visited list through the one LPARAM. The callback
    // passed to EnumChildWindows has to be a plain function pointer, so its lambda cannot capture
    // them.
    struct Record {
        const EnumCase* c;
        EnumChildWindowsCaseTest* test;
        std::vector<int> visited;
    } walk{&c, this, {}};
    const auto callback = [](HWND hwnd, LPARAM param) -> BOOL {
        Record& w = *reinterpret_cast<Record*>(param);
        // Read and recorded before the action runs, because the action may destroy this very
        // window.
        const int id = GetDlgCtrlID(hwnd);
        w.visited.push_back(id);
        if (id != w.c->actAt || !w.c->act) {
            return TRUE;
        }
        // An action that calls find starts a second EnumChildWindows inside the first, so the rows
        // also rely on walks that can be nested.
        return w.c->act(hwnd, w.test->top, [&w](int want) { return w.test->Find(want); });
    };
    // True is expected in every row, including the one whose callback stops the walk and the one
    // that destroys the parent; the return value does not tell how the walk ended.
    EXPECT_TRUE(EnumChildWindows(top, callback, reinterpret_cast<LPARAM>(&walk)));
    EXPECT_EQ(walk.visited, c.visited);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, EnumChildWindowsCaseTest, ::testing::ValuesIn(kEnumCases), RowName());

// Collects the handles in the order of the walk. The vector may grow through the pointer because
// the walk is finished before the function returns.
std::vector<HWND> Walk(HWND parent)
{
    std::vector<HWND> out;
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// With no parent the walk is EnumWindows's, the top-level windows alone; the desktop's is every window below it.
TEST_F(EnumChildWindowsTest, NoParentWalksTopLevelWindowsAndTheDesktopEveryWindow)
{
    // Made after the tree's top window, so it comes before it in the Z order and there are two
    // known top-level windows to compare.
    const HWND other = CreateTopLevel();
    const HWND otherChild = CreateChild(other, 5);
    const HWND a = Find(A);

    const std::vector<HWND> tops = Walk(nullptr);
    const auto otherAt = std::find(tops.begin(), tops.end(), other);
    EXPECT_NE(otherAt, tops.end());
    EXPECT_LT(otherAt, std::find(tops.begin(), tops.end(), top)) << "the newer window is higher in the Z order";
    EXPECT_EQ(std::count(tops.begin(), tops.end(), a), 0) << "children are not top-level windows";
    EXPECT_EQ(std::count(tops.begin(), tops.end(), otherChild), 0);

    const std::vector<HWND> all = Walk(GetDesktopWindow());
    const auto at = [&all](HWND w) { return std::find(all.begin(), all.end(), w); };
    ASSERT_NE(at(top), all.end());
    EXPECT_EQ(at(otherChild), at(other) + 1) << "a window's children come right after it";
    EXPECT_EQ(at(a), at(top) + 1);
    // Everything below the desktop: each of the two known windows with its descendants, plus the
    // remaining top-level windows. If there are no others, that is 7 + 1 + 1 + 1 + 0 = 10. The sum
    // holds only while any other top-level windows have no children of their own.
    EXPECT_EQ(all.size(), Walk(top).size() + 1 + Walk(other).size() + 1 + (tops.size() - 2));
}

TEST_F(EnumChildWindowsTest, TopWindowIsTheChildAtTheTopOfTheZOrder)
{
    EXPECT_EQ(GetTopWindow(top), Find(A));
    EXPECT_EQ(GetTopWindow(Find(B)), Find(B1));
    // Raises the last sibling to the top, which shows that the answer follows the current Z order
    // and not the order of creation.
    ASSERT_TRUE(SetWindowPos(Find(C), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetTopWindow(top), Find(C));
    // A null answer can mean either no children or a failure, and only the last error tells them
    // apart. It is reset first so that a leftover code cannot be taken for a failure.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetTopWindow(Find(B11)), nullptr) << "a window without children";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

// A handle that names no window fails every walk and query of the tree, and the callback is never called.
struct BadHandleCall {
    const char* name;
    // Returning LONG_PTR lets calls that answer with a BOOL and calls that answer with a handle
    // share one check against 0.
    LONG_PTR (*call)(HWND stale);
};

// Stands in for a callback where none may run. It reports the failure itself, since the return
// value of the walk would not show that it had been called.
BOOL CALLBACK NeverCalled(HWND, LPARAM)
{
    ADD_FAILURE() << "the callback was called";
    return TRUE;
}

const BadHandleCall kBadHandleCalls[] = {
    {"EnumChildWindows", [](HWND w) -> LONG_PTR { return EnumChildWindows(w, NeverCalled, 0); }},
    {"GetTopWindow", [](HWND w) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetTopWindow(w)); }},
    {"ChildWindowFromPointEx",
     [](HWND w) -> LONG_PTR {
         return reinterpret_cast<LONG_PTR>(ChildWindowFromPointEx(w, POINT{1, 1}, CWP_ALL));
     }},
    {"RealChildWindowFromPoint",
     [](HWND w) -> LONG_PTR {
         return reinterpret_cast<LONG_PTR>(RealChildWindowFromPoint(w, POINT{1, 1}));
     }},
};

class BadHandleTest : public PlatformTest, public ::testing::WithParamInterface<BadHandleCall> {};

TEST_P(BadHandleTest, FailsWithInvalidWindowHandle)
{
    const HWND stale = CreateTopLevel();
    // A handle that was valid until now, not an invented number: the calls must notice that its
    // window is gone.
    ASSERT_TRUE(DestroyWindow(stale));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetParam().call(stale), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

INSTANTIATE_TEST_SUITE_P(Calls, BadHandleTest, ::testing::ValuesIn(kBadHandleCalls), RowName());

TEST_F(WindowTreeTest, PointsMapBetweenScreenAndWindows)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    // The border makes the child's client area start one pixel inside its window, so a mapping
    // that used the window's corner in place of the client's would be off by one.
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, 30, 40, 200, 150);
    POINT p{7, 9};
    ASSERT_TRUE(ClientToScreen(child, &p));
    POINT topOrigin = ScreenPoint(top, 0, 0);
    // Top's client origin on the screen, the child's place in it, the border, then the point
    // itself: 30 + 1 + 7 = 38 to the right and 40 + 1 + 9 = 50 down.
    EXPECT_EQ(p.x, topOrigin.x + 30 + 1 + 7) << "past the child's one-pixel border";
    EXPECT_EQ(p.y, topOrigin.y + 40 + 1 + 9);
    ASSERT_TRUE(ScreenToClient(child, &p));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);

    POINT points[2] = {{0, 0}, {10, 20}};
    // Maps both points by the same offset of 31, 41: the point 0, 0 becomes 31, 41 and the point
    // 10, 20 becomes 41, 61.
    MapWindowPoints(child, top, points, 2);
    EXPECT_EQ(points[0].x, 31);
    EXPECT_EQ(points[0].y, 41);
    EXPECT_EQ(points[1].x, 41);
    EXPECT_EQ(points[1].y, 61);
    // A null target stands for the screen. The count of 1 converts only the first point, so the
    // second is still in top's coordinates and is not checked again.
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
    // Top needs a value of its own because the handle to expect is not known until the test has
    // made its windows.
    enum Answer { Zero, Nonzero, Top } answer;
    DWORD error; // the last error it leaves; kUntouched when it sets none
};

// Put in as the last error before each call and chosen to differ from the errors the rows expect.
// Finding it afterwards shows that the call set none.
constexpr DWORD kUntouched = 0xE0000001;

// The main screen starts at 0, 0, so its right and bottom edges equal its width and height.
bool IsScreen(const RECT& r)
{
    return r.left == 0 && r.top == 0 && r.right == GetSystemMetrics(SM_CXSCREEN) &&
           r.bottom == GetSystemMetrics(SM_CYSCREEN);
}

// Each row makes one call and reduces its result to a number. The rows that try to change the
// desktop look only at the refusal; whether anything changed after all is checked by the test for
// every row. Hiding is the odd one: it answers nonzero, because the desktop was visible before,
// and sets no error.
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
         // The count that GetClassNameA returns leaves out the terminating null, so six characters
         // means the whole name and nothing cut off.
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
    {"TopWindowOfNullIsTopmostTopLevel",
     [](HWND, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetTopWindow(nullptr)); }, DesktopCall::Top,
     kUntouched},
    {"TopWindowIsTopmostTopLevel", [](HWND d, HWND) -> LONG_PTR { return reinterpret_cast<LONG_PTR>(GetTopWindow(d)); },
     DesktopCall::Top, kUntouched},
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
         // Taken straight after SetMenu, because GetMenu and DestroyMenu may set an error of their
         // own. It is put back at the end, so that the test reads the code SetMenu left.
         const DWORD error = GetLastError();
         const bool attached = GetMenu(d) != nullptr;
         // A menu that is attached to no window is not destroyed along with one, so the program
         // has to do it.
         DestroyMenu(menu);
         SetLastError(error);
         return set || attached;
     },
     DesktopCall::Zero, ERROR_ACCESS_DENIED},
    {"OwnsNoWindow",
     [](HWND d, HWND top) -> LONG_PTR {
         // Tries to make the desktop the owner of top. Setting it must leave top without an owner,
         // so that top is still its own root owner.
         SetWindowLongPtrA(top, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(d));
         return GetWindow(top, GW_OWNER) == nullptr && GetAncestor(top, GA_ROOTOWNER) == top;
     },
     DesktopCall::Nonzero, kUntouched},
};

class DesktopWindowTest : public PlatformTest, public ::testing::WithParamInterface<DesktopCall> {};

TEST_P(DesktopWindowTest, AnswersAsTheSystemsWindowOverTheScreen)
{
    const DesktopCall& c = GetParam();
    // Made first and so lower in the Z order. With two windows present, the rows that expect the
    // topmost one cannot pass by finding just any window.
    CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150, 0, "below");
    const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150, 0, "topmost");
    DispatchPending();
    const HWND desktop = GetDesktopWindow();
    // Remembered before the call, so that the check at the end can show that an attempt to focus
    // the desktop did not take the focus away from the program.
    const HWND focus = GetFocus();

    // Nothing may come between these three statements. Any other call in between could replace the
    // last error and hide what the tested call left.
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
    // The style row tries to give the desktop WS_CHILD, so this is the bit that would show if the
    // change had gone through.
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
    // The only answer that differs between the styles. Owner, ancestors, place and Z order are
    // expected to be the same for all three rows.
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
    // The desktop is passed where a parent or owner goes. Without WS_CHILD it would name an owner,
    // yet the checks below expect no owner for any style.
    const HWND w = CreateWindowExA(0, DefaultClass(), "on desktop", c.style, 120, 90, 200, 100, desktop, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    Track(w);
    ASSERT_NE(w, nullptr) << GetLastError();

    EXPECT_EQ(GetParent(w), c.parentIsDesktop ? desktop : nullptr);
    EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
    // GA_PARENT names the desktop for every top-level window, whereas GetParent on its own does so
    // only for the WS_CHILD one.
    EXPECT_EQ(GetAncestor(w, GA_PARENT), desktop);
    EXPECT_EQ(GetAncestor(w, GA_ROOT), w);
    EXPECT_EQ(GetWindow(desktop, GW_CHILD), w) << "a new top-level window goes to the top";
    RECT r{};
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_EQ(r.left, 120) << "placed in screen coordinates";
    EXPECT_EQ(r.top, 90);
    // Destroying the window must not reach up to its parent, so the desktop is checked once more
    // afterwards.
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_FALSE(IsWindow(w));
    EXPECT_TRUE(IsWindow(desktop));
}

INSTANTIATE_TEST_SUITE_P(Styles, OnDesktopTest, ::testing::ValuesIn(kOnDesktop), RowName());

} // namespace
} // namespace thinwin::test
