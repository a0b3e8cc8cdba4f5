// GallerySetup: the main window's create hook, which lays out every control of the gallery in labelled boxes.
#include "gallery/GallerySetup.h"

#include "gallery/GalleryMenu.h"
#include "gallery/GalleryState.h"
#include "gallery/OwnerDrawnButton.h"
#include "gallery/TStyleGroup.h"
#include "util/MakeRect.h"
#include "util/StartupValues.h"

#include <array>

namespace thinwin::gallery {
namespace {

constexpr bool kColumn = true;
constexpr bool kRow = false;

// Controls nobody addresses share the identifier dialogs give them.
constexpr WORD kUnaddressed = 0xFFFF;

constexpr LPCSTR kButton = "BUTTON";
constexpr LPCSTR kStatic = "STATIC";
constexpr LPCSTR kListBox = "LISTBOX";
constexpr LPCSTR kEdit = "EDIT";
constexpr LPCSTR kComboBox = "COMBOBOX";

struct Box {
    LPCSTR Title;
    int X;
    int Y;
    int Width;
    int Height;
};

// Four columns of boxes, 190, 190, 200 and 150 wide, 10 pixels from each other and from the client area's edges;
// each group's controls sit 10 pixels inside its box's sides, below its title.
constexpr std::array<Box, 11> kBoxes = {{
    {"Push buttons", 10, 10, 190, 122},
    {"Check boxes", 10, 142, 190, 128},
    {"Radio buttons", 10, 280, 190, 100},
    {"Text placement", 210, 10, 190, 250},
    {"Owner-drawn", 210, 270, 190, 60},
    {"Message box", 210, 340, 190, 76},
    {"Static text", 410, 10, 200, 146},
    {"Frames and rectangles", 410, 166, 200, 166},
    {"Icons", 410, 342, 200, 74},
    {"List box", 620, 10, 150, 164},
    {"Text entry", 620, 184, 150, 232},
}};

// More items than the list shows, so that the keys and the wheel have somewhere to scroll it.
constexpr std::array<LPCSTR, 14> kFruits = {{"Plum", "Apple", "Cherry", "Banana", "Fig", "Grape", "Kiwi", "Lemon",
                                             "Mango", "Date", "Orange", "Pear", "Quince", "Lime"}};

void CreateBox(HWND parent, const Box& box, HFONT font)
{
    const HWND frame = CreateWindowExA(
        0, kButton, box.Title, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, box.X, box.Y, box.Width, box.Height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUnaddressed)), Startup().Instance, nullptr);
    SendMessageA(frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(FALSE, 0));
}

void CreateButtonGroups(HWND main, HFONT font)
{
    NewStyleGroup(main, kColumn, MakeRect(20, 30, 170, 92), 6, font,
                  {
                      {kButton, "Normal", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 101},
                      {kButton, "Default", BS_DEFPUSHBUTTON | WS_TABSTOP, 102},
                      {kButton, "Disabled", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 103},
                  });
    NewStyleGroup(main, kColumn, MakeRect(20, 162, 170, 98), 4, font,
                  {
                      {kButton, "Checked", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 111, BST_CHECKED},
                      {kButton, "Unchecked", BS_AUTOCHECKBOX | WS_TABSTOP, 112},
                      {kButton, "Indeterminate", BS_AUTO3STATE | WS_TABSTOP, 113, BST_INDETERMINATE},
                      {kButton, "Push-like", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 114, BST_CHECKED},
                  });
    // WS_GROUP on the first of each column ends the group before it: a click moves the dot within its column.
    NewStyleGroup(main, kColumn, MakeRect(20, 300, 80, 70), 4, font,
                  {
                      {kButton, "Red", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 121, BST_CHECKED},
                      {kButton, "Green", BS_AUTORADIOBUTTON, 122},
                      {kButton, "Blue", BS_AUTORADIOBUTTON, 123},
                  });
    NewStyleGroup(main, kColumn, MakeRect(105, 300, 85, 70), 4, font,
                  {
                      {kButton, "Small", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 124},
                      {kButton, "Medium", BS_AUTORADIOBUTTON, 125, BST_CHECKED},
                      {kButton, "Large", BS_AUTORADIOBUTTON, 126},
                  });
    NewStyleGroup(main, kColumn, MakeRect(220, 30, 170, 220), 4, font,
                  {
                      {kButton, "BS_LEFT", BS_PUSHBUTTON | BS_LEFT | WS_TABSTOP | WS_GROUP, 131},
                      {kButton, "BS_RIGHT", BS_PUSHBUTTON | BS_RIGHT | WS_TABSTOP, 132},
                      {kButton, "BS_TOP", BS_PUSHBUTTON | BS_TOP | WS_TABSTOP, 133},
                      {kButton, "BS_BOTTOM", BS_PUSHBUTTON | BS_BOTTOM | WS_TABSTOP, 134},
                      {kButton, "BS_MULTILINE: a longer caption wraps onto lines",
                       BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 135},
                  });
    NewStyleGroup(main, kColumn, MakeRect(220, 290, 170, 30), 0, font,
                  {
                      {kButton, "Owner-drawn", BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, kOwnerDrawnId},
                  });
    NewStyleGroup(main, kColumn, MakeRect(220, 360, 170, 46), 4, font,
                  {
                      {kButton, "Ask...", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kAskButtonId},
                      {kStatic, kNoAnswer, SS_LEFT, kAnswerId},
                  });
}

void CreateStaticGroups(HWND main, HFONT font)
{
    NewStyleGroup(main, kColumn, MakeRect(420, 30, 180, 116), 4, font,
                  {
                      {kStatic, "SS_LEFT", SS_LEFT, 161},
                      {kStatic, "SS_CENTER", SS_CENTER, 162},
                      {kStatic, "SS_RIGHT", SS_RIGHT, 163},
                      {kStatic, "SS_SUNKEN", SS_CENTER | SS_SUNKEN, 164},
                      {kStatic, "SS_ENDELLIPSIS cuts a text too long for its control", SS_LEFT | SS_ENDELLIPSIS, 165},
                  });
    // Each shape beside its name: the two columns hold seven rows of the same height.
    const RECT shapes = MakeRect(420, 186, 36, 136);
    const RECT names = MakeRect(466, 186, 134, 136);
    NewStyleGroup(main, kColumn, shapes, 4, font,
                  {
                      {kStatic, "", SS_BLACKFRAME, 171},
                      {kStatic, "", SS_GRAYFRAME, 172},
                      {kStatic, "", SS_WHITEFRAME, 173},
                      {kStatic, "", SS_ETCHEDFRAME, 174},
                      {kStatic, "", SS_BLACKRECT, 175},
                      {kStatic, "", SS_GRAYRECT, 176},
                      {kStatic, "", SS_WHITERECT, 177},
                  });
    NewStyleGroup(main, kColumn, names, 4, font,
                  {
                      {kStatic, "SS_BLACKFRAME", SS_LEFT, 181},
                      {kStatic, "SS_GRAYFRAME", SS_LEFT, 182},
                      {kStatic, "SS_WHITEFRAME", SS_LEFT, 183},
                      {kStatic, "SS_ETCHEDFRAME", SS_LEFT, 184},
                      {kStatic, "SS_BLACKRECT", SS_LEFT, 185},
                      {kStatic, "SS_GRAYRECT", SS_LEFT, 186},
                      {kStatic, "SS_WHITERECT", SS_LEFT, 187},
                  });
    // An icon static's text names its icon; "#" and a number name it by its identifier, here the standard
    // application, hand, question, exclamation and asterisk icons.
    NewStyleGroup(main, kRow, MakeRect(420, 362, 180, 32), 5, font,
                  {
                      {kStatic, "#32512", SS_ICON, 191},
                      {kStatic, "#32513", SS_ICON, 192},
                      {kStatic, "#32514", SS_ICON, 193},
                      {kStatic, "#32515", SS_ICON, 194},
                      {kStatic, "#32516", SS_ICON, 195},
                  });
}

// A sorted list with an extended selection and its scroll bar: the program adds its items in any order, and two
// start selected.
void CreateListGroup(HWND main, HFONT font)
{
    NewStyleGroup(
        main, kColumn, MakeRect(630, 30, 130, 140), 0, font,
        {
            {kListBox, "", LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
             kListBoxId},
        });
    const HWND list = GetDlgItem(main, kListBoxId);
    for (const LPCSTR fruit : kFruits) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
    }
    SendMessageA(list, LB_SETSEL, TRUE,
                 SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Cherry")));
    SendMessageA(list, LB_SETSEL, TRUE,
                 SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Fig")));
}

// The colours a drop-down combo box offers, and the one its field starts with.
constexpr std::array<LPCSTR, 6> kColours = {{"Red", "Orange", "Yellow", "Green", "Blue", "Violet"}};

// Each label's identifier is its control's and this.
constexpr WORD kEntryLabelOffset = 4;

// One control of the text entry group under its label: the label's line, then the control, 52 pixels to a pair.
// A combo box is made as high as it is with its list dropped.
struct Entry {
    LPCSTR Label;
    LPCSTR ClassName;
    LPCSTR Text;
    DWORD Style;
    DWORD ExStyle;
    WORD Id;
    int Height;
};

constexpr std::array<Entry, 4> kEntries = {{
    {"Single line:", kEdit, "Some text", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE, kLineEditId, 22},
    {"Password:", kEdit, "secret", ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE,
     kPasswordEditId, 22},
    {"Drop-down combo:", kComboBox, "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0,
     kDropDownComboId, 120},
    {"Drop-down list:", kComboBox, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0,
     kDropDownListId, 120},
}};

HWND CreateChild(HWND main, LPCSTR className, LPCSTR text, DWORD style, DWORD exStyle, WORD id, int y, int height,
                 HFONT font)
{
    const HWND child =
        CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 630, y, 130, height, main,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Startup().Instance, nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(FALSE, 0));
    return child;
}

// The edits with their text, and the two combo boxes with their lists: the drop-down combo offers colours with
// one chosen, the drop-down list the fruits sorted with Cherry chosen.
void CreateTextEntryGroup(HWND main, HFONT font)
{
    int y = 202;
    for (const Entry& entry : kEntries) {
        CreateChild(main, kStatic, entry.Label, SS_LEFT, 0, static_cast<WORD>(entry.Id + kEntryLabelOffset), y, 16,
                    font);
        CreateChild(main, entry.ClassName, entry.Text, entry.Style, entry.ExStyle, entry.Id, y + 16, entry.Height,
                    font);
        y += 52;
    }
    const HWND colours = GetDlgItem(main, kDropDownComboId);
    for (const LPCSTR colour : kColours) {
        SendMessageA(colours, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
    }
    SendMessageA(colours, CB_SETCURSEL, 3, 0);
    const HWND fruits = GetDlgItem(main, kDropDownListId);
    for (const LPCSTR fruit : kFruits) {
        SendMessageA(fruits, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
    }
    SendMessageA(fruits, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Cherry"));
}

} // namespace

void GalleryCreate(TMessageRec&)
{
    const HWND main = GalleryWindow->Handle;
    CreateGalleryMenu(main);
    // A stock font, so there is nothing to delete at the end.
    const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    CreateButtonGroups(main, font);
    CreateStaticGroups(main, font);
    CreateListGroup(main, font);
    CreateTextEntryGroup(main, font);
    // Made after the controls, the boxes lie beneath them in the z-order: whatever a box paints inside its frame,
    // its controls paint over, and a click inside a box finds the control there first.
    for (const Box& box : kBoxes) {
        CreateBox(main, box, font);
    }
    AnswerHandle = GetDlgItem(main, kAnswerId);
    GalleryWindow->AddMessageProc(WM_DRAWITEM, DrawOwnerButton);

    // The menu bar is in place by now, so the pair sizes the client exactly; centring comes last, at the final
    // size.
    GalleryWindow->SetClientWidth(kClientWidth);
    GalleryWindow->SetClientHeight(kClientHeight);
    GalleryWindow->CenterOnScreen();
}

} // namespace thinwin::gallery
