// StaticActionsTests: the style words, text and colours each button writes, and what an unknown index leaves.
#include "DemoTest.h"

#include "MessageLog.h"
#include "demo/DemoState.h"
#include "demo/StaticActions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Clicks the demonstration's buttons and compares the control's complete style words, frame, text
// and colours with fixed values. Click reaches the actions through the main window as a user's
// click would; the unknown indices have no button, so ButtonClick is called directly for them.
// Brush handles and GDI counts are taken before the action, to show whether a brush was replaced
// or leaked.
constexpr DWORD kAsCreated = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER;
// A bit that stands for extended styles set by someone else, used to see which of the edge actions
// preserves it.
constexpr DWORD kOtherExStyle = WS_EX_TRANSPARENT;

struct StyleCase {
    const char* name;
    std::vector<int> clicks;
    DWORD style;
    DWORD exStyle;
    bool borderOn;
    bool edgeOn;
    // With 0, the test leaves the extended style as the create hook made it.
    DWORD exStyleBefore = 0;

    friend void PrintTo(const StyleCase& styleCase, std::ostream* out) { *out << styleCase.name; }
};

class StyleWordTest : public DemoTest, public ::testing::WithParamInterface<StyleCase> {};

// Only "Change Color" touches the colours: every other action keeps the brush and makes none.
TEST_P(StyleWordTest, EachClickWritesItsWordAndTheFlagsFollow)
{
    const StyleCase& styleCase = GetParam();
    if (styleCase.exStyleBefore != 0) {
        SetWindowLongA(StaticHandle, GWL_EXSTYLE, static_cast<LONG>(styleCase.exStyleBefore));
    }
    // The baselines are taken after the optional style write, so they cover the clicks alone.
    const HBRUSH brush = BackBrush;
    const DWORD gdiObjects = GdiObjects();
    const std::string text = StaticText();

    for (const int index : styleCase.clicks) {
        Click(index);
    }

    EXPECT_EQ(Style(), styleCase.style);
    EXPECT_EQ(ExStyle(), styleCase.exStyle);
    EXPECT_EQ(BorderOn, styleCase.borderOn);
    EXPECT_EQ(EdgeOn, styleCase.edgeOn);
    EXPECT_EQ(BackBrush, brush);
    EXPECT_EQ(GdiObjects(), gdiObjects);
    EXPECT_EQ(StaticText(), text);
}

// The created word 0x50000101 is WS_CHILD 0x40000000, WS_VISIBLE 0x10000000, SS_NOTIFY 0x100 and
// SS_CENTER 1. Left changes the last digit to 0 and right to 2, while the border adds 0x00800000:
// right and then border gives 0x50800102. The edge lives in the extended word. Turning it on keeps
// the other bits, but turning it off writes 0, so kOtherExStyle is gone after the second click.
INSTANTIATE_TEST_SUITE_P(
    Actions, StyleWordTest,
    ::testing::Values(
        StyleCase{"Left", {kAlignLeftButton}, 0x50000100, 0, false, false},
        StyleCase{"Right", {kAlignRightButton}, 0x50000102, 0, false, false},
        StyleCase{"CentreAgain", {kAlignLeftButton, kAlignCenterButton}, 0x50000101, 0, false, false},
        StyleCase{"RightThenLeft", {kAlignRightButton, kAlignLeftButton}, 0x50000100, 0, false, false},
        StyleCase{"BorderOn", {kBorderButton}, 0x50800101, 0, true, false},
        StyleCase{"BorderOff", {kBorderButton, kBorderButton}, kAsCreated, 0, false, false},
        StyleCase{"BorderKeepsTheAlignment", {kAlignRightButton, kBorderButton}, 0x50800102, 0, true, false},
        StyleCase{"BorderOffKeepsTheAlignment",
                  {kAlignLeftButton, kBorderButton, kBorderButton},
                  0x50000100,
                  0,
                  false,
                  false},
        StyleCase{"AlignmentKeepsTheBorder", {kBorderButton, kAlignLeftButton}, 0x50800100, 0, true, false},
        StyleCase{"EdgeOn", {kEdgeButton}, kAsCreated, WS_EX_STATICEDGE, false, true},
        StyleCase{"EdgeOff", {kEdgeButton, kEdgeButton}, kAsCreated, 0, false, false},
        StyleCase{"EdgeAndBorderTogether", {kEdgeButton, kBorderButton}, 0x50800101, WS_EX_STATICEDGE, true, true},
        StyleCase{"EdgeOnKeepsOtherBits",
                  {kEdgeButton},
                  kAsCreated,
                  kOtherExStyle | WS_EX_STATICEDGE,
                  false,
                  true,
                  kOtherExStyle},
        StyleCase{"EdgeOffClearsTheWholeWord", {kEdgeButton, kEdgeButton}, kAsCreated, 0, false, false, kOtherExStyle}),
    [](const ::testing::TestParamInfo<StyleCase>& param) { return param.param.name; });

class RefreshFrameTest : public DemoTest, public ::testing::WithParamInterface<int> {};

// The platform recalculates a frame only when the window is sized, so the control is sized to nothing and back.
TEST_P(RefreshFrameTest, KeepsPlaceAndOuterSizeAndShrinksTheClientByTheNewFrame)
{
    MessageLog log;
    // The log must be attached before the click, as both size messages are sent while the click is
    // handled.
    log.Subclass(StaticHandle);
    log.Only({WM_SIZE});

    Click(GetParam());

    const RECT place = StaticPlace();
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 10);
    EXPECT_EQ(place.right - place.left, 150);
    EXPECT_EQ(place.bottom - place.top, 35);
    RECT client{};
    GetClientRect(StaticHandle, &client);
    // Either frame is one pixel thick on each side, so 150 by 35 outside leaves 148 by 33 inside.
    EXPECT_EQ(client.right, 148);
    EXPECT_EQ(client.bottom, 33);
    // WM_SIZE carries the client size, width in the low word and height in the high word. The
    // first message is the shrink to nothing, the second the return to full size, already less the
    // new frame.
    EXPECT_TRUE(log.Matches({Msg(WM_SIZE).LParam(MAKELPARAM(0, 0)), Msg(WM_SIZE).LParam(MAKELPARAM(148, 33))}))
        << log.Describe();
}

INSTANTIATE_TEST_SUITE_P(Toggles, RefreshFrameTest, ::testing::Values(kEdgeButton, kBorderButton),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return param.param == kEdgeButton ? std::string("Edge") : std::string("Border");
                         });

TEST_F(DemoTest, TextPlusAddsOnePlusSignPerClick)
{
    for (const char* expected : {"Static Control+", "Static Control++", "Static Control+++"}) {
        Click(kTextPlusButton);
        EXPECT_EQ(StaticText(), expected);
    }
    // The 14 characters of the original text and three plus signs make 17.
    EXPECT_EQ(StaticText().size(), 17u);
    // Starting again from an empty text shows that the sign is added to what the control holds
    // now, not to a remembered string.
    SetWindowTextA(StaticHandle, "");
    Click(kTextPlusButton);
    EXPECT_EQ(StaticText(), "+");
    EXPECT_EQ(Style(), kAsCreated);
}

TEST_F(DemoTest, ChangeColorTakesBlueGreenRedFromTheDrawsAndTheComplementForTheText)
{
    // The draws are 0x12, 0x34 and 0x56. A COLORREF is laid out as 0x00BBGGRR, so taking blue
    // first gives 0x00123456.
    DrawColours({18, 52, 86});
    const HBRUSH before = BackBrush;
    const DWORD gdiObjects = GdiObjects();

    Click(kColorButton);

    EXPECT_EQ(BackColor, 0x00123456u);
    // The complement covers the full 32 bits, so the top byte becomes FF: ~0x00123456 is
    // 0xFFEDCBA9.
    EXPECT_EQ(TextColor, 0xFFEDCBA9u);
    EXPECT_NE(BackBrush, before);
    EXPECT_EQ(GetObjectType(before), 0u);
    EXPECT_EQ(GdiObjects(), gdiObjects);
    const RECT place = StaticPlace();
    // The test invalidates nothing itself, so the new colour on the surface shows that the click
    // also causes a repaint.
    EXPECT_EQ(ClientPixel(place.left + 1, place.bottom - 2), RGB(0x56, 0x34, 0x12));
    EXPECT_EQ(Style(), kAsCreated);
}

TEST_F(DemoTest, AHundredColourChangesLeaveOneBrush)
{
    const DWORD gdiObjects = GdiObjects();
    for (int i = 0; i < 100; ++i) {
        Click(kColorButton);
        // Checked after each click and fatal on failure, so the message names the first click at
        // which the count moved.
        ASSERT_EQ(GdiObjects(), gdiObjects) << "after click " << i + 1;
    }
    EXPECT_EQ(GetObjectType(BackBrush), static_cast<DWORD>(OBJ_BRUSH));
}

struct IndexCase {
    const char* name;
    // Held at the full width of a message word, so that an index beyond 32 bits reaches
    // ButtonClick uncut.
    WPARAM index;

    friend void PrintTo(const IndexCase& indexCase, std::ostream* out) { *out << indexCase.name; }
};

class UnknownIndexTest : public DemoTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(UnknownIndexTest, ChangesNothing)
{
    // An empty list makes any draw a failure, which catches a colour change even if it were undone
    // later.
    DrawColours({});
    MessageLog log;
    log.Subclass(StaticHandle);
    // These stand for the four ways an action could touch the control: a style write, new text, a
    // resize and a repaint.
    log.Only({WM_STYLECHANGING, WM_SETTEXT, WM_SIZE, WM_PAINT});
    const HBRUSH brush = BackBrush;
    const DWORD gdiObjects = GdiObjects();

    // The record has the layout of a group click: the group's pointer in Msg and the button index
    // in WParam.
    TMessageRec click{reinterpret_cast<UINT_PTR>(BtnGroup), GetParam().index, 0, 0};
    ButtonClick(click);
    Pump();

    EXPECT_EQ(Style(), kAsCreated);
    EXPECT_EQ(ExStyle(), 0u);
    EXPECT_EQ(StaticText(), "Static Control");
    EXPECT_FALSE(BorderOn);
    EXPECT_FALSE(EdgeOn);
    EXPECT_EQ(BackBrush, brush);
    EXPECT_EQ(GdiObjects(), gdiObjects);
    EXPECT_EQ(click.WParam, GetParam().index);
    EXPECT_TRUE(log.Messages().empty()) << log.Describe();
}

// A word cut to 32 bits would read this as button 0; where the word is only 32 bits wide, 8 stands in.
constexpr WPARAM kPast32Bits = sizeof(WPARAM) > 4 ? static_cast<WPARAM>(0x100000000ULL) : WPARAM{8};

// Seven is the first index past the last button, 6. Minus one sets all the bits of the word, and
// two to the 32nd has 0 in its low 32 bits.
INSTANTIATE_TEST_SUITE_P(Indices, UnknownIndexTest,
                         ::testing::Values(IndexCase{"Seven", 7}, IndexCase{"MinusOne", static_cast<WPARAM>(-1)},
                                           IndexCase{"TwoToThe32", kPast32Bits}),
                         [](const ::testing::TestParamInfo<IndexCase>& param) { return param.param.name; });

} // namespace
} // namespace thinwin::test
