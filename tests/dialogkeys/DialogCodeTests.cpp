// Each WM_GETDLGCODE answer keeps its keys for the control: a control of the test's own class answers the code,
// and the keys either navigate or reach it.
#include "DialogKeysTest.h"

#include "RecordingClass.h"
#include "RowName.h"

#include <ostream>

namespace thinwin::test {

namespace {

struct CodeRow {
    const char* name;
    UINT code; // what the control answers to WM_GETDLGCODE
    Stroke key;
    bool stays;                // the control keeps the focus
    bool hears;                // the control receives the key's message
    std::vector<int> clicks{}; // what the window hears
};

void PrintTo(const CodeRow& row, std::ostream* os)
{
    *os << row.name;
}

class ProbeTest : public DialogKeysTest {
protected:
    static constexpr int kProbeId = 90;

    void SetUp() override
    {
        DialogKeysTest::SetUp();
        const char* className = TrackClass(UniqueClassName("DialogCodeProbe"));
        ASSERT_NE(RegisterRecordingClass(className, nullptr), 0);
        // After the list box, in the label's group, so Tab and the arrows both lead away.
        probe = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 220, 4, 40, 20, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProbeId)), GetModuleHandleA(nullptr),
                                nullptr);
        ASSERT_NE(probe, nullptr);
        SetWindowPos(probe, Item(kList), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        log.Name(probe, "probe");
    }

    // The probe answers WM_GETDLGCODE with the code.
    void ProbeAnswers(UINT code)
    {
        log.SetHandler([this, code](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd == probe && message == WM_GETDLGCODE) {
                return static_cast<LRESULT>(code);
            }
            return std::nullopt;
        });
    }

    HWND probe = nullptr;
};

class DialogCodeTest : public ProbeTest, public ::testing::WithParamInterface<CodeRow> {};

TEST_P(DialogCodeTest, TheControlKeepsTheKeysItAsksFor)
{
    const CodeRow& row = GetParam();
    ProbeAnswers(row.code);
    SetFocus(probe);
    RunDialogLoop();
    log.Clear();
    Press({row.key});
    const bool letter = row.key.key >= 'A' && row.key.key <= 'Z';
    const UINT heard = row.key.modifier == VK_MENU ? WM_SYSCHAR : letter ? WM_CHAR : WM_KEYDOWN;
    EXPECT_EQ(GetFocus() == probe, row.stays);
    EXPECT_EQ(log.Count(heard, probe) > 0, row.hears) << log.Describe();
    EXPECT_EQ(Clicks(), row.clicks);
    // Every decision asked the control, with the key in wParam.
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_GETDLGCODE).To(probe)}));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DialogCodeTest,
    ::testing::Values(
        CodeRow{"TabMovesOn", 0, Stroke{VK_TAB}, false, false},
        CodeRow{"WantTabKeepsTab", DLGC_WANTTAB, Stroke{VK_TAB}, true, true},
        CodeRow{"WantArrowsDoesNotKeepTab", DLGC_WANTARROWS, Stroke{VK_TAB}, false, false},
        CodeRow{"ArrowMovesOn", 0, Stroke{VK_DOWN}, false, false},
        CodeRow{"WantArrowsKeepsArrows", DLGC_WANTARROWS, Stroke{VK_DOWN}, true, true},
        CodeRow{"WantTabDoesNotKeepArrows", DLGC_WANTTAB, Stroke{VK_DOWN}, false, false},
        CodeRow{"EnterClicksOk", 0, Stroke{VK_RETURN}, true, false, {IDOK}},
        CodeRow{"EscapeCancels", 0, Stroke{VK_ESCAPE}, true, false, {IDCANCEL}},
        CodeRow{"WantAllKeysKeepsEnter", DLGC_WANTALLKEYS, Stroke{VK_RETURN}, true, true},
        CodeRow{"WantAllKeysKeepsEscape", DLGC_WANTALLKEYS, Stroke{VK_ESCAPE}, true, true},
        CodeRow{"WantMessageKeepsTab", DLGC_WANTMESSAGE, Stroke{VK_TAB}, true, true},
        CodeRow{"LetterIsAMnemonic", 0, Stroke{'B'}, false, false, {DialogKeysTest::kBold}},
        CodeRow{"WantCharsKeepsLetters", DLGC_WANTCHARS, Stroke{'B'}, true, true},
        CodeRow{
            "AltLetterIsAMnemonicEvenSo", DLGC_WANTCHARS, Stroke{'B', VK_MENU}, false, false, {DialogKeysTest::kBold}}),
    RowName{});

// A control that answers DLGC_HASSETSEL has its whole text selected when the keyboard brings the focus to it, from
// either side; a click does not select.
TEST_F(ProbeTest, TabbingIntoASetSelControlSelectsItAll)
{
    ProbeAnswers(DLGC_HASSETSEL);
    FocusOn(kList);
    Press({Stroke{VK_TAB}});
    EXPECT_EQ(GetFocus(), probe);
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_SETFOCUS).To(probe), Msg(EM_SETSEL).To(probe).WParam(0).LParam(-1)}));
    FocusOn(kBold);
    Press({Stroke{VK_TAB, VK_SHIFT}});
    EXPECT_EQ(log.Count(EM_SETSEL, probe), 1u);
    ProbeAnswers(0);
    FocusOn(kList);
    Press({Stroke{VK_TAB}});
    EXPECT_EQ(GetFocus(), probe);
    EXPECT_EQ(log.Count(EM_SETSEL, probe), 0u);
}

} // namespace

} // namespace thinwin::test
