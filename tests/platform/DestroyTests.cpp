// DestroyTests: the order of WM_DESTROY and WM_NCDESTROY, what a destroyed window sends and leaves behind.
#include "PlatformTest.h"

#include <algorithm>
#include <vector>

namespace thinwin::test {
namespace {

using DestroyTest = PlatformTest;

constexpr UINT kHideFlags = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE;

// WM_DESTROY goes to the window before its children (all of them still exist then), WM_NCDESTROY to
// the children before the window, and both have arrived before DestroyWindow returns.
TEST_F(DestroyTest, DestroyRunsParentFirstAndNcDestroyChildrenFirst)
{
    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, 1);
    HWND grandchild = CreateChild(child, 2);
    ASSERT_NE(grandchild, nullptr);
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Name(grandchild, "grandchild");
    log.Only({WM_DESTROY, WM_NCDESTROY});
    log.Clear();

    bool familyAliveAtParentDestroy = false;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_DESTROY) {
            familyAliveAtParentDestroy = IsWindow(child) && IsWindow(grandchild) && GetParent(grandchild) == child;
        }
        return std::nullopt;
    });
    EXPECT_TRUE(DestroyWindow(parent));
    EXPECT_TRUE(log.Matches({
        Msg(WM_DESTROY).To(parent),
        Msg(WM_DESTROY).To(child),
        Msg(WM_DESTROY).To(grandchild),
        Msg(WM_NCDESTROY).To(grandchild),
        Msg(WM_NCDESTROY).To(child),
        Msg(WM_NCDESTROY).To(parent),
    }));
    EXPECT_TRUE(familyAliveAtParentDestroy);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
}

// Children go in z-order, each still the parent's first child and linked to the next one at its WM_NCDESTROY.
TEST_F(DestroyTest, ManyChildrenLeaveTheirParentOneByOneInZOrder)
{
    constexpr int kChildren = 40;
    HWND parent = CreateTopLevel();
    std::vector<HWND> children;
    children.reserve(kChildren);
    for (int i = 0; i < kChildren; ++i) {
        children.push_back(CreateChild(parent, i + 1, WS_CHILD | WS_VISIBLE, i, i, 20, 20));
    }
    log.Only({WM_DESTROY, WM_NCDESTROY});
    log.Clear();
    std::vector<HWND> firstAtNcDestroy;
    std::vector<HWND> nextAtNcDestroy;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCDESTROY && hwnd != parent) {
            firstAtNcDestroy.push_back(GetWindow(parent, GW_CHILD));
            nextAtNcDestroy.push_back(GetWindow(hwnd, GW_HWNDNEXT));
        }
        return std::nullopt;
    });
    EXPECT_TRUE(DestroyWindow(parent));

    Sequence expected = {Msg(WM_DESTROY).To(parent)};
    for (HWND child : children) {
        expected.push_back(Msg(WM_DESTROY).To(child));
    }
    for (HWND child : children) {
        expected.push_back(Msg(WM_NCDESTROY).To(child));
    }
    expected.push_back(Msg(WM_NCDESTROY).To(parent));
    EXPECT_TRUE(log.Matches(expected));
    std::vector<HWND> nextChildren(children.begin() + 1, children.end());
    nextChildren.push_back(nullptr);
    EXPECT_EQ(firstAtNcDestroy, children);
    EXPECT_EQ(nextAtNcDestroy, nextChildren);
}

// An owner named later through GWLP_HWNDPARENT takes its owned window with it; the one it was moved from no
// longer does.
TEST_F(DestroyTest, OwnerNamedLaterDestroysItsOwnedWindowFirst)
{
    HWND first = CreateTopLevel();
    HWND second = CreateTopLevel();
    HWND owned = CreateWindowExA(0, DefaultClass(), "owned", WS_POPUP, 0, 0, 10, 10, first, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    Track(owned);
    ASSERT_NE(owned, nullptr);
    SetWindowLongPtrA(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(second));
    ASSERT_EQ(GetWindow(owned, GW_OWNER), second);
    EXPECT_TRUE(DestroyWindow(first));
    EXPECT_TRUE(IsWindow(owned));
    log.Only({WM_DESTROY});
    log.Clear();
    EXPECT_TRUE(DestroyWindow(second));
    EXPECT_TRUE(log.Matches({Msg(WM_DESTROY).To(owned), Msg(WM_DESTROY).To(second)}));
}

// The z-order of top-level windows stays right as windows come and go at its front and move within it.
TEST_F(DestroyTest, TopLevelOrderHoldsThroughDestroysAndMoves)
{
    std::vector<HWND> made;
    made.reserve(12);
    for (int i = 0; i < 12; ++i) {
        made.push_back(CreateTopLevel(WS_POPUP, i, i, 10, 10));
    }
    DestroyWindow(made[11]); // the newest, at the front
    DestroyWindow(made[0]);  // the oldest, at the back
    HWND newest = CreateTopLevel(WS_POPUP, 0, 0, 10, 10);
    SetWindowPos(made[3], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(made[10], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    std::vector<HWND> order;
    for (HWND w = GetWindow(newest, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (std::find(made.begin(), made.end(), w) != made.end() || w == newest) {
            order.push_back(w);
        }
    }
    const std::vector<HWND> expected = {made[3], newest,  made[9], made[8], made[7], made[6],
                                        made[5], made[4], made[2], made[1], made[10]};
    EXPECT_EQ(order, expected);
}

// Owned windows are destroyed completely before the owner hears WM_DESTROY.
TEST_F(DestroyTest, OwnedWindowIsDestroyedBeforeItsOwner)
{
    HWND owner = CreateTopLevel();
    HWND owned = CreateWindowExA(0, DefaultClass(), "owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 200, 100, 80,
                                 owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    Track(owned);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    log.Name(owner, "owner");
    log.Name(owned, "owned");
    log.Only({WM_DESTROY, WM_NCDESTROY});
    log.Clear();

    EXPECT_TRUE(DestroyWindow(owner));
    EXPECT_TRUE(log.Matches({
        Msg(WM_DESTROY).To(owned),
        Msg(WM_NCDESTROY).To(owned),
        Msg(WM_DESTROY).To(owner),
        Msg(WM_NCDESTROY).To(owner),
    }));
    EXPECT_FALSE(IsWindow(owned));
}

// A visible top-level window is hidden without WM_SHOWWINDOW, deactivated, then destroyed.
TEST_F(DestroyTest, VisibleActiveWindowIsHiddenAndDeactivatedBeforeDestroy)
{
    HWND w = CreateTopLevel();
    ASSERT_EQ(GetActiveWindow(), w);
    DispatchPending();
    log.Ignore({WM_GETICON});
    log.Name(w, "main");
    log.Clear();

    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_TRUE(log.Matches({
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(kHideFlags),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(kHideFlags),
        Msg(WM_NCACTIVATE).To(w).WParam(FALSE).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ACTIVATE).To(w).WParam(WA_INACTIVE),
        Msg(WM_ACTIVATEAPP).To(w).WParam(FALSE),
        Msg(WM_KILLFOCUS).To(w).WParam(0),
        Msg(WM_DESTROY).To(w),
        Msg(WM_NCDESTROY).To(w),
    }));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

struct ChildDestroyCase {
    const char* name;
    bool focused;
    bool noParentNotify;
    friend void PrintTo(const ChildDestroyCase& row, std::ostream* out) { *out << row.name; }
};

class ChildDestroyTest : public PlatformTest, public ::testing::WithParamInterface<ChildDestroyCase> {};

// A child destroyed by itself: the parent is told first, the child is hidden, the focus moves up to the
// parent if the child had it, then WM_DESTROY and WM_NCDESTROY.
TEST_P(ChildDestroyTest, ChildDestroyedAloneNotifiesHidesAndHandsFocusBack)
{
    const ChildDestroyCase& c = GetParam();
    HWND parent = CreateTopLevel();
    HWND child =
        CreateChild(parent, 9, WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, c.noParentNotify ? WS_EX_NOPARENTNOTIFY : 0);
    ASSERT_NE(child, nullptr);
    if (c.focused) {
        SetFocus(child);
    }
    DispatchPending();
    log.Ignore({WM_GETICON});
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();

    EXPECT_TRUE(DestroyWindow(child));
    Sequence expected;
    if (!c.noParentNotify) {
        expected.push_back(
            Msg(WM_PARENTNOTIFY).To(parent).WParam(MAKEWPARAM(WM_DESTROY, 9)).LParam(reinterpret_cast<LPARAM>(child)));
    }
    expected.push_back(Msg(WM_SHOWWINDOW).To(child).WParam(FALSE));
    expected.push_back(Msg(WM_WINDOWPOSCHANGING).To(child).PosFlags(kHideFlags));
    expected.push_back(Msg(WM_ERASEBKGND).To(parent).Optional());
    expected.push_back(Msg(WM_WINDOWPOSCHANGED).To(child).PosFlags(kHideFlags | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE));
    if (c.focused) {
        expected.push_back(Msg(WM_KILLFOCUS).To(child).WParam(reinterpret_cast<WPARAM>(parent)));
        expected.push_back(Msg(WM_SETFOCUS).To(parent).WParam(reinterpret_cast<WPARAM>(child)));
    }
    expected.push_back(Msg(WM_DESTROY).To(child));
    expected.push_back(Msg(WM_NCDESTROY).To(child));
    EXPECT_TRUE(log.Matches(expected));
    EXPECT_EQ(GetFocus(), parent);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildDestroyTest,
                         ::testing::Values(ChildDestroyCase{"Unfocused", false, false},
                                           ChildDestroyCase{"Focused", true, false},
                                           ChildDestroyCase{"UnfocusedNoParentNotify", false, true},
                                           ChildDestroyCase{"FocusedNoParentNotify", true, true}),
                         RowName());

TEST_F(DestroyTest, ChildOfHiddenParentIsDestroyedWithoutPositionMessages)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    HWND child = CreateChild(parent, 4);
    ASSERT_NE(child, nullptr);
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();

    EXPECT_TRUE(DestroyWindow(child));
    EXPECT_TRUE(log.Matches({
        Msg(WM_PARENTNOTIFY).To(parent).WParam(MAKEWPARAM(WM_DESTROY, 4)).LParam(reinterpret_cast<LPARAM>(child)),
        Msg(WM_SHOWWINDOW).To(child).WParam(FALSE),
        Msg(WM_DESTROY).To(child),
        Msg(WM_NCDESTROY).To(child),
    }));
}

// DestroyWindow flushes the queue of the window's messages, so none can reach a dead (or reused) handle.
TEST_F(DestroyTest, MessagesPostedToTheWindowAreFlushed)
{
    HWND doomed = CreateTopLevel();
    HWND other = CreateTopLevel();
    DispatchPending();
    ASSERT_TRUE(PostMessageA(doomed, WM_USER + 1, 0, 0));
    ASSERT_TRUE(PostMessageA(other, WM_USER + 2, 0, 0));
    ASSERT_TRUE(PostMessageA(doomed, WM_USER + 3, 0, 0));
    EXPECT_TRUE(DestroyWindow(doomed));

    MSG msg;
    std::vector<UINT> left;
    while (PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE)) {
        EXPECT_NE(msg.hwnd, doomed) << MessageLabel(msg.message);
        left.push_back(msg.message);
    }
    EXPECT_EQ(left, std::vector<UINT>{WM_USER + 2});
}

// The family the nested-destruction cases play in: a top-level window, a window it owns, and below the top a
// parent with two children, one of them with a child of its own.
enum class Member { Top, Owned, Parent, Child, Sibling, Grandchild };

struct ReentrantCase {
    const char* name;
    Member start;   // the window DestroyWindow is first called for
    Member trigger; // the window during whose message the extra DestroyWindow runs
    UINT message;   // WM_DESTROY or WM_NCDESTROY
    Member target;  // the window the extra call destroys
    friend void PrintTo(const ReentrantCase& row, std::ostream* out) { *out << row.name; }
};

class ReentrantDestroyTest : public PlatformTest, public ::testing::WithParamInterface<ReentrantCase> {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        HWND top = CreateTopLevel();
        HWND owned = CreateWindowExA(0, DefaultClass(), "owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 200, 100, 80,
                                     top, nullptr, GetModuleHandleA(nullptr), nullptr);
        Track(owned);
        HWND parent = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 300, 200);
        HWND child = CreateChild(parent, 2);
        HWND sibling = CreateChild(parent, 3, WS_CHILD | WS_VISIBLE, 10, 80, 100, 50);
        HWND grandchild = CreateChild(child, 4, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20);
        m_family = {top, owned, parent, child, sibling, grandchild};
        const char* names[] = {"top", "owned", "parent", "child", "sibling", "grandchild"};
        for (std::size_t i = 0; i < m_family.size(); ++i) {
            ASSERT_NE(m_family[i], nullptr) << names[i];
            log.Name(m_family[i], names[i]);
        }
    }

    HWND Of(Member m) const { return m_family[static_cast<std::size_t>(m)]; }

    // Destroyed with one of the roots: the root itself, a window below it, or a window owned by one of those.
    bool Doomed(HWND w, std::initializer_list<HWND> roots) const
    {
        for (HWND up = w; up;
             up = (GetWindowLongA(up, GWL_STYLE) & WS_CHILD) ? GetParent(up) : GetWindow(up, GW_OWNER)) {
            if (std::find(roots.begin(), roots.end(), up) != roots.end()) {
                return true;
            }
        }
        return false;
    }

    std::vector<HWND> m_family;
};

// A program may call DestroyWindow again while destruction runs, for the window itself, its parent, its owner or
// a sibling. Whatever it destroys, each window gets exactly one WM_DESTROY and then one WM_NCDESTROY, nothing
// after that, its children's WM_NCDESTROY before its own, and nothing is freed twice.
TEST_P(ReentrantDestroyTest, EveryWindowHearsOneDestroyAndOneNcDestroyInOrder)
{
    const ReentrantCase& c = GetParam();
    std::vector<bool> doomed;
    doomed.reserve(m_family.size());
    for (HWND w : m_family) {
        doomed.push_back(Doomed(w, {Of(c.start), Of(c.target)}));
    }
    log.Clear();
    bool done = false;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (!done && message == c.message && hwnd == Of(c.trigger)) {
            done = true;
            DestroyWindow(Of(c.target));
        }
        return std::nullopt;
    });
    EXPECT_TRUE(DestroyWindow(Of(c.start)));
    log.SetHandler(nullptr);
    EXPECT_TRUE(done);

    const std::vector<RecordedMessage>& all = log.Messages();
    auto lastOf = [&](HWND w) {
        int last = -1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].hwnd == w) {
                last = static_cast<int>(i);
            }
        }
        return last;
    };
    for (std::size_t i = 0; i < m_family.size(); ++i) {
        HWND w = m_family[i];
        if (!doomed[i]) {
            EXPECT_TRUE(IsWindow(w)) << log.Describe();
            EXPECT_EQ(log.Count(WM_DESTROY, w), 0u) << log.Describe();
            continue;
        }
        EXPECT_FALSE(IsWindow(w));
        ASSERT_EQ(log.Count(WM_DESTROY, w), 1u) << log.Describe();
        ASSERT_EQ(log.Count(WM_NCDESTROY, w), 1u) << log.Describe();
        const int destroy = log.IndexOf(Msg(WM_DESTROY).To(w));
        const int ncDestroy = log.IndexOf(Msg(WM_NCDESTROY).To(w));
        EXPECT_LT(destroy, ncDestroy) << log.Describe();
        EXPECT_EQ(lastOf(w), ncDestroy) << "a message after WM_NCDESTROY\n" << log.Describe();
    }
    // The tree is gone by now, so the parent links are the ones the family was built with.
    const std::pair<Member, Member> links[] = {{Member::Parent, Member::Top},
                                               {Member::Child, Member::Parent},
                                               {Member::Sibling, Member::Parent},
                                               {Member::Grandchild, Member::Child}};
    for (const auto& [below, above] : links) {
        if (log.Count(WM_NCDESTROY, Of(below)) == 1 && log.Count(WM_NCDESTROY, Of(above)) == 1) {
            EXPECT_LT(log.IndexOf(Msg(WM_NCDESTROY).To(Of(below))), log.IndexOf(Msg(WM_NCDESTROY).To(Of(above))))
                << log.Describe();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReentrantDestroyTest,
    ::testing::Values(
        ReentrantCase{"ChildFromParentDestroy", Member::Parent, Member::Parent, WM_DESTROY, Member::Child},
        ReentrantCase{"ChildFromOwnDestroy", Member::Parent, Member::Child, WM_DESTROY, Member::Child},
        ReentrantCase{"ChildFromOwnNcDestroy", Member::Parent, Member::Child, WM_NCDESTROY, Member::Child},
        ReentrantCase{"ParentFromOwnDestroy", Member::Parent, Member::Parent, WM_DESTROY, Member::Parent},
        ReentrantCase{"ParentFromChildDestroy", Member::Parent, Member::Child, WM_DESTROY, Member::Parent},
        ReentrantCase{"ParentFromDestroyOfAChildDestroyedAlone", Member::Child, Member::Child, WM_DESTROY,
                      Member::Parent},
        ReentrantCase{"ParentFromNcDestroyOfAChildDestroyedAlone", Member::Child, Member::Child, WM_NCDESTROY,
                      Member::Parent},
        ReentrantCase{"TopFromDestroyOfAGrandchildDestroyedAlone", Member::Grandchild, Member::Grandchild, WM_DESTROY,
                      Member::Top},
        ReentrantCase{"TopFromNcDestroyOfAGrandchildDestroyedAlone", Member::Grandchild, Member::Grandchild,
                      WM_NCDESTROY, Member::Top},
        ReentrantCase{"ParentFromGrandchildDestroyWhileItsChildGoes", Member::Child, Member::Grandchild, WM_DESTROY,
                      Member::Parent},
        ReentrantCase{"TopFromGrandchildNcDestroyWhileTheTopGoes", Member::Top, Member::Grandchild, WM_NCDESTROY,
                      Member::Top},
        ReentrantCase{"SiblingFromChildDestroy", Member::Parent, Member::Child, WM_DESTROY, Member::Sibling},
        ReentrantCase{"SiblingFromChildNcDestroy", Member::Parent, Member::Child, WM_NCDESTROY, Member::Sibling},
        ReentrantCase{"SiblingFromDestroyOfAChildDestroyedAlone", Member::Child, Member::Child, WM_DESTROY,
                      Member::Sibling},
        ReentrantCase{"ChildFromParentNcDestroy", Member::Parent, Member::Parent, WM_NCDESTROY, Member::Child},
        ReentrantCase{"OwnerFromDestroyOfTheOwnedWindow", Member::Owned, Member::Owned, WM_DESTROY, Member::Top},
        ReentrantCase{"OwnerFromNcDestroyOfTheOwnedWindow", Member::Owned, Member::Owned, WM_NCDESTROY, Member::Top},
        ReentrantCase{"OwnedFromOwnerDestroy", Member::Top, Member::Top, WM_DESTROY, Member::Owned},
        ReentrantCase{"OwnerFromOwnedDestroyWhileTheOwnerGoes", Member::Top, Member::Owned, WM_DESTROY, Member::Top}),
    RowName());

// A child made while its parent hears WM_DESTROY goes with the parent, and hears both messages like its elders.
TEST_F(DestroyTest, ChildCreatedDuringItsParentsDestroyHearsBothMessages)
{
    HWND parent = CreateTopLevel();
    HWND late = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_DESTROY) {
            late = CreateChild(parent, 7);
        }
        return std::nullopt;
    });
    log.Clear();
    EXPECT_TRUE(DestroyWindow(parent));
    log.SetHandler(nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(IsWindow(late));
    EXPECT_EQ(log.Count(WM_DESTROY, late), 1u) << log.Describe();
    EXPECT_EQ(log.Count(WM_NCDESTROY, late), 1u) << log.Describe();
    EXPECT_LT(log.IndexOf(Msg(WM_DESTROY).To(late)), log.IndexOf(Msg(WM_NCDESTROY).To(late)));
}

// A destroyed window's update region goes with it; no WM_PAINT may come for its handle.
TEST_F(DestroyTest, PendingPaintDiesWithTheWindow)
{
    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, 1);
    DispatchPending();
    InvalidateRect(child, nullptr, TRUE);
    InvalidateRect(parent, nullptr, TRUE);
    DestroyWindow(parent);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << MessageLabel(msg.message);
}

// A window may destroy itself while it handles a sent message; the caller still gets the answer.
TEST_F(DestroyTest, WindowDestroyingItselfInsideSendMessage)
{
    HWND w = CreateTopLevel();
    log.SetHandler([](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER + 1) {
            return std::nullopt;
        }
        DestroyWindow(hwnd);
        return 5;
    });
    log.Clear();
    EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 5);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(log.Count(WM_NCDESTROY, w), 1u);
}

// A window destroyed while it handles WM_CREATE never comes back from CreateWindowExA.
TEST_F(DestroyTest, WindowDestroyedDuringCreateIsNotReturned)
{
    HWND seen = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_CREATE) {
            return std::nullopt;
        }
        seen = hwnd;
        DestroyWindow(hwnd);
        return 0;
    });
    HWND w = CreateWindowExA(0, DefaultClass(), "short-lived", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    log.SetHandler(nullptr);
    Track(w);
    EXPECT_EQ(w, nullptr);
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(log.Count(WM_NCDESTROY, seen), 1u) << log.Describe();
    EXPECT_EQ(log.Count(WM_SHOWWINDOW, seen), 0u) << "a destroyed window is not shown";
}

} // namespace
} // namespace thinwin::test
