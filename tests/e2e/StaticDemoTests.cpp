// StaticDemoTests: the demonstration driven by the mouse and keyboard: the seven buttons seen in the pixels and
// in the style words, the beeps, the About box, and the brushes a long run leaves.
#include "ProgramDriver.h"

#include "GdiObjectCheck.h"
#include "demo/DemoState.h"
#include "demo/RandomColor.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"
#include "util/MainMenu.h"

#include <thinwin/beeps.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace thinwin::e2e {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// These bits add up to 0x50000101: child and visible give 0x50000000, SS_NOTIFY 0x100 and
// SS_CENTER 1. The centre row of the alignment test spells out the same word.
constexpr DWORD kAsCreated = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER;

enum class Alignment { Left, Centre, Right };

std::string Hex(DWORD value)
{
    char text[16] = {};
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

DWORD Style()
{
    return static_cast<DWORD>(GetWindowLongA(StaticControl(), GWL_STYLE));
}

DWORD ExStyle()
{
    return static_cast<DWORD>(GetWindowLongA(StaticControl(), GWL_EXSTYLE));
}

// Compares both words whole, so a stray bit left behind by a button fails as surely as a missing
// one.
void CheckStyle(DWORD style, DWORD exStyle, int exitCode)
{
    Check(Style() == style, exitCode, "the style word is " + Hex(Style()) + ", not " + Hex(style));
    Check(ExStyle() == exStyle, exitCode, "the extended style is " + Hex(ExStyle()) + ", not " + Hex(exStyle));
}

// Where the text's ink lies inside the control shows the alignment: against one side, or as far from both.
void CheckAlignment(Alignment alignment, int exitCode)
{
    const RECT client = StaticClient();
    const Ink ink = InkOf(BackColor, TextColor);
    // Has to come before the gaps are judged. With no ink the span is inside out, both gaps equal
    // the full client width, and the centred case would pass on an empty control.
    Check(ink.left <= ink.right, exitCode, "the static control shows no text");
    const int leftGap = ink.left - client.left;
    // The client's right is one past its last column while the ink's right is a column with ink,
    // hence the 1: in a client from 10 to 160, ink ending in column 159 has a gap of 0.
    const int rightGap = client.right - 1 - ink.right;
    const std::string gaps = " (gaps " + std::to_string(leftGap) + " and " + std::to_string(rightGap) + ")";
    switch (alignment) {
    // The far gap is checked too, since text that filled the whole width would otherwise count as
    // left and right alike.
    case Alignment::Left: Check(leftGap <= 3 && rightGap > 20, exitCode, "the text is not left" + gaps); break;
    case Alignment::Right: Check(rightGap <= 3 && leftGap > 20, exitCode, "the text is not right" + gaps); break;
    case Alignment::Centre:
        // The bold system font leaves "Static Control+" only about 20 pixels each side in the 150-pixel control.
        Check(std::abs(leftGap - rightGap) <= 2 && leftGap > 5, exitCode, "the text is not centred" + gaps);
        break;
    }
}

// The outer rectangle of the control, and the colour of its left and right edges half-way down.
void CheckFrame(COLORREF left, COLORREF right, int clientWidth, int clientHeight, int exitCode)
{
    const RECT outer = StaticOuter();
    // The outer size must stay 150 by 35 whatever the style: a border or edge takes its pixels
    // from the client area, as the client size check below shows.
    Check(outer.left == 10 && outer.top == 10 && outer.right - outer.left == 150 && outer.bottom - outer.top == 35,
          exitCode, "the static control moved or changed its outer size");
    const int middle = (outer.top + outer.bottom) / 2;
    Check(ClientPixel(POINT{outer.left, middle}) == left, exitCode,
          "the control's left edge shows " + Hex(ClientPixel(POINT{outer.left, middle})) + ", not " + Hex(left));
    // The last column inside the rectangle is right - 1, so 159 for a control from 10 to 160.
    Check(ClientPixel(POINT{outer.right - 1, middle}) == right, exitCode,
          "the control's right edge shows " + Hex(ClientPixel(POINT{outer.right - 1, middle})) + ", not " + Hex(right));
    RECT client{};
    GetClientRect(StaticControl(), &client);
    // A frame one pixel thick on each side turns a client of 150 by 35 into 148 by 33.
    Check(client.right == clientWidth && client.bottom == clientHeight, exitCode,
          "the control's client is " + std::to_string(client.right) + " by " + std::to_string(client.bottom));
}

// A bottom corner of the control's client, where no text reaches.
COLORREF BackgroundPixel()
{
    const RECT client = StaticClient();
    return ClientPixel(POINT{client.left + 1, client.bottom - 2});
}

// Each step checks what the click of the step before did and then makes the next click, because a
// click takes effect only after the step returns to the program. The order of the rows reaches
// left and right from two different alignments each.
TEST(StaticDemo, TheAlignmentButtonsMoveTheTextAndWriteTheirStyleWords)
{
    struct Row {
        int button;
        DWORD style;
        Alignment alignment;
    };
    // Static, so the steps can read the rows without capturing them. Only the low digit changes
    // between the words: 0 is SS_LEFT, 1 SS_CENTER and 2 SS_RIGHT.
    static const std::vector<Row> kRows = {{0, 0x50000100, Alignment::Left},
                                           {1, 0x50000102, Alignment::Right},
                                           {2, 0x50000101, Alignment::Centre},
                                           {1, 0x50000102, Alignment::Right},
                                           {0, 0x50000100, Alignment::Left}};
    std::vector<Step> steps;
    steps.push_back([] {
        CheckStyle(kAsCreated, 0, 30);
        CheckAlignment(Alignment::Centre, 31);
        // Asks with fixed white and black instead of the demonstration's own variables, so wrong
        // starting colours cannot agree with themselves.
        Check(InkOf(kWhite, kBlack).hasTextColour && BackgroundPixel() == kWhite, 32, "the text is not black on white");
        ClickButton(kRows[0].button);
    });
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        steps.push_back([i] {
            // A code for each row tells which one broke: row 2 expects 0x50000101, fails with 42,
            // and goes on to click button 1 for row 3.
            const int exitCode = 40 + static_cast<int>(i);
            CheckStyle(kRows[i].style, 0, exitCode);
            CheckAlignment(kRows[i].alignment, exitCode);
            // The last row clicks nothing; the next wait then runs the first step of ExitByMenu.
            if (i + 1 < kRows.size()) {
                ClickButton(kRows[i + 1].button);
            }
        });
    }
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, TheBorderButtonDrawsAThinBorderAndTakesItAway)
{
    const std::vector<Step> steps = {[] {
                                         // Without a border the edge pixels belong to the client
                                         // area and show its white background.
                                         CheckFrame(kWhite, kWhite, 150, 35, 30);
                                         ClickButton(5);
                                     },
                                     [] {
                                         // This is the word as created with WS_BORDER, 0x00800000,
                                         // added; the centring bit must survive.
                                         CheckStyle(0x50800101, 0, 31);
                                         CheckFrame(kBlack, kBlack, 148, 33, 32);
                                         CheckAlignment(Alignment::Centre, 33);
                                         ClickButton(5);
                                     },
                                     [] {
                                         // The same button has to toggle the border off again,
                                         // back to the exact starting word and the full client.
                                         CheckStyle(kAsCreated, 0, 34);
                                         CheckFrame(kWhite, kWhite, 150, 35, 35);
                                     }};
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, TheEdgeButtonSinksTheControlAndRaisesItAgain)
{
    // A sunken edge is shadow at the top and left, highlight at the bottom and right.
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const std::vector<Step> steps = {[] { ClickButton(3); },
                                     [shadow, highlight] {
                                         // The edge lives in the extended style, so the ordinary
                                         // style word must not change at all.
                                         CheckStyle(kAsCreated, WS_EX_STATICEDGE, 31);
                                         CheckFrame(shadow, highlight, 148, 33, 32);
                                         const RECT outer = StaticOuter();
                                         // CheckFrame looks at the left and right edges only, so
                                         // the top is sampled here, half-way along.
                                         Check(ClientPixel(POINT{(outer.left + outer.right) / 2, outer.top}) == shadow,
                                               33, "the control's top edge is not in the shadow colour");
                                         ClickButton(3);
                                     },
                                     [] {
                                         CheckStyle(kAsCreated, 0, 34);
                                         CheckFrame(kWhite, kWhite, 150, 35, 35);
                                     }};
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, TheTextButtonAddsAPlusSignThatShows)
{
    // Static, because one step writes it and a later one reads it, after the first step's locals
    // are gone.
    static int widthBefore = 0;
    const std::vector<Step> steps = {
        [] {
            const Ink ink = InkOf(BackColor, TextColor);
            widthBefore = ink.right - ink.left;
            ClickButton(4);
        },
        [] {
            char text[64] = {};
            GetWindowTextA(StaticControl(), text, sizeof(text));
            Check(std::string(text) == "Static Control+", 31, std::string("the text is \"") + text + "\"");
            const Ink ink = InkOf(BackColor, TextColor);
            // Widths are compared and not right ends, since centred text grows to both sides. The
            // margin of 2 keeps a shift of a pixel or so from counting as a plus sign.
            Check(ink.right - ink.left > widthBefore + 2, 32, "the plus sign does not show");
            CheckAlignment(Alignment::Centre, 33);
            CheckStyle(kAsCreated, 0, 34);
        }};
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

// The colour source gives these three, in the order the action draws them, again and again.
void DrawBlueGreenRed(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    // The lambda keeps its own copy of the values and its own counter, as it outlives this call.
    // The remainder makes the fourth draw start over with blue.
    const std::vector<std::uint8_t> draws = {blue, green, red};
    ReplaceColorDraw([draws, next = std::size_t{0}]() mutable { return draws[next++ % draws.size()]; });
}

// The text colour is the complement of the whole COLORREF, so its high byte is 0xFF: a palette index that no
// palette holds, which draws black.
TEST(StaticDemo, TheColourButtonPaintsTheDrawnBackgroundWithTheComplementAsBlackText)
{
    // The draws 0x12, 0x34 and 0x56 are blue, green and red, which makes the COLORREF 0x00123456.
    // Its complement over all 32 bits is 0xFFEDCBA9, the value expected of TextColor.
    const std::vector<Step> steps = {
        [] { ClickButton(6); },
        [] {
            Check(BackgroundPixel() == RGB(0x56, 0x34, 0x12), 31, "the background shows " + Hex(BackgroundPixel()));
            Check(TextColor == 0xFFEDCBA9, 34, "the text colour is " + Hex(TextColor));
            // Asks for black and not for TextColor: InkOf drops the high byte, so it would look
            // for 0xEDCBA9, a colour the text is not drawn in.
            Check(InkOf(RGB(0x56, 0x34, 0x12), kBlack).hasTextColour, 32, "the text is not black");
            CheckStyle(kAsCreated, 0, 33);
        }};
    // The colour source is replaced inside the death-test statement, so only the child that runs
    // the program is changed and the parent process keeps its own source.
    EXPECT_EXIT(
        {
            DrawBlueGreenRed(0x12, 0x34, 0x56);
            RunProgram(Then(steps, ExitByMenu()));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, AHundredColourChangesLeaveTheCountOfGdiObjectsWhereItWas)
{
    // Taken in the first step, once the program is up and waiting but before any click, so objects
    // made during the start are part of the baseline.
    static DWORD atStart = 0;
    std::vector<Step> steps = {[] {
        atStart = test::GdiObjects();
        ClickButton(6);
    }};
    // Step i runs after click i. The first step makes click 1 and steps 1 to 99 make one more
    // each, so step 100 only checks: a hundred clicks in all.
    for (int i = 1; i <= 100; ++i) {
        steps.push_back([i] {
            // Counting after every click and not just at the end means a single leaked object
            // fails at once, with the number of the click in the message.
            Check(test::GdiObjects() == atStart, 30,
                  "after " + std::to_string(i) + " clicks " + std::to_string(test::GdiObjects()) +
                      " GDI objects live, not " + std::to_string(atStart));
            // The count alone would not tell whether the new colour reached the screen.
            Check(BackgroundPixel() == BackColor, 31, "the background does not show the colour drawn last");
            if (i < 100) {
                ClickButton(6);
            }
        });
    }
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, TestAndAClickOnTheStaticControlBeepOnceEachAndAButtonDoesNot)
{
    // Comparing whole vectors checks the number of beeps and the value of each together. The log
    // is not cleared between steps, so the expected counts are running totals: 1, then 2, then
    // still 2.
    auto beeps = [](std::size_t count, int exitCode) {
        const std::vector<UINT> log = BeepLog();
        Check(log == std::vector<UINT>(count, 0xFFFFFFFF), exitCode,
              std::to_string(log.size()) + " beeps, not " + std::to_string(count) + " simple beeps");
    };
    const std::vector<Step> steps = {[] {
                                         // Cleared before the first click, so a beep made while
                                         // the program started cannot enter the totals.
                                         ClearBeepLog();
                                         input::ClickAt(BarItemCentre(1));
                                     },
                                     [beeps] {
                                         beeps(1, 31);
                                         input::ClickAt(input::WindowCentre(StaticControl()));
                                     },
                                     [beeps] {
                                         beeps(2, 32);
                                         // A button is a window of its own above the main window;
                                         // its click must leave the total at 2.
                                         ClickButton(0);
                                     },
                                     [beeps] { beeps(2, 33); }};
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

TEST(StaticDemo, HelpAboutShowsTheAboutBoxAndEnterClosesIt)
{
    // Each step waits for the window the one before it brought up: the pop-up, then the box, then
    // the main window again.
    const std::vector<Step> steps = {
        [] { input::ClickAt(BarItemCentre(2)); },
        [] {
            Check(FindWindowA("#32768", nullptr) != nullptr, 30, "the Help pop-up did not open");
            input::ClickAt(input::PopupItemCentre(0));
        },
        [] {
            // "#32770" is the system's dialog class, which message boxes have too; the caption
            // narrows the search to this box.
            const HWND box = FindWindowA("#32770", kAboutCaption);
            Check(box != nullptr, 31, "no box captioned \"About ...\"");
            char text[256] = {};
            // 0xFFFF is the id a message box gives its text control, -1 in 16 bits.
            GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof(text));
            Check(std::string(text) == kAboutText, 32, "the box's text is not the About text");
            // The comparison above uses the program's own constant, so it would still hold if that
            // constant were changed; the length pins the constant itself.
            Check(std::string(text).size() == 92, 33, "the About text is not 92 characters");
            // A modal box disables its owner, so this tells it from a box the user could click
            // past.
            Check(!IsWindowEnabled(Main()), 34, "the main window is not disabled under the box");
            input::Tap(VK_RETURN);
        },
        [] {
            Check(FindWindowA("#32770", nullptr) == nullptr, 35, "Enter did not close the box");
            // The owner must be enabled again before the steps of ExitByMenu, which click in its
            // menu bar.
            Check(IsWindowEnabled(Main()) != FALSE, 36, "the main window is still disabled");
        }};
    EXPECT_EXIT(RunProgram(Then(steps, ExitByMenu())), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace thinwin::e2e
