// GallerySetupTests: the gallery as its create hook builds it: every control, the boxes around them, the window
// and its menu bar.
#include "GalleryTest.h"

#include "WindowText.h"
#include "gallery/GalleryMenu.h"
#include "gallery/GalleryProgram.h"
#include "gallery/GallerySetup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using GallerySetupTest = GalleryTest;

struct ControlRow {
    WORD id;
    const char* className;
    const char* text;
    // Beside WS_CHILD and WS_VISIBLE.
    DWORD style;
    WPARAM check;
    const char* box;
};

// What the gallery shows, box by box, as the README describes it.
const std::vector<ControlRow>& Controls()
{
    static const std::vector<ControlRow> kRows = {
        {101, "Button", "Normal", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, BST_UNCHECKED, "Push buttons"},
        {102, "Button", "Default", BS_DEFPUSHBUTTON | WS_TABSTOP, BST_UNCHECKED, "Push buttons"},
        {103, "Button", "Disabled", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, BST_UNCHECKED, "Push buttons"},
        {111, "Button", "Checked", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, BST_CHECKED, "Check boxes"},
        {112, "Button", "Unchecked", BS_AUTOCHECKBOX | WS_TABSTOP, BST_UNCHECKED, "Check boxes"},
        {113, "Button", "Indeterminate", BS_AUTO3STATE | WS_TABSTOP, BST_INDETERMINATE, "Check boxes"},
        {114, "Button", "Push-like", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, BST_CHECKED, "Check boxes"},
        {121, "Button", "Red", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, BST_CHECKED, "Radio buttons"},
        {122, "Button", "Green", BS_AUTORADIOBUTTON, BST_UNCHECKED, "Radio buttons"},
        {123, "Button", "Blue", BS_AUTORADIOBUTTON, BST_UNCHECKED, "Radio buttons"},
        {124, "Button", "Small", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, BST_UNCHECKED, "Radio buttons"},
        {125, "Button", "Medium", BS_AUTORADIOBUTTON, BST_CHECKED, "Radio buttons"},
        {126, "Button", "Large", BS_AUTORADIOBUTTON, BST_UNCHECKED, "Radio buttons"},
        {131, "Button", "BS_LEFT", BS_LEFT | WS_TABSTOP | WS_GROUP, BST_UNCHECKED, "Text placement"},
        {132, "Button", "BS_RIGHT", BS_RIGHT | WS_TABSTOP, BST_UNCHECKED, "Text placement"},
        {133, "Button", "BS_TOP", BS_TOP | WS_TABSTOP, BST_UNCHECKED, "Text placement"},
        {134, "Button", "BS_BOTTOM", BS_BOTTOM | WS_TABSTOP, BST_UNCHECKED, "Text placement"},
        {135, "Button", "BS_MULTILINE: a longer caption wraps onto lines", BS_MULTILINE | WS_TABSTOP, BST_UNCHECKED,
         "Text placement"},
        {gallery::kOwnerDrawnId, "Button", "Owner-drawn", BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, BST_UNCHECKED,
         "Owner-drawn"},
        {gallery::kAskButtonId, "Button", "Ask...", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, BST_UNCHECKED,
         "Message box"},
        {gallery::kAnswerId, "Static", "No answer yet", SS_LEFT, BST_UNCHECKED, "Message box"},
        {161, "Static", "SS_LEFT", SS_LEFT, BST_UNCHECKED, "Static text"},
        {162, "Static", "SS_CENTER", SS_CENTER, BST_UNCHECKED, "Static text"},
        {163, "Static", "SS_RIGHT", SS_RIGHT, BST_UNCHECKED, "Static text"},
        {164, "Static", "SS_SUNKEN", SS_CENTER | SS_SUNKEN, BST_UNCHECKED, "Static text"},
        {165, "Static", "SS_ENDELLIPSIS cuts a text too long for its control", SS_LEFT | SS_ENDELLIPSIS, BST_UNCHECKED,
         "Static text"},
        {171, "Static", "", SS_BLACKFRAME, BST_UNCHECKED, "Frames and rectangles"},
        {172, "Static", "", SS_GRAYFRAME, BST_UNCHECKED, "Frames and rectangles"},
        {173, "Static", "", SS_WHITEFRAME, BST_UNCHECKED, "Frames and rectangles"},
        {174, "Static", "", SS_ETCHEDFRAME, BST_UNCHECKED, "Frames and rectangles"},
        {175, "Static", "", SS_BLACKRECT, BST_UNCHECKED, "Frames and rectangles"},
        {176, "Static", "", SS_GRAYRECT, BST_UNCHECKED, "Frames and rectangles"},
        {177, "Static", "", SS_WHITERECT, BST_UNCHECKED, "Frames and rectangles"},
        {181, "Static", "SS_BLACKFRAME", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {182, "Static", "SS_GRAYFRAME", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {183, "Static", "SS_WHITEFRAME", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {184, "Static", "SS_ETCHEDFRAME", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {185, "Static", "SS_BLACKRECT", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {186, "Static", "SS_GRAYRECT", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {187, "Static", "SS_WHITERECT", SS_LEFT, BST_UNCHECKED, "Frames and rectangles"},
        {191, "Static", "#32512", SS_ICON, BST_UNCHECKED, "Icons"},
        {192, "Static", "#32513", SS_ICON, BST_UNCHECKED, "Icons"},
        {193, "Static", "#32514", SS_ICON, BST_UNCHECKED, "Icons"},
        {194, "Static", "#32515", SS_ICON, BST_UNCHECKED, "Icons"},
        {195, "Static", "#32516", SS_ICON, BST_UNCHECKED, "Icons"},
        {gallery::kListBoxId, "ListBox", "",
         LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, BST_UNCHECKED,
         "List box"},
        {gallery::kLineEditId, "Edit", "Some text", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, BST_UNCHECKED,
         "Text entry"},
        {gallery::kPasswordEditId, "Edit", "secret", ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
         BST_UNCHECKED, "Text entry"},
        // A combo box's WS_VSCROLL is its list's.
        {gallery::kDropDownComboId, "ComboBox", "Green", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
         BST_UNCHECKED, "Text entry"},
        {gallery::kDropDownListId, "ComboBox", "Cherry", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_GROUP,
         BST_UNCHECKED, "Text entry"},
        {215, "Static", "Single line:", SS_LEFT, BST_UNCHECKED, "Text entry"},
        {216, "Static", "Password:", SS_LEFT, BST_UNCHECKED, "Text entry"},
        {217, "Static", "Drop-down combo:", SS_LEFT, BST_UNCHECKED, "Text entry"},
        {218, "Static", "Drop-down list:", SS_LEFT, BST_UNCHECKED, "Text entry"},
    };
    return kRows;
}

const std::vector<const char*> kBoxTitles = {
    "Push buttons", "Check boxes",           "Radio buttons", "Text placement", "Owner-drawn", "Message box",
    "Static text",  "Frames and rectangles", "Icons",         "List box",       "Text entry",
};

// Window classes are named without regard to case.
std::string Folded(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return Folded(name);
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// The group box of this title among the main window's children; null when there is none.
HWND BoxTitled(HWND main, const char* title)
{
    for (const HWND child : ChildrenOf(main)) {
        if (ClassOf(child) == "button" && (StyleOf(child) & BS_TYPEMASK) == BS_GROUPBOX && TextOf(child) == title) {
            return child;
        }
    }
    return nullptr;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(GallerySetupTest, EveryControlHasItsClassStyleAndTextAndNothingElseIsThereButTheBoxes)
{
    for (const ControlRow& row : Controls()) {
        SCOPED_TRACE(row.id);
        const HWND control = Control(row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ClassOf(control), Folded(row.className));
        EXPECT_EQ(StyleOf(control), static_cast<DWORD>(WS_CHILD | WS_VISIBLE) | row.style);
        EXPECT_EQ(TextOf(control), row.text);
    }
    for (const char* title : kBoxTitles) {
        SCOPED_TRACE(title);
        const HWND box = BoxTitled(Main(), title);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(StyleOf(box), static_cast<DWORD>(WS_CHILD | WS_VISIBLE | BS_GROUPBOX));
    }
    EXPECT_EQ(ChildrenOf(Main()).size(), Controls().size() + kBoxTitles.size());
    // Every control is in the font the program chose, the boxes too.
    const auto font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const HWND child : ChildrenOf(Main())) {
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)), font) << TextOf(child);
    }
}

TEST_F(GallerySetupTest, EveryCheckBoxAndRadioButtonStartsInItsCheckStateAndEachRadioGroupHasOneDot)
{
    for (const ControlRow& row : Controls()) {
        if (Folded(row.className) != "button") {
            continue;
        }
        SCOPED_TRACE(row.id);
        EXPECT_EQ(static_cast<WPARAM>(SendMessageA(Control(row.id), BM_GETCHECK, 0, 0)), row.check);
    }
    // Each column of radio buttons is a group of its own: a click on Blue moves the dot from Red and leaves
    // Medium's.
    SendMessageA(Control(123), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(Control(121), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(Control(123), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Control(125), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// The list holds its items sorted, whatever order the program added them in, with two of them selected.
TEST_F(GallerySetupTest, TheListBoxIsSortedWithTwoItemsSelected)
{
    const HWND list = Control(gallery::kListBoxId);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 14);
    char first[16] = {};
    char last[16] = {};
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
    SendMessageA(list, LB_GETTEXT, 13, reinterpret_cast<LPARAM>(last));
    EXPECT_STREQ(first, "Apple");
    EXPECT_STREQ(last, "Quince");
    int selected[4] = {};
    ASSERT_EQ(SendMessageA(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
    EXPECT_EQ(selected[0], 2); // Cherry
    EXPECT_EQ(selected[1], 4); // Fig
}

TEST_F(GallerySetupTest, EachControlLiesInItsBoxBelowTheTitleAndNoTwoControlsOrBoxesOverlap)
{
    RECT client{};
    GetClientRect(Main(), &client);
    std::vector<RECT> controls;
    for (const ControlRow& row : Controls()) {
        SCOPED_TRACE(row.id);
        const HWND box = BoxTitled(Main(), row.box);
        ASSERT_NE(box, nullptr);
        const RECT frame = PlaceOf(box);
        const RECT place = PlaceOf(Control(row.id));
        // Inside the frame's 2-pixel edge, and under the title's line of text.
        EXPECT_GT(place.left, frame.left + 2);
        EXPECT_LT(place.right, frame.right - 2);
        EXPECT_GE(place.top, frame.top + 16);
        EXPECT_LT(place.bottom, frame.bottom - 2);
        EXPECT_GT(place.right, place.left);
        EXPECT_GT(place.bottom, place.top);
        controls.push_back(place);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(controls[i], controls[j])) << Controls()[i].id << " and " << Controls()[j].id;
        }
    }
    std::vector<RECT> boxes;
    for (const char* title : kBoxTitles) {
        const HWND box = BoxTitled(Main(), title);
        ASSERT_NE(box, nullptr);
        const RECT frame = PlaceOf(box);
        EXPECT_GE(frame.left, client.left) << title;
        EXPECT_GE(frame.top, client.top) << title;
        EXPECT_LE(frame.right, client.right) << title;
        EXPECT_LE(frame.bottom, client.bottom) << title;
        for (const RECT& other : boxes) {
            EXPECT_FALSE(Overlap(frame, other)) << title;
        }
        boxes.push_back(frame);
    }
}

TEST_F(GallerySetupTest, TheWindowIsTitledAndCentredWithAClientOf780By426UnderAMenuBarOfEveryKindOfItem)
{
    EXPECT_EQ(TextOf(Main()), "Controls Gallery");
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_EQ(client.right, gallery::kClientWidth);
    EXPECT_EQ(client.bottom, gallery::kClientHeight);
    RECT outer{};
    GetWindowRect(Main(), &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);

    const auto text = [](HMENU menu, int position) {
        char item[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(position), item, sizeof(item), MF_BYPOSITION);
        return std::string(item);
    };
    const HMENU bar = GetMenu(Main());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(text(bar, 0), "&File");
    EXPECT_EQ(text(bar, 1), "&View");
    EXPECT_EQ(text(bar, 2), "&Help");

    // The cascade first, then the grayed Print..., a separator and Exit.
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 4);
    const HMENU recent = GetSubMenu(file, 0);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(text(file, 0), "&Recent files");
    EXPECT_EQ(GetMenuItemCount(recent), 2);
    EXPECT_EQ(GetMenuItemID(recent, 0), gallery::kFirstRecentCommand);
    EXPECT_EQ(GetMenuItemID(recent, 1), gallery::kSecondRecentCommand);
    EXPECT_EQ(GetMenuItemID(file, 1), gallery::kPrintCommand);
    EXPECT_EQ(GetMenuItemID(file, 2), 0u);
    EXPECT_EQ(GetMenuItemID(file, 3), gallery::kExitCommand);
    EXPECT_EQ(GetMenuState(file, gallery::kPrintCommand, MF_BYCOMMAND) & MF_GRAYED, UINT{MF_GRAYED});

    const HMENU view = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(view), 5);
    const std::vector<UINT> viewCommands = {gallery::kStatusBarCommand, 0, gallery::kLargeIconsCommand,
                                            gallery::kSmallIconsCommand, gallery::kListCommand};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetMenuItemID(view, i), viewCommands[static_cast<std::size_t>(i)]) << i;
    }
    const HMENU help = GetSubMenu(bar, 2);
    ASSERT_EQ(GetMenuItemCount(help), 1);
    EXPECT_EQ(GetMenuItemID(help, 0), gallery::kAboutCommand);
}

} // namespace
} // namespace thinwin::test
