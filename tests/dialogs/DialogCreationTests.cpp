// DialogCreationTests: templates of both forms and the windows made from them: classes, identifiers, texts,
// styles, rectangles in pixels of the dialog's font, the messages at creation, and templates that fail.
#include "DialogTest.h"

#include "MessageLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Makes dialogs from templates of both forms and compares the resulting windows with expectations
// worked out separately. MeasuredUnits and InPixels redo the dialog-unit arithmetic from the font,
// so expected rectangles do not depend on the code being tested. TemplateCases and FailureCases
// supply the rows for the templates that succeed and those that fail, while the single tests look
// at message order, focus, placement, creation data and text. Tests that watch their controls'
// messages use the class named by ControlClass and read the log through Seen, which keeps growing
// until ClearSeen.
constexpr WORD kButton = 0x0080;
// An item names a predefined class either by an ordinal such as these or by a string.
// TemplateCases uses both ways for a list box.
constexpr WORD kStatic = 0x0082;
constexpr WORD kListBox = 0x0083;
constexpr WORD kScrollBar = 0x0084;

// The base units by the documented rule, measured here on the font itself.
SIZE MeasuredUnits(HFONT font)
{
    const HDC hdc = GetDC(nullptr);
    // A dialog without a font of its own answers WM_GETFONT with null, and its units are those of
    // the system font.
    const HGDIOBJ previous = SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    SIZE letters{};
    GetTextExtentPoint32A(hdc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    // The old font goes back before the device context is released, so the dialog's font is not
    // left selected in it.
    SelectObject(hdc, previous);
    ReleaseDC(nullptr, hdc);
    // The average width of 52 letters, rounded: dividing by 26 gives twice the average, and adding
    // 1 before halving rounds up. A total of 364 pixels gives 14, then 15 / 2 = 7; a total of 390
    // gives 15, then 16 / 2 = 8.
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// Position and size are rounded separately and then added, which can differ from converting the
// far edge in one go: with a base width of 6, x = 1 and cx = 1 give 2 + 2 = 4, while converting 2
// units at once gives 3.
RECT InPixels(SIZE units, short x, short y, short cx, short cy)
{
    const int left = MulDiv(x, units.cx, 4);
    const int top = MulDiv(y, units.cy, 8);
    return RECT{left, top, left + MulDiv(cx, units.cx, 4), top + MulDiv(cy, units.cy, 8)};
}

// RECT has no equality operator, so EXPECT_EQ cannot compare two of them; Describe supplies the
// text for a failure.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r)
{
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "}";
}

// What the window made from the item at the same index should report about itself.
struct MadeControl {
    const char* className;
    const char* text;
    bool keepsFont; // scroll bars draw no text and answer WM_GETFONT with nothing
};

// The test uses one index for both items and made, so the two lists must have the same length and
// order.
struct TemplateCase {
    const char* name;
    TemplateBuilder::Form form;
    bool withFont;
    std::vector<ItemSpec> items;
    std::vector<MadeControl> made; // by item, in template order
};

std::vector<TemplateCase> TemplateCases()
{
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // The items mix ordinals with a class name, and an empty title with no title at all
    // (monostate), which both read back as empty text. LBS_NOINTEGRALHEIGHT keeps the list boxes
    // from shrinking to a whole number of rows, which would upset the exact comparison of
    // rectangles.
    std::vector<ItemSpec> items = {
        {kButton, std::wstring(L"OK"), child | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 60, 50, 14, IDOK},
        {kStatic, std::wstring(L"&Name:"), child | SS_LEFT, 10, 10, 40, 8, 100},
        {std::wstring(L"listbox"), std::wstring(L""), child | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 60, 10, 80,
         40, 101},
        {kScrollBar, std::wstring(L""), child | SBS_HORZ, 10, 80, 140, 8, 102},
        {kListBox, std::monostate{}, child | LBS_NOINTEGRALHEIGHT, 150, 10, 30, 50, 103},
    };
    // Shared by the four cases, since neither the form nor the font changes a control's class or
    // text. The test ignores case in class names, so the item's "listbox" matches "ListBox".
    const std::vector<MadeControl> made = {{"Button", "OK", true},
                                           {"Static", "&Name:", true},
                                           {"ListBox", "", true},
                                           {"ScrollBar", "", false},
                                           {"ListBox", "", true}};
    // A copy, so the standard cases keep identifiers that fit their 16-bit field. An identifier of
    // 0x12345 cut to 16 bits would read back as 0x2345 and fail.
    std::vector<ItemSpec> extendedItems = items;
    // The extended form's identifiers are 32 bits wide, and its items carry a help identifier.
    extendedItems[1].id = 0x12345;
    extendedItems[1].helpId = 77;
    extendedItems[1].exStyle = WS_EX_CLIENTEDGE;
    return {
        {"StandardInTheSystemFont", TemplateBuilder::Form::Standard, false, items, made},
        {"StandardWithAFont", TemplateBuilder::Form::Standard, true, items, made},
        {"ExtendedWithAFont", TemplateBuilder::Form::Extended, true, extendedItems, made},
        {"ExtendedInTheSystemFont", TemplateBuilder::Form::Extended, false, extendedItems, made},
    };
}

// Gives a failure the case's name; GoogleTest would otherwise print the struct as bytes.
void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogTemplateTest : public DialogTest, public ::testing::WithParamInterface<TemplateCase> {};

// Works from the outside in: the dialog and its font, the base units of that font, the client
// area, and then the controls. The units have to be known first, because the rectangles that
// follow are computed from them.
TEST_P(DialogTemplateTest, MakesTheControlsInOrderInPixelsOfTheDialogsFont)
{
    const TemplateCase& c = GetParam();
    const HWND owner = OpenOwner();
    ASSERT_NE(owner, nullptr);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    TemplateBuilder builder(c.form, style, 10, 12, 190, 100);
    builder.Title(std::wstring(L"Settings"));
    if (c.withFont) {
        builder.Font(12, L"DejaVu Sans", FW_BOLD, TRUE);
    }
    for (const ItemSpec& item : c.items) {
        builder.Item(item);
    }
    const HWND dialog = Create(builder, owner);
    ASSERT_NE(dialog, nullptr) << GetLastError();

    EXPECT_EQ(ClassOf(dialog), "#32770");
    EXPECT_EQ(TextOf(dialog), "Settings");
    // WS_CLIPSIBLINGS is masked out because window creation can add it unasked. DS_SETFONT is not
    // part of the style given above, but is expected once the builder has been given a font.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)) & ~static_cast<DWORD>(WS_CLIPSIBLINGS),
              style | (c.withFont ? DS_SETFONT : 0));
    // No extended style was asked for; this one follows from DS_MODALFRAME.
    EXPECT_TRUE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (c.withFont) {
        ASSERT_NE(font, nullptr);
        LOGFONTW described{};
        ASSERT_NE(GetObjectW(font, sizeof described, &described), 0);
        const HDC screen = GetDC(nullptr);
        // Points become pixels through the screen's resolution: 12 points at 96 dots per inch make
        // 12 * 96 / 72 = 16. The minus sign asks for the height of the characters rather than of
        // the whole cell.
        EXPECT_EQ(described.lfHeight, -MulDiv(12, GetDeviceCaps(screen, LOGPIXELSY), 72));
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(std::wstring(described.lfFaceName), L"DejaVu Sans");
        // The plain form carries only the size and the face.
        const bool extended = c.form == TemplateBuilder::Form::Extended;
        EXPECT_EQ(described.lfWeight, extended ? FW_BOLD : FW_DONTCARE);
        EXPECT_EQ(described.lfItalic != 0, extended);
    } else {
        EXPECT_EQ(font, nullptr);
    }
    const SIZE units = MeasuredUnits(font);
    // GetDialogBaseUnits describes the system font only, so it can be compared just for dialogs
    // that use that font.
    if (!c.withFont) {
        EXPECT_EQ(units.cx, LOWORD(GetDialogBaseUnits()));
        EXPECT_EQ(units.cy, HIWORD(GetDialogBaseUnits()));
    }
    // Four units across and eight down are exactly one base unit each, so the corners must come
    // out as one and two base units with nothing to round.
    RECT mapped{4, 8, 8, 16};
    ASSERT_TRUE(MapDialogRect(dialog, &mapped));
    EXPECT_TRUE(SameRect(mapped, RECT{units.cx, units.cy, 2 * units.cx, 2 * units.cy})) << Describe(mapped);

    // The template places the client area, in the owner's client area.
    RECT client{};
    GetClientRect(dialog, &client);
    const RECT expectedClient = InPixels(units, 10, 12, 190, 100);
    EXPECT_EQ(client.right, expectedClient.right - expectedClient.left);
    EXPECT_EQ(client.bottom, expectedClient.bottom - expectedClient.top);
    POINT clientOrigin{0, 0};
    ClientToScreen(dialog, &clientOrigin);
    POINT ownerOrigin{0, 0};
    ClientToScreen(owner, &ownerOrigin);
    EXPECT_EQ(clientOrigin.x, ownerOrigin.x + expectedClient.left);
    EXPECT_EQ(clientOrigin.y, ownerOrigin.y + expectedClient.top);

    // Each control is placed behind the ones made before it, so walking from the first child
    // through GW_HWNDNEXT must meet them in template order.
    HWND control = GetWindow(dialog, GW_CHILD);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const ItemSpec& item = c.items[i];
        SCOPED_TRACE("item " + std::to_string(i));
        ASSERT_NE(control, nullptr);
        EXPECT_STRCASEEQ(ClassOf(control).c_str(), c.made[i].className);
        EXPECT_EQ(TextOf(control), c.made[i].text);
        EXPECT_EQ(static_cast<DWORD>(GetDlgCtrlID(control)), item.id);
        EXPECT_EQ(GetDlgItem(dialog, static_cast<int>(item.id)), control);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)) & ~static_cast<DWORD>(WS_CLIPSIBLINGS),
                  item.style);
        // Only the requested bits are compared; a control may carry further extended styles.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)) & item.exStyle, item.exStyle);
        const RECT expected = InPixels(units, item.x, item.y, item.cx, item.cy);
        EXPECT_TRUE(SameRect(RectInParent(control), expected))
            << Describe(RectInParent(control)) << " wanted " << Describe(expected);
        if (c.made[i].keepsFont) {
            EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), font);
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
    // The chain ends right after the last item, so no additional child windows were made.
    EXPECT_EQ(control, nullptr);
}

// These names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores; hence the case names without spaces.
INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest, ::testing::ValuesIn(TemplateCases()),
                         [](const ::testing::TestParamInfo<TemplateCase>& param) {
                             return std::string(param.param.name);
                         });

using DialogCreationTest = DialogTest;

// The dialog's font first, then each control made and given the font, then WM_INITDIALOG naming the first control
// that takes the focus by Tab, and the focus there; the dialog procedure sees none of the window's creation.
TEST_F(DialogCreationTest, SendsTheFontThenInitDialogWithTheFirstTabStop)
{
    const HWND owner = OpenOwner();
    const std::wstring control = ControlClass();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 60);
    // Three controls have to be passed over: 10 is no tab stop, 11 is not visible and 12 is
    // disabled. That leaves 13 as the first that Tab can reach.
    builder.Font(9, L"DejaVu Sans")
        .Item({control, std::wstring(L"plain"), WS_CHILD | WS_VISIBLE, 4, 4, 40, 10, 10})
        .Item({control, std::wstring(L"hidden"), WS_CHILD | WS_TABSTOP, 4, 16, 40, 10, 11})
        .Item({control, std::wstring(L"disabled"), WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_TABSTOP, 4, 28, 40, 10, 12})
        .Item({control, std::wstring(L"tab stop"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 40, 40, 10, 13});
    // Starts as true so that the check below also fails if WM_INITDIALOG never arrives.
    bool visibleAtInit = true;
    SetAnswer([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            visibleAtInit = IsWindowVisible(hwnd) != FALSE;
            return TRUE;
        }
        return std::nullopt;
    });
    // The last argument is the creation parameter, which must come back as the lParam of
    // WM_INITDIALOG.
    const HWND dialog = Create(builder, owner, 0x5150);
    ASSERT_NE(dialog, nullptr);
    const auto font = static_cast<WPARAM>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    const HWND tabStop = GetDlgItem(dialog, 13);

    std::vector<std::string> order;
    // Each logged message becomes one line of text, the receiver and then the message, so a single
    // comparison covers both who heard it and when. The handles can be matched here because the
    // dialog and its font are known by now.
    for (const SeenMessage& m : Seen({WM_NCCREATE, WM_CREATE, WM_SETFONT, WM_INITDIALOG, WM_SETFOCUS})) {
        std::string who = m.byDialogProc ? "dialog" : std::to_string(GetDlgCtrlID(m.hwnd));
        std::string what = MessageLabel(m.message);
        if (m.message == WM_SETFONT) {
            what += m.wParam == font ? "(font)" : "(other)";
        }
        if (m.message == WM_INITDIALOG) {
            what += reinterpret_cast<HWND>(m.wParam) == tabStop ? "(13," : "(other,";
            what += m.lParam == 0x5150 ? "param)" : "?)";
        }
        // WM_NCCREATE is left out of the order. A WM_CREATE heard by the dialog procedure would
        // still add a line "dialog WM_CREATE" and break the comparison.
        if (m.message != WM_NCCREATE) {
            who += " ";
            who += what;
            order.push_back(who);
        }
    }
    const std::vector<std::string> expected = {
        "dialog WM_SETFONT(font)", "10 WM_CREATE",
        "10 WM_SETFONT(font)",     "11 WM_CREATE",
        "11 WM_SETFONT(font)",     "12 WM_CREATE",
        "12 WM_SETFONT(font)",     "13 WM_CREATE",
        "13 WM_SETFONT(font)",     "dialog WM_INITDIALOG(13,param)",
        "13 WM_SETFOCUS",
    };
    EXPECT_EQ(order, expected);
    // Although the template has WS_VISIBLE, the dialog is shown only after WM_INITDIALOG, so the
    // procedure can fill its controls before anything appears.
    EXPECT_FALSE(visibleAtInit);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetFocus(), tabStop);
}

// WM_INITDIALOG's answer: TRUE puts the focus on the control it named; FALSE leaves it where the procedure put it.
TEST_F(DialogCreationTest, InitDialogAnsweringFalseKeepsTheFocusTheProcedureChose)
{
    const std::wstring control = ControlClass();
    TemplateBuilder builder(TemplateBuilder::Form::Extended, WS_POPUP | WS_VISIBLE, 0, 0, 100, 60);
    builder.Item({control, std::wstring(L"first"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 40, 10, 10})
        .Item({control, std::wstring(L"second"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 16, 40, 10, 11});
    SetAnswer([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            // Control 10 is the first tab stop and the one a TRUE answer would focus, so the focus
            // on 11 afterwards can only come from this call.
            SetFocus(GetDlgItem(hwnd, 11));
            return FALSE;
        }
        return std::nullopt;
    });
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 11));
}

TEST_F(DialogCreationTest, StaysHiddenWithoutVisibleAndShowsWithIt)
{
    TemplateBuilder hidden(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    TemplateBuilder shown(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 80, 40);
    // ShowWindow is not called for either dialog, so the difference comes from WS_VISIBLE in the
    // template alone.
    const HWND hiddenDialog = Create(hidden);
    const HWND shownDialog = Create(shown);
    ASSERT_NE(hiddenDialog, nullptr);
    ASSERT_NE(shownDialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(hiddenDialog));
    EXPECT_TRUE(IsWindowVisible(shownDialog));
}

TEST_F(DialogCreationTest, CentresWhereTheStylesSayAndKeepsOnTheScreen)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const HWND owner = OpenOwner();

    // The position of 300, 300 lies in the template to be overruled: DS_CENTER must ignore it, and
    // so must DS_CENTERMOUSE below.
    TemplateBuilder centred(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | DS_CENTER, 300, 300, 100, 50);
    const HWND centredDialog = Create(centred, owner);
    ASSERT_NE(centredDialog, nullptr);
    RECT r{};
    GetWindowRect(centredDialog, &r);
    // Centring a window of odd size leaves half a pixel over, so the centre may be off by up to 1.
    EXPECT_NEAR((r.left + r.right) / 2.0, screenWidth / 2.0, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, screenHeight / 2.0, 1);

    // The cursor has to be in place before the dialog is made, since DS_CENTERMOUSE uses its
    // position at creation.
    ASSERT_TRUE(SetCursorPos(200, 150));
    TemplateBuilder onMouse(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | DS_CENTERMOUSE, 300, 300, 100, 50);
    const HWND mouseDialog = Create(onMouse, owner);
    ASSERT_NE(mouseDialog, nullptr);
    GetWindowRect(mouseDialog, &r);
    EXPECT_NEAR((r.left + r.right) / 2.0, 200, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, 150, 1);

    // Far past the right and bottom edges: moved back just enough to lie on the screen.
    TemplateBuilder offScreen(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 2000, 2000, 100, 50);
    const HWND offDialog = Create(offScreen, owner);
    ASSERT_NE(offDialog, nullptr);
    GetWindowRect(offDialog, &r);
    EXPECT_EQ(r.right, screenWidth);
    EXPECT_EQ(r.bottom, screenHeight);
}

// Both forms hand a control its creation data: the plain form from its size word on, the extended form the bytes
// after the count.
TEST_F(DialogCreationTest, HandsEachControlItsCreationData)
{
    const std::wstring control = ControlClass();
    for (const auto form : {TemplateBuilder::Form::Standard, TemplateBuilder::Form::Extended}) {
        const bool extended = form == TemplateBuilder::Form::Extended;
        SCOPED_TRACE(extended ? "extended" : "standard");
        // Drops the messages of the previous form; otherwise the second round would count four
        // WM_CREATE messages instead of two.
        ClearSeen();
        TemplateBuilder builder(form, WS_POPUP, 0, 0, 80, 40);
        ItemSpec withData{control, std::wstring(L"data"), WS_CHILD, 0, 0, 10, 10, 20};
        withData.data = {0xA1, 0xB2, 0xC3, 0xD4};
        builder.Item(withData).Item({control, std::wstring(L"none"), WS_CHILD, 0, 0, 10, 10, 21});
        const HWND dialog = Create(builder);
        ASSERT_NE(dialog, nullptr);
        std::vector<const void*> params;
        for (const SeenMessage& m : Seen({WM_CREATE})) {
            // Keeps the pointer each control found in its creation structure. The bytes are read
            // further down, while the builder with the template is still in scope.
            params.push_back(m.createParams);
        }
        ASSERT_EQ(params.size(), 2U);
        ASSERT_NE(params[0], nullptr);
        // An item without data gets a null pointer, not a pointer to an empty block.
        EXPECT_EQ(params[1], nullptr);
        const auto* bytes = static_cast<const BYTE*>(params[0]);
        if (!extended) {
            // The size word is stored low byte first and counts itself: 2 bytes for the word and 4
            // of data make 6. Stepping over it lets both forms share the comparison below.
            EXPECT_EQ(bytes[0] | (bytes[1] << 8), 6);
            bytes += 2;
        }
        EXPECT_EQ(std::vector<BYTE>(bytes, bytes + 4), withData.data);
        DestroyWindow(dialog);
    }
}

// A title given as a number names a resource: a static icon control shows that icon.
TEST_F(DialogCreationTest, AnIconStaticTakesItsIconFromANumberedTitle)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 80, 40);
    // Giving the title as a WORD instead of a string makes the builder write a resource number,
    // which an SS_ICON control loads as its icon.
    builder.Item({kStatic, WORD{32516}, WS_CHILD | WS_VISIBLE | SS_ICON, 4, 4, 20, 20, 30});
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(SendDlgItemMessageW(dialog, 30, STM_GETICON, 0, 0), 0);
}

// Reads through the W call for narrow windows too, so both kinds can be compared as wide text. The
// buffer holds at most 63 characters and the terminator.
std::wstring WideTextOf(HWND hwnd)
{
    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
}

// The W calls make a Unicode dialog and controls that keep every character of the template; the A calls make
// narrow ones, whose text holds only what the code page has.
TEST_F(DialogCreationTest, EachFormMakesADialogOfItsForm)
{
    // The narrow results expected below suppose a code page that has the two German letters but
    // not the Chinese character, such as Windows-1252; what it lacks turns into a question mark.
    const std::wstring text = L"Gr\u00fc\u00df \u4e2d";
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    builder.Title(text).Item({kStatic, text, WS_CHILD | WS_VISIBLE, 0, 0, 60, 10, 40});
    const HINSTANCE module = GetModuleHandleA(nullptr);
    const HWND wide = CreateDialogIndirectParamW(module, builder.Get(), nullptr, DialogProc, 0);
    Track(wide);
    const HWND narrow = CreateDialogIndirectA(module, builder.Get(), nullptr, DialogProc);
    Track(narrow);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_TRUE(IsWindowUnicode(wide));
    EXPECT_TRUE(IsWindowUnicode(GetDlgItem(wide, 40)));
    EXPECT_EQ(WideTextOf(wide), text);
    EXPECT_EQ(WideTextOf(GetDlgItem(wide, 40)), text);
    EXPECT_FALSE(IsWindowUnicode(narrow));
    EXPECT_EQ(WideTextOf(narrow), L"Gr\u00fc\u00df ?");
    EXPECT_EQ(WideTextOf(GetDlgItem(narrow, 40)), L"Gr\u00fc\u00df ?");
}

// A plain window procedure cannot capture a local, so the count is global, and the test resets it
// before making the dialog.
int g_privateClassMessages = 0;

LRESULT CALLBACK PrivateDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_privateClassMessages;
    // Passing on to DefDlgProcW instead of DefWindowProcW is what makes a window of this class a
    // dialog: it calls the dialog procedure and keeps the dialog's words.
    return DefDlgProcW(hwnd, message, wParam, lParam);
}

// A template may name a class of the program's own whose procedure passes on to DefDlgProc; the dialog procedure
// still answers the dialog's messages.
TEST_F(DialogCreationTest, APrivateClassNamedByTheTemplateCarriesTheDialog)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = PrivateDialogProc;
    // The result, the procedure and the user's value live in the window's extra bytes, so a
    // private dialog class must reserve at least DLGWINDOWEXTRA of them.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = L"PrivateDialogClass";
    TrackClass("PrivateDialogClass");
    ASSERT_NE(RegisterClassW(&wc), 0);
    g_privateClassMessages = 0;
    TemplateBuilder builder(TemplateBuilder::Form::Extended, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    builder.Class(std::wstring(L"PrivateDialogClass"));
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClassOf(dialog), "PrivateDialogClass");
    // Shows that the messages really passed through the private procedure, while the two checks
    // that follow show that the dialog procedure was attached and called as well.
    EXPECT_GT(g_privateClassMessages, 0);
    EXPECT_EQ(Seen({WM_INITDIALOG}).size(), 1U);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&DialogProc));
}

TEST_F(DialogCreationTest, TheDialogClassIsNamedByItsAtomToo)
{
    // WC_DIALOG is the integer atom 32770, and "#32770" is the same atom written as a string, so
    // both name one class.
    const HWND dialog = CreateWindowExA(0, WC_DIALOG, "by atom", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    Track(dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClassOf(dialog), "#32770");
    WNDCLASSA info{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "#32770", &info));
    EXPECT_EQ(info.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(info.lpfnWndProc, DefDlgProcA);
}

// A failure whose error is whatever LoadMenu answers for the missing menu.
constexpr DWORD kAsLoadMenu = 0xFFFFFFFF;

// One way to spoil a template that is otherwise good: change is applied after the title and a
// working control are in place, and error is the last error both ways of creation must leave.
struct FailureCase {
    const char* name;
    std::function<void(TemplateBuilder&, const std::wstring& control)> change;
    DWORD error;
};

std::vector<FailureCase> FailureCases()
{
    return {
        {"UnregisteredDialogClass", [](TemplateBuilder& b, const std::wstring&) { b.Class(std::wstring(L"NoSuch")); },
         ERROR_CANNOT_FIND_WND_CLASS},
        {"UnregisteredControlClass",
         [](TemplateBuilder& b, const std::wstring&) {
             b.Item({std::wstring(L"NoSuchControl"), std::wstring(L""), WS_CHILD, 0, 0, 10, 10, 2});
         },
         ERROR_CANNOT_FIND_WND_CLASS},
        {"ControlOrdinalOfNoPredefinedClass",
         [](TemplateBuilder& b, const std::wstring&) {
             // Predefined classes have the ordinals 0x0080 to 0x0085, so this is the first one
             // past the end.
             b.Item({WORD{0x0086}, std::wstring(L""), WS_CHILD});
         },
         ERROR_CANNOT_FIND_WND_CLASS},
        // The error is LoadMenu's for the same name, which depends on whether the module has resources at all.
        {"MenuTheModuleLacks", [](TemplateBuilder& b, const std::wstring&) { b.Menu(WORD{500}); }, kAsLoadMenu},
    };
}

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogFailureTest : public DialogTest, public ::testing::WithParamInterface<FailureCase> {};

// A template that fails leaves no window behind: not the dialog, not the controls made before the failing one.
TEST_P(DialogFailureTest, FailsWithTheErrorAndLeavesNoWindow)
{
    const FailureCase& c = GetParam();
    DWORD error = c.error;
    if (error == kAsLoadMenu) {
        // Asks LoadMenu directly for the same missing menu and adopts its error. Clearing the last
        // error first, and then insisting on a value other than 0, makes sure that the error came
        // from this call.
        SetLastError(0);
        EXPECT_EQ(LoadMenuW(GetModuleHandleA(nullptr), MAKEINTRESOURCEW(500)), nullptr);
        error = GetLastError();
        EXPECT_NE(error, 0U);
    }
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    builder.Title(std::wstring(L"Doomed"));
    // A control that can be made comes first, so an item that fails after it leaves something to
    // clean up.
    builder.Item({ControlClass(), std::wstring(L"made first"), WS_CHILD, 0, 0, 10, 10, 1});
    c.change(builder, ControlClass());

    SetLastError(0);
    EXPECT_EQ(Create(builder), nullptr);
    EXPECT_EQ(GetLastError(), error);
    // A search by title alone finds a leftover dialog of whatever class, which matters because one
    // of the rows changes the class.
    EXPECT_EQ(FindWindowA(nullptr, "Doomed"), nullptr);
    SetLastError(0);
    // The same template goes through the modal call, which reports the same failure as -1 instead
    // of a null handle.
    EXPECT_EQ(DialogBoxIndirectParamW(GetModuleHandleA(nullptr), builder.Get(), nullptr, DialogProc, 0), -1);
    EXPECT_EQ(GetLastError(), error);
    EXPECT_EQ(FindWindowA(nullptr, "Doomed"), nullptr);
    // Neither attempt got as far as WM_INITDIALOG, so a program's procedure never starts work on a
    // dialog that is about to fail.
    EXPECT_TRUE(Seen({WM_INITDIALOG}).empty());
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(DialogCreationTest, NoTemplateIsAnInvalidParameter)
{
    SetLastError(0);
    EXPECT_EQ(CreateDialogIndirectParamA(GetModuleHandleA(nullptr), nullptr, nullptr, DialogProc, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(DialogBoxIndirectParamA(GetModuleHandleA(nullptr), nullptr, nullptr, DialogProc, 0), -1);
}

// DS_NOFAILCREATE: a control that cannot be made is left out, and the dialog is made with the rest.
TEST_F(DialogCreationTest, NoFailCreateLeavesOutTheControlThatFails)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | DS_NOFAILCREATE, 0, 0, 80, 40);
    // The bad item comes first, so finding control 2 proves that creation went on past the
    // failure. Without DS_NOFAILCREATE the same class name fails the whole dialog, as the
    // UnregisteredControlClass row shows.
    builder.Item({std::wstring(L"NoSuchControl"), std::wstring(L""), WS_CHILD, 0, 0, 10, 10, 1})
        .Item({kButton, std::wstring(L"made"), WS_CHILD, 0, 0, 10, 10, 2});
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetDlgItem(dialog, 1), nullptr);
    EXPECT_NE(GetDlgItem(dialog, 2), nullptr);
}

} // namespace
} // namespace thinwin::test
