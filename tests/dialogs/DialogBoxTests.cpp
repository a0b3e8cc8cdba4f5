// DialogBoxTests: the modal dialog box: its owner disabled while it runs, WM_ENTERIDLE while its queue is empty,
// EndDialog's value returned, a quit message handed back, and the owner active again after it.
#include "DialogTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"

#include <gtest/gtest.h>

namespace thinwin::test {
namespace {

constexpr WORD kButton = 0x0080;

class DialogBoxTest : public DialogTest {
protected:
    INT_PTR Run(TemplateBuilder& builder, HWND parent, LPARAM param = 0)
    {
        return DialogBoxIndirectParamW(GetModuleHandleA(nullptr), builder.Get(), parent, DialogProc, param);
    }

    HWND DialogOfTheRun() const
    {
        const auto init = Seen({WM_INITDIALOG});
        return init.empty() ? nullptr : init.front().hwnd;
    }
};

// Shown though the template lacks WS_VISIBLE, modal on the top-level window of the window given, and gone when
// it returns EndDialog's value.
TEST_F(DialogBoxTest, RunsModalOnTheTopLevelOwnerUntilEndDialog)
{
    const HWND owner = OpenOwner();
    const HWND childOfOwner = CreateWindowExA(0, "BUTTON", "inside", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, owner,
                                              nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(childOfOwner, nullptr);
    TemplateBuilder builder(TemplateBuilder::Form::Extended, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 100, 50);
    builder.Item({kButton, std::wstring(L"OK"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 40, 14, IDOK});
    bool ownerEnabledAtInit = false;
    SetAnswer([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            ownerEnabledAtInit = IsWindowEnabled(owner) != FALSE;
            return TRUE;
        }
        return std::nullopt;
    });
    bool ownerEnabledDuring = true;
    bool visibleDuring = false;
    HWND ownerOfDialog = nullptr;
    HWND focusDuring = nullptr;
    HWND okButton = nullptr;
    INT_PTR result = 0;
    {
        IdleSteps steps({[&] {
            const HWND dialog = DialogOfTheRun();
            ownerEnabledDuring = IsWindowEnabled(owner) != FALSE;
            visibleDuring = IsWindowVisible(dialog) != FALSE;
            ownerOfDialog = GetWindow(dialog, GW_OWNER);
            focusDuring = GetFocus();
            okButton = GetDlgItem(dialog, IDOK);
            EndDialog(dialog, 42);
        }});
        result = Run(builder, childOfOwner, 7);
    }
    const HWND dialog = DialogOfTheRun();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(ownerEnabledAtInit);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(visibleDuring);
    EXPECT_EQ(ownerOfDialog, owner);
    EXPECT_NE(okButton, nullptr);
    EXPECT_EQ(focusDuring, okButton);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// The first edit takes the focus with its whole text selected, as the dialog manager gives an edit the focus,
// both when the dialog is shown at creation and when the modal loop shows it.
TEST_F(DialogBoxTest, TheFirstEditTakesTheFocusWithItsTextSelected)
{
    constexpr WORD kEdit = 0x0081;
    constexpr DWORD kEditId = 30;
    const HWND owner = OpenOwner();
    for (const DWORD visible : {DWORD{0}, DWORD{WS_VISIBLE}}) {
        SCOPED_TRACE(visible ? "shown at creation" : "shown by the modal loop");
        TemplateBuilder builder(TemplateBuilder::Form::Extended, WS_POPUP | WS_CAPTION | visible, 10, 10, 100, 50);
        builder
            .Item(
                {kEdit, std::wstring(L"hello"), WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 4, 4, 60, 12, kEditId})
            .Item({kButton, std::wstring(L"OK"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 20, 40, 14, IDOK});
        ClearSeen();
        HWND focus = nullptr;
        HWND edit = nullptr;
        DWORD start = 1;
        DWORD end = 0;
        {
            IdleSteps steps({[&] {
                const HWND dialog = DialogOfTheRun();
                focus = GetFocus();
                edit = GetDlgItem(dialog, static_cast<int>(kEditId));
                SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                EndDialog(dialog, IDOK);
            }});
            EXPECT_EQ(Run(builder, owner), IDOK);
        }
        EXPECT_NE(edit, nullptr);
        EXPECT_EQ(focus, edit);
        EXPECT_EQ(start, 0U);
        EXPECT_EQ(end, 5U);
    }
}

// The owner hears WM_ENTERIDLE, with MSGF_DIALOGBOX and the dialog, each time the dialog's queue runs empty; it may
// end the dialog there.
TEST_F(DialogBoxTest, TellsTheOwnerWhenIdleUnlessNoIdleMessage)
{
    const HWND owner = OpenOwner();
    HWND idleDialog = nullptr;
    WPARAM idleKind = 0xFFFF;
    SetOwnerAnswer([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_ENTERIDLE) {
            idleKind = wParam;
            idleDialog = reinterpret_cast<HWND>(lParam);
            EndDialog(idleDialog, 9);
            return 0;
        }
        return std::nullopt;
    });
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    EXPECT_EQ(Run(builder, owner), 9);
    EXPECT_EQ(idleKind, static_cast<WPARAM>(MSGF_DIALOGBOX));
    EXPECT_EQ(idleDialog, DialogOfTheRun());

    ClearSeen();
    idleDialog = nullptr;
    TemplateBuilder quiet(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | DS_NOIDLEMSG, 0, 0, 80, 40);
    INT_PTR result = 0;
    {
        IdleSteps steps({[&] { EndDialog(DialogOfTheRun(), 10); }});
        result = Run(quiet, owner);
    }
    EXPECT_EQ(result, 10);
    EXPECT_EQ(idleDialog, nullptr);
}

// The program's quit message ends the dialog and is posted again for the program's own loop.
TEST_F(DialogBoxTest, AQuitMessageEndsTheDialogAndIsPostedAgain)
{
    const HWND owner = OpenOwner();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    INT_PTR result = -5;
    {
        IdleSteps steps({[&] { PostQuitMessage(3); }});
        result = Run(builder, owner);
    }
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(IsWindow(DialogOfTheRun()));
    EXPECT_TRUE(IsWindowEnabled(owner));
    int exitCode = 0;
    EXPECT_TRUE(TakeQuit(&exitCode));
    EXPECT_EQ(exitCode, 3);
}

// EndDialog while the dialog starts ends it before it ever shows or waits.
TEST_F(DialogBoxTest, EndDialogAtInitDialogReturnsAtOnce)
{
    const HWND owner = OpenOwner();
    bool shown = false;
    SetAnswer([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if (message == WM_INITDIALOG) {
            EndDialog(hwnd, 77);
            return TRUE;
        }
        if (message == WM_SHOWWINDOW && wParam) {
            shown = true;
        }
        return std::nullopt;
    });
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    IdleSteps noWaiting({});
    EXPECT_EQ(Run(builder, owner), 77);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The loop shows the dialog once; a dialog its program hides while it runs stays hidden.
TEST_F(DialogBoxTest, ADialogHiddenWhileItRunsStaysHidden)
{
    const HWND owner = OpenOwner();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    bool visibleAfterHiding = true;
    INT_PTR result = 0;
    {
        IdleSteps steps({[&] {
                             const HWND dialog = DialogOfTheRun();
                             ShowWindow(dialog, SW_HIDE);
                             PostMessageA(dialog, WM_NULL, 0, 0);
                         },
                         [&] {
                             const HWND dialog = DialogOfTheRun();
                             visibleAfterHiding = IsWindowVisible(dialog) != FALSE;
                             EndDialog(dialog, 4);
                         }});
        result = Run(builder, owner);
    }
    EXPECT_EQ(result, 4);
    EXPECT_FALSE(visibleAfterHiding);
}

// A dialog box without an owner runs all the same, and a bad owner handle fails as a bad template does.
TEST_F(DialogBoxTest, RunsWithoutAnOwnerAndFailsForABadOne)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    INT_PTR result = 0;
    {
        IdleSteps steps({[&] { EndDialog(DialogOfTheRun(), 5); }});
        result = Run(builder, nullptr);
    }
    EXPECT_EQ(result, 5);
    const HWND gone = OpenOwner();
    DestroyWindow(gone);
    SetLastError(0);
    EXPECT_EQ(Run(builder, gone), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// A modeless dialog keeps its owner enabled and lives until destroyed; EndDialog only hides it.
TEST_F(DialogBoxTest, AModelessDialogLeavesItsOwnerEnabled)
{
    const HWND owner = OpenOwner();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 80, 40);
    const HWND dialog = Create(builder, owner);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
    EXPECT_TRUE(EndDialog(dialog, 1));
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowVisible(dialog));
}

} // namespace
} // namespace thinwin::test
