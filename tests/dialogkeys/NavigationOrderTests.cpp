// GetNextDlgTabItem and GetNextDlgGroupItem over a window of buttons with a control parent inside it.
#include "HeadlessWindowTest.h"
#include "RecordingClass.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace thinwin::test {

namespace {

// The window's controls in creation order, "page" holding p1 and p2:
//   a  tab stop, group     b  -            c  tab stop, disabled   d  tab stop, hidden
//   page (WS_EX_CONTROLPARENT): p1 tab stop, group; p2 tab stop
//   e  tab stop (no WS_GROUP: leaving the page starts its group)   f  -, with "inner", a child of its own
class NavigationOrderTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        const char* className = TrackClass(UniqueClassName("NavigationOrder"));
        ASSERT_NE(RegisterRecordingClass(className, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), 0);
        window = OpenTopLevel(className, "order", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300);
        ASSERT_NE(window, nullptr);
        Make("a", window, WS_VISIBLE | WS_TABSTOP | WS_GROUP);
        Make("b", window, WS_VISIBLE);
        Make("c", window, WS_VISIBLE | WS_TABSTOP | WS_DISABLED);
        Make("d", window, WS_TABSTOP);
        controls["page"] = CreateWindowExA(WS_EX_CONTROLPARENT, className, "", WS_CHILD | WS_VISIBLE, 0, 100, 300, 50,
                                           window, nullptr, GetModuleHandleA(nullptr), nullptr);
        Make("p1", controls["page"], WS_VISIBLE | WS_TABSTOP | WS_GROUP);
        Make("p2", controls["page"], WS_VISIBLE | WS_TABSTOP);
        Make("e", window, WS_VISIBLE | WS_TABSTOP);
        Make("f", window, WS_VISIBLE);
        Make("inner", controls["f"], WS_VISIBLE);
    }

    void Make(const std::string& name, HWND parent, DWORD style)
    {
        const int y = static_cast<int>(controls.size()) * 10;
        controls[name] = CreateWindowExA(0, "BUTTON", name.c_str(), WS_CHILD | style, 0, y, 50, 10, parent, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(controls[name], nullptr) << name;
    }

    // A control's name, "null" for none, "?" for a window the table does not know.
    std::string NameOf(HWND hwnd) const
    {
        if (!hwnd) {
            return "null";
        }
        for (const auto& [name, control] : controls) {
            if (control == hwnd) {
                return name;
            }
        }
        return "?";
    }

    HWND Named(const std::string& name) { return name == "null" ? nullptr : controls[name]; }

    HWND window = nullptr;
    std::map<std::string, HWND> controls;
};

struct OrderRow {
    const char* name;
    HWND(WINAPI* call)(HWND, HWND, BOOL);
    const char* from;
    BOOL previous;
    const char* found;
};

void PrintTo(const OrderRow& row, std::ostream* os)
{
    *os << row.name;
}

class NavigationOrder : public NavigationOrderTest, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(NavigationOrder, FindsTheDocumentedControl)
{
    const OrderRow& row = GetParam();
    EXPECT_EQ(NameOf(row.call(window, Named(row.from), row.previous)), row.found);
}

constexpr auto kTab = GetNextDlgTabItem;
constexpr auto kGroup = GetNextDlgGroupItem;

// Tab stops: visible, enabled, WS_TABSTOP, searched into the control parent, wrapping both ways. A window inside a
// control counts as that control.
INSTANTIATE_TEST_SUITE_P(TabItems, NavigationOrder,
                         ::testing::Values(OrderRow{"PastTheDisabledAndHiddenIntoThePage", kTab, "a", FALSE, "p1"},
                                           OrderRow{"WithinThePage", kTab, "p1", FALSE, "p2"},
                                           OrderRow{"OutOfThePage", kTab, "p2", FALSE, "e"},
                                           OrderRow{"WrapsToTheFirst", kTab, "e", FALSE, "a"},
                                           OrderRow{"FromANonTabStop", kTab, "b", FALSE, "p1"},
                                           OrderRow{"BackWraps", kTab, "a", TRUE, "e"},
                                           OrderRow{"BackIntoThePage", kTab, "e", TRUE, "p2"},
                                           OrderRow{"BackOutOfThePage", kTab, "p1", TRUE, "a"},
                                           OrderRow{"NullGivesTheFirst", kTab, "null", FALSE, "a"},
                                           OrderRow{"NullBackGivesTheLast", kTab, "null", TRUE, "e"},
                                           OrderRow{"FromAWindowInsideAControl", kTab, "inner", FALSE, "a"}),
                         RowName{});

// Groups: from a WS_GROUP control to the next, never across the edge of a control parent, wrapping within the
// group, passing over hidden and disabled controls whatever their WS_TABSTOP.
INSTANTIATE_TEST_SUITE_P(GroupItems, NavigationOrder,
                         ::testing::Values(OrderRow{"NextInTheGroup", kGroup, "a", FALSE, "b"},
                                           OrderRow{"WrapsPastDisabledAndHidden", kGroup, "b", FALSE, "a"},
                                           OrderRow{"BackWraps", kGroup, "a", TRUE, "b"},
                                           OrderRow{"BackToTheFirst", kGroup, "b", TRUE, "a"},
                                           OrderRow{"ThePageIsAGroup", kGroup, "p2", FALSE, "p1"},
                                           OrderRow{"ThePageIsAGroupBack", kGroup, "p1", TRUE, "p2"},
                                           OrderRow{"AfterThePageAGroupStarts", kGroup, "f", FALSE, "e"},
                                           OrderRow{"AfterThePageBack", kGroup, "e", TRUE, "f"},
                                           OrderRow{"NullGivesTheFirstGroupsFirst", kGroup, "null", FALSE, "a"},
                                           OrderRow{"NullBackGivesTheLastGroupsLast", kGroup, "null", TRUE, "f"},
                                           OrderRow{"FromAWindowInsideAControl", kGroup, "inner", FALSE, "e"}),
                         RowName{});

} // namespace

// A disabled or hidden control parent hides its controls from the keyboard.
TEST_F(NavigationOrderTest, AnUnreachablePageIsPassedOver)
{
    EnableWindow(controls["page"], FALSE);
    EXPECT_EQ(NameOf(GetNextDlgTabItem(window, controls["a"], FALSE)), "e");
    EnableWindow(controls["page"], TRUE);
    ShowWindow(controls["page"], SW_HIDE);
    EXPECT_EQ(NameOf(GetNextDlgTabItem(window, controls["e"], TRUE)), "a");
}

// With no other control to go to, the search answers the control it started from; with none at all, null.
TEST_F(NavigationOrderTest, ALoneControlAnswersItself)
{
    for (const char* name : {"b", "c", "e", "f", "page"}) {
        DestroyWindow(controls[name]);
    }
    EXPECT_EQ(NameOf(GetNextDlgTabItem(window, controls["a"], FALSE)), "a");
    SetWindowLongPtrA(controls["a"], GWL_STYLE, WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(NameOf(GetNextDlgTabItem(window, controls["a"], FALSE)), "a");
    EXPECT_EQ(NameOf(GetNextDlgTabItem(window, nullptr, FALSE)), "null");
    EXPECT_EQ(NameOf(GetNextDlgGroupItem(window, controls["a"], TRUE)), "a");
}

TEST_F(NavigationOrderTest, BadHandlesAreRefused)
{
    const char* strangerClass = TrackClass(UniqueClassName("NavigationStranger"));
    ASSERT_NE(RegisterRecordingClass(strangerClass, nullptr), 0);
    const HWND stranger = OpenTopLevel(strangerClass, "stranger", WS_OVERLAPPED, 0, 0, 10, 10);
    struct Case {
        HWND dialog;
        HWND control;
        DWORD error;
    };
    const Case cases[] = {
        {nullptr, controls["a"], ERROR_INVALID_WINDOW_HANDLE},
        {window, reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0123)), ERROR_INVALID_WINDOW_HANDLE},
        {window, stranger, ERROR_INVALID_PARAMETER},
        {controls["page"], controls["a"], ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        for (const auto call : {GetNextDlgTabItem, GetNextDlgGroupItem}) {
            SetLastError(0);
            EXPECT_EQ(call(c.dialog, c.control, FALSE), nullptr);
            EXPECT_EQ(GetLastError(), c.error);
        }
    }
}

} // namespace thinwin::test
