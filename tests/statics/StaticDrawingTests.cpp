// StaticDrawingTests: what a static control draws: its text by the SS_ style, in the colours and brush its parent
// picks, greyed when disabled, redrawn at once when its text, font or state changes.
#include "StaticTest.h"

#include <cstdlib>
#include <cstring>

namespace thinwin::test {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr const char* kWords = "one two three four five six seven";

enum class Align { Left, Centre, Right };

// The text's pixels sit against the side the style names, or with equal room on both sides.
::testing::AssertionResult AlignedIn(HWND control, Align align, COLORREF background)
{
    const RECT ink = StaticTest::InkBounds(control, background);
    if (IsRectEmpty(&ink)) {
        return ::testing::AssertionFailure() << "no text drawn";
    }
    const int width = StaticTest::ClientSize(control).cx;
    const int leftRoom = ink.left;
    const int rightRoom = width - ink.right;
    // A glyph's side bearing leaves a pixel or two between its ink and the edge it is laid against.
    constexpr int kBearing = 2;
    bool ok = false;
    switch (align) {
    case Align::Left: ok = leftRoom <= kBearing && rightRoom > 4 * kBearing; break;
    case Align::Right: ok = rightRoom <= kBearing && leftRoom > 4 * kBearing; break;
    case Align::Centre: ok = std::abs(leftRoom - rightRoom) <= kBearing && leftRoom > 4 * kBearing; break;
    }
    if (ok) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "ink spans x " << ink.left << ".." << ink.right << " of " << width;
}

using StaticDrawingTest = StaticTest;

TEST_F(StaticDrawingTest, DemoControlIsBlackOnTheParentsWhiteAndCentredOnTop)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_NOTIFY | SS_CENTER, 10, 10, 150, 35);
    const SIZE size = ClientSize(control);
    ASSERT_EQ(size.cx, 150);
    ASSERT_EQ(size.cy, 35);

    EXPECT_EQ(ClientPixel(control, 0, 0), kWhite);
    EXPECT_EQ(ClientPixel(control, 149, 34), kWhite);
    EXPECT_TRUE(AlignedIn(control, Align::Centre, kWhite));
    const RECT ink = InkBounds(control, kWhite);
    EXPECT_LE(ink.bottom, LineHeight()) << "one line, at the top";
    EXPECT_GT(CountPixels(control, kBlack), 0) << "the text colour the parent set";
    // The parent's own background shows around the control, not inside it.
    EXPECT_EQ(ClientPixel(parent, 5, 5), kParentColor);
}

struct AlignRow {
    const char* name;
    DWORD style;
    Align align;
    friend void PrintTo(const AlignRow& row, std::ostream* out) { *out << row.name; }
};

class StaticAlignmentTest : public StaticTest, public ::testing::WithParamInterface<AlignRow> {};

TEST_P(StaticAlignmentTest, TextSitsWhereTheStyleSays)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | GetParam().style);
    EXPECT_TRUE(AlignedIn(control, GetParam().align, kWhite));
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticAlignmentTest,
                         ::testing::Values(AlignRow{"Left", SS_LEFT, Align::Left},
                                           AlignRow{"Centre", SS_CENTER, Align::Centre},
                                           AlignRow{"Right", SS_RIGHT, Align::Right},
                                           AlignRow{"NoWordWrap", SS_LEFTNOWORDWRAP, Align::Left},
                                           AlignRow{"Simple", SS_SIMPLE, Align::Left}),
                         RowName());

// A new alignment shows at the next repaint, without anything else changing.
TEST_F(StaticDrawingTest, ChangingTheAlignmentStyleMovesTheTextAtTheNextPaint)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_NOTIFY | SS_CENTER);
    const RECT centred = InkBounds(control, kWhite);
    const struct {
        DWORD type;
        Align align;
    } steps[] = {{SS_LEFT, Align::Left}, {SS_RIGHT, Align::Right}, {SS_CENTER, Align::Centre}};
    for (const auto& step : steps) {
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        SetWindowLongA(control, GWL_STYLE, static_cast<LONG>((style & ~SS_TYPEMASK) | step.type));
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
        EXPECT_TRUE(AlignedIn(control, step.align, kWhite)) << "type " << step.type;
        const RECT moved = InkBounds(control, kWhite);
        EXPECT_EQ(moved.right - moved.left, centred.right - centred.left) << "the same text, only moved";
    }
}

enum class Lines { Several, OneAtTop, OneCentred };

struct WrapRow {
    const char* name;
    DWORD style;
    const char* text;
    Lines lines;
    friend void PrintTo(const WrapRow& row, std::ostream* out) { *out << row.name; }
};

class StaticWrapTest : public StaticTest, public ::testing::WithParamInterface<WrapRow> {};

TEST_P(StaticWrapTest, LinesFollowTheStyle)
{
    AnswerColors(kBlack, kWhite, kWhite);
    constexpr int kWidth = 80;
    constexpr int kHeight = 60;
    HWND control = CreateStatic(GetParam().text, kChildStyle | GetParam().style, 10, 10, kWidth, kHeight);
    const RECT ink = InkBounds(control, kWhite);
    ASSERT_FALSE(IsRectEmpty(&ink));
    const int line = LineHeight();
    switch (GetParam().lines) {
    case Lines::Several:
        EXPECT_GT(ink.bottom, line) << "wrapped onto more lines";
        EXPECT_LE(ink.top, line);
        break;
    case Lines::OneAtTop:
        EXPECT_LE(ink.bottom, line) << "kept on the first line";
        EXPECT_GE(ink.right, kWidth - 2) << "clipped at the edge rather than wrapped";
        break;
    case Lines::OneCentred: {
        const int lineTop = (kHeight - line) / 2;
        EXPECT_GE(ink.top, lineTop);
        EXPECT_LE(ink.bottom, lineTop + line);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StaticWrapTest,
    ::testing::Values(WrapRow{"LeftWrapsAtWords", SS_LEFT, kWords, Lines::Several},
                      WrapRow{"CentreWrapsAtWords", SS_CENTER, kWords, Lines::Several},
                      WrapRow{"RightWrapsAtWords", SS_RIGHT, kWords, Lines::Several},
                      WrapRow{"NoWordWrapClips", SS_LEFTNOWORDWRAP, kWords, Lines::OneAtTop},
                      WrapRow{"NoWordWrapKeepsLineBreaks", SS_LEFTNOWORDWRAP, "first\nsecond", Lines::Several},
                      WrapRow{"SimpleIsOneLine", SS_SIMPLE, kWords, Lines::OneAtTop},
                      WrapRow{"CentreImageCentresOneLine", SS_LEFT | SS_CENTERIMAGE, kWords, Lines::OneCentred}),
    RowName());

// Without SS_NOPREFIX an ampersand underlines the next letter and is not drawn; with it, it is just a character.
TEST_F(StaticDrawingTest, NoPrefixDrawsTheAmpersandInsteadOfAnUnderline)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND prefixed = CreateStatic("A&B", kChildStyle | SS_LEFT, 10, 10);
    HWND plain = CreateStatic("A&B", kChildStyle | SS_LEFT | SS_NOPREFIX, 10, 60, 150, 35, 0, kId + 1);
    const RECT underlined = InkBounds(prefixed, kWhite);
    const RECT literal = InkBounds(plain, kWhite);
    EXPECT_GT(literal.right, underlined.right) << "the ampersand takes room";
    EXPECT_GT(underlined.bottom, literal.bottom) << "the underline lies below the letters";
}

// A parent that answers 0 gets the same as one that leaves the message to its default procedure.
TEST_F(StaticDrawingTest, ParentThatAnswersNothingGetsTheDefaultColours)
{
    for (bool passesOn : {false, true}) {
        SCOPED_TRACE(passesOn ? "parent passes the message on" : "parent answers 0");
        if (passesOn) {
            PassColorsOn();
        } else {
            AnswerNothing();
        }
        HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
        EXPECT_EQ(ClientPixel(control, 0, 0), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(ClientPixel(control, 149, 34), GetSysColor(COLOR_BTNFACE));
        EXPECT_GT(CountPixels(control, GetSysColor(COLOR_WINDOWTEXT)), 0);
        DestroyWindow(control);
    }
}

// With no parent the control asks itself, and its default procedure answers with the default colours.
TEST_F(StaticDrawingTest, ControlWithoutParentDrawsInTheDefaultColours)
{
    HWND alone = CreateWindowExA(0, "STATIC", "Alone", WS_POPUP | WS_VISIBLE, 600, 400, 120, 30, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(alone, nullptr);
    Track(alone);
    DispatchPending();
    EXPECT_EQ(ClientPixel(alone, 119, 29), GetSysColor(COLOR_BTNFACE));
    const RECT ink = InkBounds(alone, GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(IsRectEmpty(&ink));
}

struct ModeRow {
    const char* name;
    int mode;
    bool lineBoxInBackColour;
    friend void PrintTo(const ModeRow& row, std::ostream* out) { *out << row.name; }
};

class StaticBackgroundModeTest : public StaticTest, public ::testing::WithParamInterface<ModeRow> {};

// The brush fills the control; an opaque context also fills each line's box in its background colour.
TEST_P(StaticBackgroundModeTest, BrushFillsTheControlAndTheModeDecidesTheLineBox)
{
    constexpr COLORREF kBrush = RGB(255, 0, 0);
    constexpr COLORREF kBack = RGB(0, 0, 255);
    AnswerColors(kBlack, kBack, kBrush, GetParam().mode);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_LEFT);
    // The top row of the first line is in its box but above every letter.
    EXPECT_EQ(ClientPixel(control, 1, 0), GetParam().lineBoxInBackColour ? kBack : kBrush);
    EXPECT_EQ(ClientPixel(control, 148, 33), kBrush);
}

INSTANTIATE_TEST_SUITE_P(Modes, StaticBackgroundModeTest,
                         ::testing::Values(ModeRow{"Opaque", OPAQUE, true}, ModeRow{"Transparent", TRANSPARENT, false}),
                         RowName());

// A high byte of 0xFF makes the colour a palette index that no palette holds, which draws black.
TEST_F(StaticDrawingTest, TextColourWithAnIndexHighByteDrawsBlack)
{
    AnswerColors(0xFFEDCBA9, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
    EXPECT_GT(CountPixels(control, kBlack), 0);
    EXPECT_EQ(CountPixels(control, RGB(0xA9, 0xCB, 0xED)), 0);
}

struct DisabledRow {
    const char* name;
    DWORD style;
    bool greyed;
    friend void PrintTo(const DisabledRow& row, std::ostream* out) { *out << row.name; }
};

class StaticDisabledTest : public StaticTest, public ::testing::WithParamInterface<DisabledRow> {};

// Disabling repaints at once, in grey text unless the control is SS_SIMPLE; enabling brings the colour back.
TEST_P(StaticDisabledTest, DisabledTextIsGreyUnlessSimple)
{
    AnswerNothing();
    HWND control = CreateStatic("Static", kChildStyle | GetParam().style);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const int inked = CountPixels(control, text);
    ASSERT_GT(inked, 0);

    EnableWindow(control, FALSE);
    if (GetParam().greyed) {
        EXPECT_EQ(CountPixels(control, text), 0);
        EXPECT_GT(CountPixels(control, grey), 0);
    } else {
        EXPECT_GT(CountPixels(control, text), 0);
    }
    EnableWindow(control, TRUE);
    EXPECT_EQ(CountPixels(control, text), inked);
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticDisabledTest,
                         ::testing::Values(DisabledRow{"Left", SS_LEFT, true}, DisabledRow{"Centre", SS_CENTER, true},
                                           DisabledRow{"NoWordWrap", SS_LEFTNOWORDWRAP, true},
                                           DisabledRow{"Simple", SS_SIMPLE, false}),
                         RowName());

// The new text is on the screen when SetWindowTextA returns, and nothing of the old one is left.
TEST_F(StaticDrawingTest, SettingTheTextRepaintsAtOnce)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_LEFT, 10, 10, 250, 35);
    // Measured in the font the control draws with: the system font, as it was never sent WM_SETFONT.
    HDC dc = GetDC(control);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (const char* text : {"I", "Static Control+", "Static Control+++++", "Static"}) {
        ASSERT_TRUE(SetWindowTextA(control, text));
        SIZE extent{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
        const RECT ink = InkBounds(control, kWhite);
        EXPECT_NEAR(ink.right, extent.cx, 2) << text;
    }
    ReleaseDC(control, dc);
    char buffer[32] = {};
    GetWindowTextA(control, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Static");
}

// WM_SETFONT keeps the font for the next paint; its lParam says whether to repaint now.
TEST_F(StaticDrawingTest, SetFontRepaintsOnlyWhenAsked)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static", kChildStyle | SS_LEFT);
    EXPECT_EQ(SendMessageA(control, WM_GETFONT, 0, 0), 0) << "no font until one is set";
    const RECT small = InkBounds(control, kWhite);

    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), FALSE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), BigFont());
    const RECT unchanged = InkBounds(control, kWhite);
    EXPECT_TRUE(EqualRect(&unchanged, &small));

    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
    const RECT big = InkBounds(control, kWhite);
    EXPECT_GT(2 * (big.bottom - big.top), 3 * (small.bottom - small.top));
    EXPECT_GT(big.right, small.right);
}

struct ResizeRow {
    const char* name;
    DWORD style;
    Align align;
    int width;
    friend void PrintTo(const ResizeRow& row, std::ostream* out) { *out << row.name; }
};

class StaticResizeTest : public StaticTest, public ::testing::WithParamInterface<ResizeRow> {};

// Centred and right-aligned text moves with a resize and leaves no pixels where it was. The class asks for no
// repaint on a resize; this holds because the stand-in repaints a resized child whole, its pixels living in the
// parent's surface, where the platform would keep the old client pixels and paint only what was uncovered.
TEST_P(StaticResizeTest, ResizedControlShowsItsTextOnlyWhereItNowBelongs)
{
    AnswerColors(kBlack, kWhite, kWhite);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_NOTIFY | GetParam().style);
    ASSERT_TRUE(SetWindowPos(control, nullptr, 0, 0, GetParam().width, 35, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    DispatchPending();
    ASSERT_EQ(ClientSize(control).cx, GetParam().width);
    EXPECT_TRUE(AlignedIn(control, GetParam().align, kWhite));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StaticResizeTest,
                         ::testing::Values(ResizeRow{"CentreWider", SS_CENTER, Align::Centre, 250},
                                           ResizeRow{"CentreNarrower", SS_CENTER, Align::Centre, 130},
                                           ResizeRow{"RightWider", SS_RIGHT, Align::Right, 250},
                                           ResizeRow{"RightNarrower", SS_RIGHT, Align::Right, 130}),
                         RowName());

// The parent may destroy the control while it is asked for colours; the control then draws nothing more.
TEST_F(StaticDrawingTest, ParentMayDestroyTheControlWhileChoosingColours)
{
    HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER);
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (hwnd != parent || message != WM_CTLCOLORSTATIC) {
            return std::nullopt;
        }
        DestroyWindow(reinterpret_cast<HWND>(lParam));
        return 0;
    });
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
    EXPECT_FALSE(IsWindow(control));
}

} // namespace
} // namespace thinwin::test
