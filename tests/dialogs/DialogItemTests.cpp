// DialogItemTests: the calls that reach a control by its identifier: text, numbers, check states, messages.
#include "DialogTest.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

// Exercises the Win32 calls that address a control through its dialog and identifier rather than
// its window handle. Before each test the fixture builds a new dialog with a static text (10),
// four radio buttons (20 to 23) and a check box (30), so no test depends on what another left
// behind. Most checks write through one call and read back through its counterpart, so a failure
// can lie on either side. Identifier 999 matches no control and drives the failure results.
constexpr WORD kButton = 0x0080;
constexpr WORD kStatic = 0x0082;
constexpr int kText = 10;

class DialogItemTest : public DialogTest {
protected:
    // The base fixture is set up first, since Create comes after it. A fatal assertion here keeps
    // the test body from running, so tests can use m_dialog without checking it.
    void SetUp() override
    {
        DialogTest::SetUp();
        TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 120, 80);
        builder.Item({kStatic, std::wstring(L"start"), WS_CHILD | WS_VISIBLE, 4, 4, 100, 10, kText});
        for (int i = 0; i < 4; ++i) {
            // Tops are 16, 28, 40 and 52: with a height of 10, the buttons stay 2 dialog units
            // apart.
            const auto top = static_cast<short>(16 + 12 * i);
            builder.Item({kButton, std::wstring(L"radio"), WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 4, top, 60, 10,
                          static_cast<DWORD>(20 + i)});
        }
        builder.Item({kButton, std::wstring(L"check"), WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 70, 16, 40, 10, 30});
        m_dialog = Create(builder);
        ASSERT_NE(m_dialog, nullptr);
    }

    HWND m_dialog = nullptr;
};

// The expected value is unsigned because GetDlgItemInt returns a UINT even for signed reads, so
// -17 is compared as 4294967279.
struct IntCase {
    const wchar_t* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
};

TEST_F(DialogItemTest, GetDlgItemIntReadsADecimalNumberAndSaysWhetherItCould)
{
    // Spaces around a number are accepted, but trailing letters reject the whole text. Each limit
    // is paired with the number just past it, which must give 0 and FALSE rather than wrap.
    const IntCase cases[] = {
        {L"123", FALSE, 123, TRUE},
        {L"   42", TRUE, 42, TRUE},
        {L"42  ", TRUE, 42, TRUE},
        {L"-17", TRUE, static_cast<UINT>(-17), TRUE},
        {L"-17", FALSE, 0, FALSE},
        {L"12abc", TRUE, 0, FALSE},
        {L"", TRUE, 0, FALSE},
        {L"   ", FALSE, 0, FALSE},
        {L"-", TRUE, 0, FALSE},
        {L"2147483647", TRUE, 2147483647U, TRUE},
        {L"2147483648", TRUE, 0, FALSE},
        {L"-2147483648", TRUE, 0x80000000U, TRUE},
        {L"-2147483649", TRUE, 0, FALSE},
        {L"4294967295", FALSE, 4294967295U, TRUE},
        {L"4294967296", FALSE, 0, FALSE},
        {L"99999999999999999999", FALSE, 0, FALSE},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)) + (c.isSigned ? " signed" : " unsigned"));
        ASSERT_TRUE(SetDlgItemTextW(m_dialog, kText, c.text));
        // Neither TRUE nor FALSE, so a call that never writes the flag fails the comparison.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(m_dialog, kText, &translated, c.isSigned), c.value);
        EXPECT_EQ(translated, c.translated);
        // The flag pointer is optional, and omitting it must not change the value.
        EXPECT_EQ(GetDlgItemInt(m_dialog, kText, nullptr, c.isSigned), c.value);
    }
    // Starts as TRUE so that the call has to clear it.
    BOOL translated = TRUE;
    EXPECT_EQ(GetDlgItemInt(m_dialog, 999, &translated, TRUE), 0U);
    EXPECT_FALSE(translated);
}

TEST_F(DialogItemTest, SetDlgItemIntWritesSignedOrUnsigned)
{
    char text[32] = {};
    ASSERT_TRUE(SetDlgItemInt(m_dialog, kText, static_cast<UINT>(-5), TRUE));
    GetDlgItemTextA(m_dialog, kText, text, sizeof text);
    EXPECT_STREQ(text, "-5");
    // The same bits as before, 0xFFFFFFFB; only the last argument decides between "-5" and
    // "4294967291".
    ASSERT_TRUE(SetDlgItemInt(m_dialog, kText, static_cast<UINT>(-5), FALSE));
    GetDlgItemTextA(m_dialog, kText, text, sizeof text);
    EXPECT_STREQ(text, "4294967291");
    EXPECT_FALSE(SetDlgItemInt(m_dialog, 999, 1, TRUE));
}

TEST_F(DialogItemTest, TheTextCallsReachTheControlInEitherForm)
{
    ASSERT_TRUE(SetDlgItemTextW(m_dialog, kText, L"caf\u00e9 \u20ac"));
    wchar_t wide[32] = {};
    // Six characters, counting the space but not the terminating zero.
    EXPECT_EQ(GetDlgItemTextW(m_dialog, kText, wide, 32), 6U);
    EXPECT_EQ(std::wstring(wide), L"caf\u00e9 \u20ac");
    ASSERT_TRUE(SetDlgItemTextA(m_dialog, kText, "narrow text"));
    char narrow[32] = {};
    // A short buffer takes what fits and its terminating zero.
    EXPECT_EQ(GetDlgItemTextA(m_dialog, kText, narrow, 7), 6U);
    EXPECT_STREQ(narrow, "narrow");
    // No control of that identifier: nothing read, and the buffer left empty.
    char missing[8] = "stale";
    EXPECT_EQ(GetDlgItemTextA(m_dialog, 999, missing, sizeof missing), 0U);
    EXPECT_STREQ(missing, "");
    EXPECT_FALSE(SetDlgItemTextA(m_dialog, 999, "x"));
}

TEST_F(DialogItemTest, CheckRadioButtonChecksOneOfTheRangeAndLeavesTheRest)
{
    // Checked beforehand so that clearing beyond 20 to 22 would show.
    CheckDlgButton(m_dialog, 23, BST_CHECKED);
    ASSERT_TRUE(CheckRadioButton(m_dialog, 20, 22, 21));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 20), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 21), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 22), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 23), static_cast<UINT>(BST_CHECKED)) << "outside the range";
    ASSERT_TRUE(CheckRadioButton(m_dialog, 20, 22, 20));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 20), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 21), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(DialogItemTest, CheckDlgButtonSetsAndIsDlgButtonCheckedReads)
{
    // Checked comes first, so the second pass has a mark to remove.
    for (const UINT state : {BST_CHECKED, BST_UNCHECKED}) {
        EXPECT_TRUE(CheckDlgButton(m_dialog, 30, state));
        EXPECT_EQ(IsDlgButtonChecked(m_dialog, 30), state);
    }
    EXPECT_FALSE(CheckDlgButton(m_dialog, 999, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(m_dialog, 999), 0U);
}

TEST_F(DialogItemTest, SendDlgItemMessageAnswersWithTheControlsAnswer)
{
    // The length of "start", the text given in SetUp.
    EXPECT_EQ(SendDlgItemMessageA(m_dialog, kText, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(SendDlgItemMessageW(m_dialog, kText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"longer text")), TRUE);
    EXPECT_EQ(SendDlgItemMessageW(m_dialog, kText, WM_GETTEXTLENGTH, 0, 0), 11);
    EXPECT_EQ(SendDlgItemMessageA(m_dialog, 999, WM_GETTEXTLENGTH, 0, 0), 0);
}

} // namespace
} // namespace thinwin::test
