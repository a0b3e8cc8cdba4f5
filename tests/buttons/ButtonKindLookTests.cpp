// ButtonKindLookTests: the pixels of check boxes, radio buttons, group boxes and push-like buttons, their colours
// from the parent, where captions go and the focus rectangle round a check box's caption.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

// A check box's square (and a radio button's circle) sits at the left, centred from top to bottom.
constexpr int kBoxSize = 13;
constexpr int kBoxTop = (ButtonTest::kHeight - kBoxSize) / 2;

struct KindPixelCase {
    const char* name;
    DWORD style;
    UINT check; // sent with BM_SETCHECK
    bool pushed;
    bool enabled;
    int x;
    int y;
    int colour; // COLOR_ index
    friend void PrintTo(const KindPixelCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonKindPixelTest : public ButtonTest, public ::testing::WithParamInterface<KindPixelCase> {};

TEST_P(ButtonKindPixelTest, PixelHasTheSystemColour)
{
    const KindPixelCase& row = GetParam();
    HWND button = CreateButton("", row.style);
    SendMessageA(button, BM_SETCHECK, row.check, 0);
    if (row.pushed) {
        SendMessageA(button, BM_SETSTATE, TRUE, 0);
    }
    if (!row.enabled) {
        EnableWindow(button, FALSE);
    }
    DispatchPending();
    EXPECT_EQ(PixelAt(button, row.x, row.y), GetSysColor(row.colour)) << "at " << row.x << ", " << row.y;
}

constexpr int kB = kBoxTop;

// The classic check box: a 13-pixel square sunk into the background (shadow then dark shadow at the top left,
// highlight then 3D light at the bottom right) around a white well; the check mark is black, grey when the box is
// disabled or indeterminate; the indeterminate well is dithered; held down or disabled, the well is grey.
INSTANTIATE_TEST_SUITE_P(
    CheckBox, ButtonKindPixelTest,
    ::testing::Values(
        KindPixelCase{"OuterTopLeft", BS_CHECKBOX, BST_UNCHECKED, false, true, 0, kB, COLOR_BTNSHADOW},
        KindPixelCase{"OuterBottomRight", BS_CHECKBOX, BST_UNCHECKED, false, true, 12, kB + 12, COLOR_BTNHIGHLIGHT},
        KindPixelCase{"InnerTopLeft", BS_CHECKBOX, BST_UNCHECKED, false, true, 1, kB + 1, COLOR_3DDKSHADOW},
        KindPixelCase{"WellWhereTheMarkGoes", BS_CHECKBOX, BST_UNCHECKED, false, true, 5, kB + 9, COLOR_WINDOW},
        KindPixelCase{"MarkFoot", BS_CHECKBOX, BST_CHECKED, false, true, 5, kB + 9, COLOR_WINDOWTEXT},
        KindPixelCase{"MarkTip", BS_CHECKBOX, BST_CHECKED, false, true, 9, kB + 3, COLOR_WINDOWTEXT},
        KindPixelCase{"WellBesideTheMark", BS_CHECKBOX, BST_CHECKED, false, true, 3, kB + 3, COLOR_WINDOW},
        KindPixelCase{"DisabledMark", BS_CHECKBOX, BST_CHECKED, false, false, 5, kB + 9, COLOR_BTNSHADOW},
        KindPixelCase{"IndeterminateMark", BS_3STATE, BST_INDETERMINATE, false, true, 5, kB + 9, COLOR_BTNSHADOW},
        KindPixelCase{"IndeterminateWellLit", BS_3STATE, BST_INDETERMINATE, false, true, 3, kB + 3, COLOR_BTNHIGHLIGHT},
        KindPixelCase{"AutoMark", BS_AUTOCHECKBOX, BST_CHECKED, false, true, 5, kB + 9, COLOR_WINDOWTEXT},
        KindPixelCase{"RightButtonBox", BS_CHECKBOX | BS_RIGHTBUTTON, BST_UNCHECKED, false, true,
                      ButtonTest::kWidth - kBoxSize, kB, COLOR_BTNSHADOW},
        KindPixelCase{"RightButtonLeavesTheLeft", BS_CHECKBOX | BS_LEFTTEXT, BST_UNCHECKED, false, true, 0, kB,
                      COLOR_BTNFACE},
        KindPixelCase{"TopBox", BS_CHECKBOX | BS_TOP, BST_UNCHECKED, false, true, 0, 0, COLOR_BTNSHADOW},
        KindPixelCase{"BottomBox", BS_CHECKBOX | BS_BOTTOM, BST_UNCHECKED, false, true, 12, ButtonTest::kHeight - 1,
                      COLOR_BTNHIGHLIGHT}),
    RowName());

// The classic radio button: a 12-pixel circle in two rings, lit from the top left like the square box, around a
// white well with a black dot when checked; outside the circle the background shows.
INSTANTIATE_TEST_SUITE_P(
    Radio, ButtonKindPixelTest,
    ::testing::Values(
        KindPixelCase{"OuterTop", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 5, kB, COLOR_BTNSHADOW},
        KindPixelCase{"OuterLeft", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 0, kB + 5, COLOR_BTNSHADOW},
        KindPixelCase{"OuterBottom", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 5, kB + 11, COLOR_BTNHIGHLIGHT},
        KindPixelCase{"OuterRight", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 11, kB + 5, COLOR_BTNHIGHLIGHT},
        KindPixelCase{"InnerLeft", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 1, kB + 4, COLOR_3DDKSHADOW},
        KindPixelCase{"CornerOutsideTheCircle", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 0, kB, COLOR_BTNFACE},
        KindPixelCase{"Well", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 3, kB + 3, COLOR_WINDOW},
        KindPixelCase{"NoDotUnchecked", BS_RADIOBUTTON, BST_UNCHECKED, false, true, 5, kB + 5, COLOR_WINDOW},
        KindPixelCase{"Dot", BS_RADIOBUTTON, BST_CHECKED, false, true, 5, kB + 5, COLOR_WINDOWTEXT},
        KindPixelCase{"DotOtherSide", BS_AUTORADIOBUTTON, BST_CHECKED, false, true, 6, kB + 6, COLOR_WINDOWTEXT},
        KindPixelCase{"WellBesideTheDot", BS_AUTORADIOBUTTON, BST_CHECKED, false, true, 3, kB + 3, COLOR_WINDOW},
        KindPixelCase{"DisabledDot", BS_RADIOBUTTON, BST_CHECKED, false, false, 5, kB + 5, COLOR_BTNSHADOW}),
    RowName());

// Push-like, a check box or radio button is a push button that stays down, its face dithered, while checked.
INSTANTIATE_TEST_SUITE_P(PushLike, ButtonKindPixelTest,
                         ::testing::Values(KindPixelCase{"CheckedSunk", BS_AUTOCHECKBOX | BS_PUSHLIKE, BST_CHECKED,
                                                         false, true, 0, 0, COLOR_3DDKSHADOW},
                                           KindPixelCase{"CheckedFaceLit", BS_AUTOCHECKBOX | BS_PUSHLIKE, BST_CHECKED,
                                                         false, true, 2, 2, COLOR_BTNHIGHLIGHT},
                                           KindPixelCase{"RadioCheckedSunk", BS_AUTORADIOBUTTON | BS_PUSHLIKE,
                                                         BST_CHECKED, false, true, ButtonTest::kWidth - 1,
                                                         ButtonTest::kHeight - 1, COLOR_BTNHIGHLIGHT}),
                         RowName());

// The well is white while the box can be checked, grey while it is held down or disabled.
TEST_F(ButtonTest, CheckBoxWellGreysWhilePushedOrDisabled)
{
    for (const DWORD style : {DWORD{BS_AUTOCHECKBOX}, DWORD{BS_AUTORADIOBUTTON}}) {
        HWND button = CreateButton("", style);
        const COLORREF white = GetSysColor(COLOR_WINDOW);
        const COLORREF grey = GetSysColor(COLOR_BTNFACE);
        EXPECT_EQ(PixelAt(button, 3, kB + 3), white);
        SendMessageA(button, BM_SETSTATE, TRUE, 0);
        EXPECT_EQ(PixelAt(button, 3, kB + 3), grey);
        SendMessageA(button, BM_SETSTATE, FALSE, 0);
        EXPECT_EQ(PixelAt(button, 3, kB + 3), white);
        EnableWindow(button, FALSE);
        DispatchPending();
        EXPECT_EQ(PixelAt(button, 3, kB + 3), grey);
        DestroyWindow(button);
    }
}

bool IsDarkInk(COLORREF c)
{
    return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
}

// A point of the parent's client area under the button's client point (x, y).
POINT InParent(HWND button, int x, int y)
{
    POINT p{x, y};
    MapWindowPoints(button, GetParent(button), &p, 1);
    return p;
}

TEST_F(ButtonTest, GroupBoxIsAnEtchedFrameWithItsCaptionInTheTopEdge)
{
    HWND group = CreateButton("Group", BS_GROUPBOX);
    constexpr int kW = 150;
    constexpr int kH = 80;
    ASSERT_TRUE(MoveWindow(group, 20, 20, kW, kH, TRUE));
    DispatchPending();
    HDC dc = GetDC(group);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(group, dc);
    const int top = metrics.tmHeight / 2;
    const int middle = kH / 2;

    // Etched: a shadow line with a highlight line inside it at the top and left, the other way round at the
    // bottom and right.
    EXPECT_EQ(PixelAt(group, 0, middle), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(group, 1, middle), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(group, kW - 2, middle), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(group, kW - 1, middle), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(group, kW / 2, kH - 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(group, kW / 2, kH - 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(group, 3, top), GetSysColor(COLOR_BTNSHADOW)) << "the top edge runs through the caption's middle";
    EXPECT_EQ(PixelAt(group, 3, top + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(group, kW - 4, top), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(group, 7, top), GetSysColor(COLOR_BTNFACE)) << "the edge breaks for the caption";
    EXPECT_EQ(PixelAt(group, kW / 2, middle), GetSysColor(COLOR_WINDOW)) << "the inside shows the parent";

    const Ink caption = InkIn(group, RECT{0, 0, kW, kH}, [](COLORREF c) {
        return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
    });
    ASSERT_GT(caption.count, 0);
    EXPECT_GE(caption.box.left, 8);
    EXPECT_LT(caption.box.top, top);
    EXPECT_GT(caption.box.bottom, top + 1);
    EXPECT_LE(caption.box.bottom, metrics.tmHeight);
}

// A group box paints only its frame and caption, so a shorter caption must not leave the end of a longer one.
TEST_F(ButtonTest, GroupBoxCaptionChangeLeavesNothingOfTheOldOne)
{
    HWND group = CreateButton("A much longer caption", BS_GROUPBOX);
    ASSERT_TRUE(MoveWindow(group, 20, 20, 300, 80, TRUE));
    DispatchPending();
    const RECT tail{60, 0, 300, 20};
    ASSERT_GT(InkIn(group, tail, IsDarkInk).count, 0);
    ASSERT_TRUE(SetWindowTextA(group, "G"));
    DispatchPending();
    EXPECT_EQ(InkIn(group, tail, IsDarkInk).count, 0);
    EXPECT_GT(InkIn(group, RECT{0, 0, 60, 20}, IsDarkInk).count, 0);
}

// The mouse goes through a group box to what lies under it: the control it frames, or the parent.
TEST_F(ButtonTest, ClicksPassThroughAGroupBox)
{
    HWND group = CreateButton("Group", BS_GROUPBOX, 200);
    ASSERT_TRUE(MoveWindow(group, 10, 10, 200, 150, TRUE));
    HWND check =
        CreateWindowExA(0, "BUTTON", "Inside", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 30, 40, 100, 20, parent,
                        reinterpret_cast<HMENU>(INT_PTR{kButtonId}), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(GetWindow(group, GW_HWNDNEXT), check) << "the group box lies over the check box";
    DispatchPending();
    EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(Centre(group).x, Centre(group).y)), HTTRANSPARENT);

    ClickAt(Centre(check));
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    log.Clear();
    ClickAt(ScreenPoint(group, 150, 120));
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN, parent), 1u) << log.Describe();
    EXPECT_TRUE(Commands().empty());
    EXPECT_NE(GetFocus(), group);
    const POINT under = InParent(group, 150, 120);
    EXPECT_EQ(ChildWindowFromPoint(parent, under), group) << "it is there, only transparent to the mouse";
}

struct ColourCase {
    const char* name;
    DWORD style;
    friend void PrintTo(const ColourCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonStaticColourTest : public ButtonTest, public ::testing::WithParamInterface<ColourCase> {};

// Check boxes, radio buttons and group boxes ask with WM_CTLCOLORSTATIC, as static text does, and paint with the
// brush and the text colour the parent answers.
TEST_P(ButtonStaticColourTest, PaintsWithTheParentsBrushAndTextColour)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd != parent || message != WM_CTLCOLORSTATIC) {
            return std::nullopt;
        }
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
        return reinterpret_cast<LRESULT>(red);
    });
    HWND button = CreateButton("Hi", GetParam().style);
    InvalidateRect(button, nullptr, TRUE);
    DispatchPending();
    EXPECT_GE(log.Count(WM_CTLCOLORSTATIC, parent), 1u);
    EXPECT_EQ(log.Count(WM_CTLCOLORBTN, parent), 0u);
    EXPECT_EQ(PixelAt(button, 7, 1), RGB(255, 0, 0));
    const Ink blue = InkIn(button, RECT{0, 0, kWidth, kHeight}, [](COLORREF c) {
        return GetBValue(c) > 0xC0 && GetRValue(c) < 0x40 && GetGValue(c) < 0x40;
    });
    EXPECT_GT(blue.count, 0) << "the caption is in the parent's text colour";
    log.SetHandler(nullptr);
    DestroyWindow(button);
    DeleteObject(red);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonStaticColourTest,
                         ::testing::Values(ColourCase{"CheckBox", BS_AUTOCHECKBOX}, ColourCase{"ThreeState", BS_3STATE},
                                           ColourCase{"Radio", BS_AUTORADIOBUTTON},
                                           ColourCase{"GroupBox", BS_GROUPBOX}),
                         RowName());

bool IsDark(COLORREF c)
{
    return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
}

// Where a caption's ink must lie: one measure of its box, within [low, high].
enum class Measure { Left, Right, CentreX, CentreY };
// The part of the button searched for the caption: the push button's face, or beside the box of a check box.
enum class Area { Face, RightOfBox, LeftOfBox };

struct PlacementCase {
    const char* name;
    DWORD style;
    Area area;
    Measure measure;
    double low;
    double high;
    friend void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonCaptionPlacementTest : public ButtonTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ButtonCaptionPlacementTest, CaptionSitsWhereTheStyleSays)
{
    const PlacementCase& row = GetParam();
    HWND button = CreateButton("Hi", row.style);
    // The outermost ring is left out, so that a push button's dark edge never counts as ink.
    RECT area{2, 2, kWidth - 2, kHeight - 2};
    if (row.area == Area::RightOfBox) {
        area = RECT{kBoxSize + 1, 1, kWidth - 1, kHeight - 1};
    } else if (row.area == Area::LeftOfBox) {
        area = RECT{1, 1, kWidth - kBoxSize - 1, kHeight - 1};
    }
    const Ink ink = InkIn(button, area, IsDark);
    ASSERT_GT(ink.count, 0);
    double value = 0;
    switch (row.measure) {
    case Measure::Left: value = ink.box.left; break;
    case Measure::Right: value = ink.box.right; break;
    case Measure::CentreX: value = (ink.box.left + ink.box.right) / 2.0; break;
    case Measure::CentreY: value = (ink.box.top + ink.box.bottom) / 2.0; break;
    }
    EXPECT_GE(value, row.low);
    EXPECT_LE(value, row.high);
}

constexpr double kW = ButtonTest::kWidth;
constexpr double kH = ButtonTest::kHeight;
constexpr double kCaptionStart = kBoxSize + 4;

INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonCaptionPlacementTest,
    ::testing::Values(
        PlacementCase{"PushLeft", BS_PUSHBUTTON | BS_LEFT, Area::Face, Measure::Left, 2, 5},
        PlacementCase{"PushRight", BS_PUSHBUTTON | BS_RIGHT, Area::Face, Measure::Right, kW - 5, kW - 2},
        PlacementCase{"PushTop", BS_PUSHBUTTON | BS_TOP, Area::Face, Measure::CentreY, 0, kH / 2 - 3},
        PlacementCase{"PushBottom", BS_PUSHBUTTON | BS_BOTTOM, Area::Face, Measure::CentreY, kH / 2 + 3, kH},
        PlacementCase{"CheckBoxLeftByDefault", BS_CHECKBOX, Area::RightOfBox, Measure::Left, kCaptionStart,
                      kCaptionStart + 2},
        PlacementCase{"CheckBoxRight", BS_CHECKBOX | BS_RIGHT, Area::RightOfBox, Measure::Right, kW - 4, kW - 1},
        PlacementCase{"CheckBoxCentre", BS_CHECKBOX | BS_CENTER, Area::RightOfBox, Measure::CentreX,
                      (kCaptionStart + kW) / 2 - 2, (kCaptionStart + kW) / 2 + 2},
        PlacementCase{"CheckBoxTextLeftOfTheBox", BS_AUTOCHECKBOX | BS_LEFTTEXT, Area::LeftOfBox, Measure::Left, 1, 3},
        PlacementCase{"RadioTop", BS_RADIOBUTTON | BS_TOP, Area::RightOfBox, Measure::CentreY, 0, kH / 2 - 3},
        PlacementCase{"RadioBottom", BS_AUTORADIOBUTTON | BS_BOTTOM, Area::RightOfBox, Measure::CentreY, kH / 2 + 3,
                      kH}),
    RowName());

// BS_MULTILINE wraps a caption too wide for one line at its words and centres the block; without it the caption
// stays one line.
TEST_F(ButtonTest, MultilineCaptionWrapsAtWords)
{
    const char* caption = "one two three four";
    constexpr int kTall = 80;
    auto inkOf = [&](DWORD style) {
        HWND button = CreateButton(caption, style);
        EXPECT_TRUE(MoveWindow(button, 20, 20, kWidth, kTall, TRUE));
        DispatchPending();
        const Ink ink = InkIn(button, RECT{2, 2, kWidth - 2, kTall - 2}, IsDark);
        DestroyWindow(button);
        return ink;
    };
    const Ink single = inkOf(BS_PUSHBUTTON);
    const Ink wrapped = inkOf(BS_PUSHBUTTON | BS_MULTILINE);
    ASSERT_GT(single.count, 0);
    ASSERT_GT(wrapped.count, 0);
    const LONG lineHeight = single.box.bottom - single.box.top;
    EXPECT_GT(wrapped.box.bottom - wrapped.box.top, 2 * lineHeight) << "three or more lines";
    EXPECT_NEAR((wrapped.box.top + wrapped.box.bottom) / 2.0, kTall / 2.0, 4.0) << "the block is centred";
    EXPECT_GT(wrapped.count, single.count) << "no word is cut off";
}

// A check box's focus rectangle goes round its caption, not round the whole button as a push button's does.
TEST_F(ButtonTest, CheckBoxFocusRectangleSurroundsTheCaption)
{
    HWND button = CreateButton("Hi", BS_AUTOCHECKBOX);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto notFace = [face](COLORREF c) { return c != face; };
    const RECT beside{kBoxSize + 1, 0, kWidth, kHeight};
    const Ink caption = InkIn(button, beside, notFace);
    ASSERT_GT(caption.count, 0);

    SetFocus(button);
    DispatchPending();
    const Ink focused = InkIn(button, beside, notFace);
    EXPECT_GT(focused.count, caption.count);
    EXPECT_LT(focused.box.left, caption.box.left);
    EXPECT_LT(focused.box.top, caption.box.top);
    EXPECT_GT(focused.box.right, caption.box.right);
    EXPECT_GT(focused.box.bottom, caption.box.bottom);
    EXPECT_LT(focused.box.right, kWidth - 3) << "not at the push button's inset";

    SetFocus(parent);
    DispatchPending();
    EXPECT_EQ(InkIn(button, beside, notFace).count, caption.count);
}

// Disabled, a check box's caption is embossed: grey with a highlight below and to the right, no black left.
TEST_F(ButtonTest, DisabledCheckBoxCaptionIsEmbossed)
{
    HWND button = CreateButton("Hi", BS_AUTOCHECKBOX);
    EnableWindow(button, FALSE);
    DispatchPending();
    const RECT beside{kBoxSize + 1, 3, kWidth - 2, kHeight - 3};
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const Ink lit = InkIn(button, beside, [light](COLORREF c) { return c == light; });
    const Ink greyInk = InkIn(button, beside, [grey](COLORREF c) { return c == grey; });
    EXPECT_EQ(InkIn(button, beside, IsDark).count, 0);
    ASSERT_GT(greyInk.count, 0);
    ASSERT_GT(lit.count, 0);
    EXPECT_EQ(lit.box.right, greyInk.box.right + 1);
    EXPECT_EQ(lit.box.bottom, greyInk.box.bottom + 1);
}

} // namespace
} // namespace thinwin::test
