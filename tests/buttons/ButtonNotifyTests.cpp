// ButtonNotifyTests: the notifications a button sends beyond BN_CLICKED (focus and double clicks), and what an
// owner-drawn button asks its parent to draw.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

// The notification codes of the WM_COMMAND messages the parent received, in order.
std::vector<WORD> CodesOf(const std::vector<RecordedMessage>& commands)
{
    std::vector<WORD> codes;
    codes.reserve(commands.size());
    for (const RecordedMessage& m : commands) {
        codes.push_back(HIWORD(m.wParam));
    }
    return codes;
}

struct NotifyCase {
    const char* name;
    DWORD style;
    std::vector<WORD> codes;
    friend void PrintTo(const NotifyCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonFocusNotifyTest : public ButtonTest, public ::testing::WithParamInterface<NotifyCase> {};

// With BS_NOTIFY the parent hears when the button gains and loses the focus: a mouse click gives the focus first.
TEST_P(ButtonFocusNotifyTest, ClickThenFocusElsewhere)
{
    HWND button = CreateButton("Hi", GetParam().style);
    ClickAt(Centre(button));
    SetFocus(parent);
    DispatchPending();
    EXPECT_EQ(CodesOf(Commands()), GetParam().codes) << log.Describe();
    for (const RecordedMessage& m : Commands()) {
        EXPECT_EQ(LOWORD(m.wParam), kButtonId);
        EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(button));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonFocusNotifyTest,
    ::testing::Values(
        NotifyCase{"Push", BS_PUSHBUTTON, {BN_CLICKED}},
        NotifyCase{"NotifyPush", BS_PUSHBUTTON | BS_NOTIFY, {BN_SETFOCUS, BN_CLICKED, BN_KILLFOCUS}},
        NotifyCase{"NotifyCheckBox", BS_AUTOCHECKBOX | BS_NOTIFY, {BN_SETFOCUS, BN_CLICKED, BN_KILLFOCUS}},
        NotifyCase{"NotifyRadio", BS_AUTORADIOBUTTON | BS_NOTIFY, {BN_SETFOCUS, BN_CLICKED, BN_KILLFOCUS}},
        NotifyCase{"NotifyOwnerDraw", BS_OWNERDRAW | BS_NOTIFY, {BN_SETFOCUS, BN_CLICKED, BN_KILLFOCUS}}),
    RowName());

class ButtonDoubleClickTest : public ButtonTest, public ::testing::WithParamInterface<NotifyCase> {};

// Radio buttons, owner-drawn buttons and any button with BS_NOTIFY tell the parent of a double click in place of a
// second press; the others take it as a second click.
TEST_P(ButtonDoubleClickTest, SecondQuickClickIsReportedAsTheKindDoes)
{
    HWND button = CreateButton("Hi", GetParam().style);
    SetFocus(button);
    DispatchPending();
    log.Clear();
    ClickAt(Centre(button));
    ClickAt(Centre(button));
    EXPECT_EQ(CodesOf(Commands()), GetParam().codes) << log.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonDoubleClickTest,
    ::testing::Values(NotifyCase{"NotifyPush", BS_PUSHBUTTON | BS_NOTIFY, {BN_CLICKED, BN_DBLCLK}},
                      NotifyCase{"Radio", BS_RADIOBUTTON, {BN_CLICKED, BN_DBLCLK}},
                      NotifyCase{"AutoRadio", BS_AUTORADIOBUTTON, {BN_CLICKED, BN_CLICKED}},
                      NotifyCase{"OwnerDraw", BS_OWNERDRAW, {BN_CLICKED, BN_DBLCLK}},
                      NotifyCase{"AutoCheckBox", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}},
                      NotifyCase{"NotifyAutoCheckBox", BS_AUTOCHECKBOX | BS_NOTIFY, {BN_CLICKED, BN_DBLCLK}}),
    RowName());

// What WM_DRAWITEM carried, copied while the message was being handled.
struct DrawnItem {
    WPARAM wParam = 0;
    DRAWITEMSTRUCT item{};
    DWORD contextType = 0;
};

// An owner-drawn button draws nothing itself: its parent gets WM_DRAWITEM for the whole button when it paints, for
// the selection when it is pushed or released and for the focus when that comes or goes.
TEST_F(ButtonTest, OwnerDrawAsksTheParentWithWhatChanged)
{
    std::vector<DrawnItem> drawn;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (hwnd != parent || message != WM_DRAWITEM) {
            return std::nullopt;
        }
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        drawn.push_back(DrawnItem{wParam, *item, GetObjectType(item->hDC)});
        FillRect(item->hDC, &item->rcItem, red);
        return TRUE;
    });
    HWND button = CreateButton("Owner", BS_OWNERDRAW);
    ASSERT_FALSE(drawn.empty());
    const DrawnItem& first = drawn.front();
    EXPECT_EQ(first.wParam, static_cast<WPARAM>(kButtonId));
    EXPECT_EQ(first.item.CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(first.item.CtlID, static_cast<UINT>(kButtonId));
    EXPECT_EQ(first.item.itemID, 0u);
    EXPECT_EQ(first.item.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(first.item.itemState, 0u);
    EXPECT_EQ(first.item.hwndItem, button);
    EXPECT_EQ(first.contextType, static_cast<DWORD>(OBJ_DC));
    const RECT client{0, 0, kWidth, kHeight};
    EXPECT_TRUE(EqualRect(&first.item.rcItem, &client));
    EXPECT_EQ(first.item.itemData, 0u);
    EXPECT_EQ(PixelAt(button, 0, 0), RGB(255, 0, 0)) << "no bevel over what the parent drew";
    EXPECT_EQ(PixelAt(button, kWidth / 2, kHeight / 2), RGB(255, 0, 0)) << "and no caption";

    struct Step {
        UINT action;
        UINT state;
    };
    auto last = [&]() { return Step{drawn.back().item.itemAction, drawn.back().item.itemState}; };
    drawn.clear();
    SetFocus(button);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(last().action, static_cast<UINT>(ODA_FOCUS));
    EXPECT_EQ(last().state, static_cast<UINT>(ODS_FOCUS));
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(last().action, static_cast<UINT>(ODA_SELECT));
    EXPECT_EQ(last().state, static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(last().action, static_cast<UINT>(ODA_SELECT));
    EXPECT_EQ(last().state, static_cast<UINT>(ODS_FOCUS));
    SetFocus(parent);
    EXPECT_EQ(last().action, static_cast<UINT>(ODA_FOCUS));
    EXPECT_EQ(last().state, 0u);
    EnableWindow(button, FALSE);
    DispatchPending();
    EXPECT_EQ(last().action, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(last().state, static_cast<UINT>(ODS_DISABLED));
    log.SetHandler(nullptr);
    DestroyWindow(button);
    DeleteObject(red);
}

} // namespace
} // namespace thinwin::test
