// MessageBoxTests: the modal box: owner disabled while it shows, its caption and text, its keys, its answer.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

// Follows message boxes from opening to answer: what they show, what happens to the owner
// meanwhile and what is restored afterwards. The calls block, so each test sets up IdleSteps
// first, and its steps look at the box and press keys from inside the box's own loop. Locals carry
// what was seen out to the checks, which run after the box is gone and could no longer ask it.
// Their starting values are mostly ones that would fail, so a step that did not run shows up.
constexpr int kTextId = 0xFFFF;

struct Seen {
    HWND box = nullptr;
    bool ownerEnabled = true;
    std::string caption;
    std::string text;
    RECT boxRect{};
};

// Copies everything the checks need while the box is open, since its handle is dead once it
// closes. When no box has that caption, the handle stays null and the strings stay empty, but the
// owner's state is still read.
Seen LookAtTheBox(const char* caption, HWND owner)
{
    Seen seen;
    seen.box = FindWindowA("#32770", caption);
    // Compares with FALSE because the call returns a BOOL, any nonzero value of which means
    // enabled.
    seen.ownerEnabled = IsWindowEnabled(owner) != FALSE;
    if (seen.box) {
        char buffer[256] = {};
        GetWindowTextA(seen.box, buffer, sizeof(buffer));
        seen.caption = buffer;
        GetWindowTextA(GetDlgItem(seen.box, kTextId), buffer, sizeof(buffer));
        seen.text = buffer;
        GetWindowRect(seen.box, &seen.boxRect);
    }
    return seen;
}

class MessageBoxTest : public ::testing::TestWithParam<WORD> {
protected:
    MessageLog log;
    MenuWindow owner;
};

TEST_P(MessageBoxTest, IsModalOnItsOwnerAndAnswersOkToItsKey)
{
    // Two carriage returns in a row make an empty middle line; the text must read back with both
    // of them unchanged.
    const char* text = "First line\r\rThird line";
    Seen seen;
    const WORD key = GetParam();
    int answer = 0;
    {
        IdleSteps steps({[&] {
            seen = LookAtTheBox("About ...", owner.Handle());
            input::Tap(key);
        }});
        answer = MessageBoxA(owner.Handle(), text, "About ...", MB_OK);
    }
    EXPECT_EQ(answer, IDOK);
    // Stops here if no box was found, as the checks that follow would only look at default values.
    ASSERT_NE(seen.box, nullptr);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_EQ(seen.caption, "About ...");
    EXPECT_EQ(seen.text, text);
    EXPECT_FALSE(IsWindow(seen.box));
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetActiveWindow(), owner.Handle());

    // Centred on the screen, whatever its owner's place.
    EXPECT_NEAR((seen.boxRect.left + seen.boxRect.right) / 2.0, GetSystemMetrics(SM_CXSCREEN) / 2.0, 1);
    // The division by 2.0 keeps halves, and the tolerance of 1 allows for a box whose size is odd
    // on a screen whose size is even: its middle cannot fall exactly on the screen's.
    EXPECT_NEAR((seen.boxRect.top + seen.boxRect.bottom) / 2.0, GetSystemMetrics(SM_CYSCREEN) / 2.0, 1);
}

// Escape is among the keys that answer OK, because a box with a lone OK button has no Cancel to
// give.
INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxTest, ::testing::Values(VK_RETURN, VK_ESCAPE, VK_SPACE),
                         [](const ::testing::TestParamInfo<WORD>& param) {
                             return param.param == VK_RETURN   ? std::string("Enter")
                                    : param.param == VK_ESCAPE ? std::string("Escape")
                                                               : std::string("Space");
                         });

enum class InnerOwner { Main, OuterBox };

struct NestedCase {
    const char* name;
    InnerOwner innerOwner;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages, where it
// would otherwise print the struct's raw bytes.
void PrintTo(const NestedCase& c, std::ostream* os)
{
    *os << c.name;
}

class NestedMessageBoxTest : public ::testing::TestWithParam<NestedCase> {
protected:
    MessageLog log;
    MenuWindow owner;
};

// A box opened while another is open, owned by the same disabled window or by the outer box: once it closes, the
// outer box is active again with the focus on its OK button, as a dialog keeps it, so its keys still answer it;
// the owner stays disabled until the outer box closes.
TEST_P(NestedMessageBoxTest, TheOuterBoxHasTheFocusBackAndAnswersItsKeys)
{
    HWND outer = nullptr;
    HWND outerOk = nullptr;
    HWND focusAfterInner = nullptr;
    HWND activeAfterInner = nullptr;
    bool ownerEnabledAfterInner = true;
    int innerAnswer = 0;
    int outerAnswer = 0;
    std::size_t stepsRun = 0;
    {
        // This step opens the inner box and so does not return until that box closes. The second
        // step runs in the inner box's loop and closes it with Enter; only then is innerAnswer
        // set, and the third step runs back in the outer box's loop.
        IdleSteps steps({[&] {
                             outer = FindWindowA("#32770", "Outer");
                             outerOk = GetDlgItem(outer, IDOK);
                             // Read when the step runs, as the outer box does not exist before.
                             const HWND innerOwner = GetParam().innerOwner == InnerOwner::Main ? owner.Handle() : outer;
                             innerAnswer = MessageBoxA(innerOwner, "inner", "Inner", MB_OK);
                         },
                         [] { input::Tap(VK_RETURN); },
                         [&] {
                             focusAfterInner = GetFocus();
                             activeAfterInner = GetActiveWindow();
                             ownerEnabledAfterInner = IsWindowEnabled(owner.Handle()) != FALSE;
                             input::Tap(VK_RETURN);
                         },
                         // Reached only when Enter could not close the outer box: close it another way.
                         [&] { PostMessageA(outer, WM_CLOSE, 0, 0); }});
        outerAnswer = MessageBoxA(owner.Handle(), "outer", "Outer", MB_OK);
        stepsRun = steps.StepsRun();
    }
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(innerAnswer, IDOK);
    EXPECT_EQ(outerAnswer, IDOK);
    EXPECT_EQ(activeAfterInner, outer);
    ASSERT_NE(outerOk, nullptr);
    EXPECT_EQ(focusAfterInner, outerOk);
    EXPECT_FALSE(ownerEnabledAfterInner);
    // Three steps mean that the third one's Enter closed the outer box; a fourth would be the
    // WM_CLOSE, which also answers OK, so the answer alone could not tell the two apart.
    EXPECT_EQ(stepsRun, 3u) << "Enter did not close the outer box";
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetActiveWindow(), owner.Handle());
}

INSTANTIATE_TEST_SUITE_P(Owners, NestedMessageBoxTest,
                         ::testing::Values(NestedCase{"InnerOwnedByTheMainWindow", InnerOwner::Main},
                                           NestedCase{"InnerOwnedByTheOuterBox", InnerOwner::OuterBox}),
                         [](const ::testing::TestParamInfo<NestedCase>& param) {
                             return std::string(param.param.name);
                         });

// An owner that destroys itself while the box waits takes the box with it; the box's loop ends there, with no
// answer, rather than waiting for keys that no window is left to take.
TEST(MessageBoxOwnerTest, TheBoxEndsWhenItsOwnerIsDestroyedWhileItWaits)
{
    MessageLog log;
    MenuWindow owner;
    HWND box = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // A dialog sends its owner WM_ENTERIDLE when its queue runs empty, with its own handle in
        // lParam. That is the moment the box begins to wait, and the handle is kept to check later
        // that the box went too.
        if (hwnd == owner.Handle() && message == WM_ENTERIDLE) {
            box = reinterpret_cast<HWND>(lParam);
            DestroyWindow(hwnd);
        }
        return std::nullopt;
    });
    bool waited = false;
    // Not 0, which is the expected answer, so the check shows that the call's result was stored.
    int answer = -1;
    {
        // Not meant to run. If the box waits after all, the quit message ends its loop, so that
        // the test fails instead of hanging.
        IdleSteps steps({[&] {
            waited = true;
            PostQuitMessage(0);
        }});
        answer = MessageBoxA(owner.Handle(), "text", "Orphan", MB_OK);
    }
    // The handler refers to this test's locals and has to go before they do; the log outlives the
    // others, being declared first.
    log.SetHandler(nullptr);
    TakeQuit();
    EXPECT_FALSE(waited) << "the box waited after its owner was destroyed";
    EXPECT_EQ(answer, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_FALSE(IsWindow(owner.Handle()));
}

TEST(MessageBoxLayoutTest, CarriageReturnsMakeLines)
{
    MessageLog log;
    MenuWindow owner;
    RECT oneLine{};
    RECT threeLines{};
    {
        // One list serves both boxes: the first step closes "one", which lets the second call open
        // "three" for the second step.
        IdleSteps steps({[&] {
                             GetWindowRect(FindWindowA("#32770", "one"), &oneLine);
                             input::Tap(VK_RETURN);
                         },
                         [&] {
                             GetWindowRect(FindWindowA("#32770", "three"), &threeLines);
                             input::Tap(VK_RETURN);
                         }});
        MessageBoxA(owner.Handle(), "text", "one", MB_OK);
        MessageBoxA(owner.Handle(), "text\rtext\rtext", "three", MB_OK);
    }
    // The boxes differ by two lines, so half the difference in height is one line: 26 pixels more
    // would make 13 a line. The bounds leave room for different fonts.
    const int lineHeight = ((threeLines.bottom - threeLines.top) - (oneLine.bottom - oneLine.top)) / 2;
    EXPECT_GT(lineHeight, 10);
    EXPECT_LT(lineHeight, 20);
}

} // namespace
} // namespace thinwin::test
