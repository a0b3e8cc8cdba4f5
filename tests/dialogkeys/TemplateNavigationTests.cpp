// The dialog keyboard inside real dialogs made from templates: the modal loop's keys, WM_NEXTDLGCTL through
// DefDlgProc, DM_SETDEFID, and a DS_CONTROL page whose controls join the dialog's order.
#include "CheckedInput.h"
#include "DialogKeysTest.h"
#include "HeadlessWindowTest.h"
#include "IdleSteps.h"
#include "RowName.h"
#include "TemplateBuilder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace thinwin::test {

namespace {

constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kStaticAtom = 0x0082;

constexpr int kLabel = 10;
constexpr int kBold = 20;
constexpr int kRed = 30;
constexpr int kGreen = 31;
constexpr int kPageOne = 70;
constexpr int kPageTwo = 71;

// What the dialog procedure heard, for the test that made the dialog.
struct Heard {
    std::vector<int> clicks;
    int nextControlMessages = 0;
    bool endOnOkOrCancel = false;
};

Heard* g_heard = nullptr;

INT_PTR CALLBACK RecordingDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    if (!g_heard) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_NEXTDLGCTL: ++g_heard->nextControlMessages; return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            g_heard->clicks.push_back(LOWORD(wParam));
        }
        if (g_heard->endOnOkOrCancel && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            EndDialog(hwnd, LOWORD(wParam));
        }
        return TRUE;
    default: return FALSE;
    }
}

ItemSpec ItemOf(WORD atom, const wchar_t* text, DWORD style, short y, int id)
{
    return ItemSpec(atom, std::wstring(text), WS_CHILD | WS_VISIBLE | style, 5, y, 60, 12, static_cast<DWORD>(id));
}

// A label, a check box, a radio group, and OK (the default) with Cancel.
TemplateBuilder OptionsTemplate(DWORD style)
{
    TemplateBuilder options(TemplateBuilder::Form::Standard, style, 10, 10, 160, 140);
    options.Title(std::wstring(L"Options"));
    options.Item(ItemOf(kStaticAtom, L"&Colour:", WS_GROUP | SS_LEFT, 5, kLabel));
    options.Item(ItemOf(kButtonAtom, L"&Bold", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 20, kBold));
    options.Item(ItemOf(kButtonAtom, L"&Red", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 35, kRed));
    options.Item(ItemOf(kButtonAtom, L"&Green", BS_AUTORADIOBUTTON, 50, kGreen));
    options.Item(ItemOf(kButtonAtom, L"OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 65, IDOK));
    options.Item(ItemOf(kButtonAtom, L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, 80, IDCANCEL));
    return options;
}

int FocusId()
{
    return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0;
}

bool LooksDefault(HWND button)
{
    return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class TemplateNavigationTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        g_heard = &heard;
    }

    void TearDown() override
    {
        CloseWindows();
        g_heard = nullptr;
        HeadlessWindowTest::TearDown();
    }

    // A modeless dialog of the options, with a DS_CONTROL page of two buttons made inside it after its controls.
    HWND OpenWithPage()
    {
        TemplateBuilder options = OptionsTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE);
        dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), options.Get(), nullptr, RecordingDialogProc, 0);
        EXPECT_NE(dialog, nullptr);
        Track(dialog);
        TemplateBuilder pageTemplate(TemplateBuilder::Form::Standard, WS_CHILD | WS_VISIBLE | DS_CONTROL, 80, 5, 70,
                                     40);
        pageTemplate.Item(ItemOf(kButtonAtom, L"Page &one", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 5, kPageOne));
        pageTemplate.Item(ItemOf(kButtonAtom, L"Page &two", WS_TABSTOP | BS_PUSHBUTTON, 20, kPageTwo));
        page =
            CreateDialogIndirectParamW(GetModuleHandleW(nullptr), pageTemplate.Get(), dialog, RecordingDialogProc, 0);
        EXPECT_NE(page, nullptr);
        RunDialogLoop();
        heard = Heard{};
        return dialog;
    }

    HWND Control(int id) const
    {
        const HWND inDialog = GetDlgItem(dialog, id);
        return inDialog ? inDialog : GetDlgItem(page, id);
    }

    Heard heard;
    HWND dialog = nullptr;
    HWND page = nullptr;
};

// The modal loop offers its messages to IsDialogMessage: Tab, an arrow into the radio group, Shift+Tab, a mnemonic
// and Enter, the default push button's frame moving along.
TEST_F(TemplateNavigationTest, AModalDialogTakesItsKeys)
{
    heard.endOnOkOrCancel = true;
    std::vector<int> focus;
    std::vector<bool> cancelLooksDefault;
    const auto note = [&] {
        focus.push_back(FocusId());
        cancelLooksDefault.push_back(LooksDefault(GetDlgItem(GetParent(GetFocus()), IDCANCEL)));
    };
    std::vector<std::function<void()>> steps;
    for (const Stroke stroke : {Stroke{VK_TAB}, Stroke{VK_DOWN}, Stroke{VK_TAB}, Stroke{VK_TAB},
                                Stroke{VK_TAB, VK_SHIFT}, Stroke{'B', VK_MENU}, Stroke{VK_RETURN}}) {
        steps.emplace_back([&note, stroke] {
            note();
            Tap(stroke);
        });
    }
    IdleSteps idle(std::move(steps));
    TemplateBuilder options = OptionsTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), options.Get(), nullptr, RecordingDialogProc, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(idle.StepsRun(), 7u);
    EXPECT_EQ(focus, (std::vector<int>{kBold, kRed, kGreen, IDOK, IDCANCEL, IDOK, kBold}));
    EXPECT_EQ(cancelLooksDefault, (std::vector<bool>{false, false, false, false, true, false, false}));
    EXPECT_EQ(heard.clicks, (std::vector<int>{kGreen, kBold, IDOK}));
}

// Tab reaches DefDlgProc as WM_NEXTDLGCTL, and goes through the page's controls as the dialog's own.
TEST_F(TemplateNavigationTest, TabWalksIntoAPageThroughWmNextDlgCtl)
{
    ASSERT_NE(OpenWithPage(), nullptr);
    std::vector<int> focus;
    SetFocus(Control(IDCANCEL));
    for (int n = 0; n < 4; ++n) {
        Tap(Stroke{VK_TAB});
        RunDialogLoop();
        focus.push_back(FocusId());
    }
    EXPECT_EQ(focus, (std::vector<int>{kPageOne, kPageTwo, kBold, kRed}));
    EXPECT_EQ(heard.nextControlMessages, 4);
    // A mnemonic inside the page clicks its button, which tells the page it sits on.
    Tap(Stroke{'T', VK_MENU});
    RunDialogLoop();
    EXPECT_EQ(FocusId(), kPageTwo);
    EXPECT_EQ(heard.clicks, std::vector<int>{kPageTwo});
}

struct NextControlRow {
    const char* name;
    int from;
    int target; // 0: wParam says the direction
    WPARAM previous;
    int focus;
    int looksDefault; // the one push button that looks default afterwards
};

void PrintTo(const NextControlRow& row, std::ostream* os)
{
    *os << row.name;
}

class NextControl : public TemplateNavigationTest, public ::testing::WithParamInterface<NextControlRow> {};

TEST_P(NextControl, MovesTheFocusAndTheFrame)
{
    const NextControlRow& row = GetParam();
    ASSERT_NE(OpenWithPage(), nullptr);
    SetFocus(Control(row.from));
    if (row.target) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(row.target)), TRUE);
    } else {
        SendMessageW(dialog, WM_NEXTDLGCTL, row.previous, FALSE);
    }
    EXPECT_EQ(FocusId(), row.focus);
    for (const int id : {IDOK, IDCANCEL, kPageOne, kPageTwo}) {
        EXPECT_EQ(LooksDefault(Control(id)), id == row.looksDefault) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WmNextDlgCtl, NextControl,
    ::testing::Values(NextControlRow{"Next", kBold, 0, FALSE, kRed, IDOK},
                      NextControlRow{"PreviousWrapsIntoThePage", kBold, 0, TRUE, kPageTwo, kPageTwo},
                      NextControlRow{"NextLeavesThePage", kPageTwo, 0, FALSE, kBold, IDOK},
                      NextControlRow{"AGivenButtonTakesTheFrame", kBold, IDCANCEL, 0, IDCANCEL, IDCANCEL},
                      NextControlRow{"TheFrameComesBack", IDCANCEL, kRed, 0, kRed, IDOK}),
    RowName{});

// DM_SETDEFID names the button Enter clicks and the one that looks default while no push button has the focus.
TEST_F(TemplateNavigationTest, EnterFollowsDmSetDefId)
{
    ASSERT_NE(OpenWithPage(), nullptr);
    SendMessageW(dialog, DM_SETDEFID, IDCANCEL, 0);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(kBold)), TRUE);
    EXPECT_TRUE(LooksDefault(Control(IDCANCEL)));
    EXPECT_FALSE(LooksDefault(Control(IDOK)));
    Tap(Stroke{VK_RETURN});
    RunDialogLoop();
    EXPECT_EQ(heard.clicks, std::vector<int>{IDCANCEL});
}

} // namespace

} // namespace thinwin::test
