// ButtonLookTests: the pixels of a push button: bevel, face, caption, focus rectangle and what repaints them.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

// A pixel given from the near edge when x or y is 0 or more, from the far edge when it is negative (-1 is the
// last column or row).
struct EdgeCase {
    const char* name;
    DWORD style;
    bool pushed;
    int x;
    int y;
    int colour; // COLOR_ index
    friend void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonEdgeTest : public ButtonTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ButtonEdgeTest, PixelHasTheSystemColour)
{
    const EdgeCase& row = GetParam();
    HWND button = CreateButton("", row.style);
    if (row.pushed) {
        SendMessageA(button, BM_SETSTATE, TRUE, 0);
    }
    const int x = row.x >= 0 ? row.x : kWidth + row.x;
    const int y = row.y >= 0 ? row.y : kHeight + row.y;
    EXPECT_EQ(PixelAt(button, x, y), GetSysColor(row.colour)) << "at " << x << ", " << y;
}

// The classic push button: outer ring highlight and dark shadow, inner ring 3D light and shadow; pushed, each
// ring swaps its colours; the default button has a window-frame outline outside the bevel.
INSTANTIATE_TEST_SUITE_P(
    Bevel, ButtonEdgeTest,
    ::testing::Values(EdgeCase{"RaisedOuterTopLeft", BS_PUSHBUTTON, false, 0, 0, COLOR_BTNHIGHLIGHT},
                      EdgeCase{"RaisedOuterLeft", BS_PUSHBUTTON, false, 0, ButtonTest::kHeight / 2, COLOR_BTNHIGHLIGHT},
                      EdgeCase{"RaisedOuterTopRight", BS_PUSHBUTTON, false, -1, 0, COLOR_3DDKSHADOW},
                      EdgeCase{"RaisedOuterBottom", BS_PUSHBUTTON, false, ButtonTest::kWidth / 2, -1, COLOR_3DDKSHADOW},
                      EdgeCase{"RaisedOuterBottomRight", BS_PUSHBUTTON, false, -1, -1, COLOR_3DDKSHADOW},
                      EdgeCase{"RaisedInnerTopLeft", BS_PUSHBUTTON, false, 1, 1, COLOR_3DLIGHT},
                      EdgeCase{"RaisedInnerBottomRight", BS_PUSHBUTTON, false, -2, -2, COLOR_BTNSHADOW},
                      EdgeCase{"RaisedInnerRight", BS_PUSHBUTTON, false, -2, ButtonTest::kHeight / 2, COLOR_BTNSHADOW},
                      EdgeCase{"RaisedFace", BS_PUSHBUTTON, false, 2, 2, COLOR_BTNFACE},
                      EdgeCase{"RaisedFaceCentre", BS_PUSHBUTTON, false, ButtonTest::kWidth / 2,
                               ButtonTest::kHeight / 2, COLOR_BTNFACE},
                      EdgeCase{"SunkenOuterTopLeft", BS_PUSHBUTTON, true, 0, 0, COLOR_3DDKSHADOW},
                      EdgeCase{"SunkenOuterBottomRight", BS_PUSHBUTTON, true, -1, -1, COLOR_BTNHIGHLIGHT},
                      EdgeCase{"SunkenInnerTopLeft", BS_PUSHBUTTON, true, 1, 1, COLOR_BTNSHADOW},
                      EdgeCase{"SunkenInnerBottomRight", BS_PUSHBUTTON, true, -2, -2, COLOR_3DLIGHT},
                      EdgeCase{"SunkenFace", BS_PUSHBUTTON, true, 2, 2, COLOR_BTNFACE},
                      EdgeCase{"DefaultFrameTopLeft", BS_DEFPUSHBUTTON, false, 0, 0, COLOR_WINDOWFRAME},
                      EdgeCase{"DefaultFrameBottomRight", BS_DEFPUSHBUTTON, false, -1, -1, COLOR_WINDOWFRAME},
                      EdgeCase{"DefaultOuterTopLeft", BS_DEFPUSHBUTTON, false, 1, 1, COLOR_BTNHIGHLIGHT},
                      EdgeCase{"DefaultOuterBottomRight", BS_DEFPUSHBUTTON, false, -2, -2, COLOR_3DDKSHADOW},
                      EdgeCase{"DefaultInnerBottomRight", BS_DEFPUSHBUTTON, false, -3, -3, COLOR_BTNSHADOW},
                      EdgeCase{"DefaultFace", BS_DEFPUSHBUTTON, false, 3, 3, COLOR_BTNFACE},
                      EdgeCase{"DefaultSunkenOuterTopLeft", BS_DEFPUSHBUTTON, true, 1, 1, COLOR_3DDKSHADOW}),
    RowName());

// Push buttons ignore the brush the parent answers WM_CTLCOLORBTN with; the parent is still asked, with the
// device context the button paints with.
TEST_F(ButtonTest, FaceKeepsItsColourWhateverBrushTheParentGives)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    DWORD contextType = 0;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd != parent || message != WM_CTLCOLORBTN) {
            return std::nullopt;
        }
        contextType = GetObjectType(reinterpret_cast<HGDIOBJ>(wParam));
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        return reinterpret_cast<LRESULT>(red);
    });
    HWND button = CreateButton("OK");
    InvalidateRect(button, nullptr, TRUE);
    DispatchPending();
    ASSERT_GE(log.Count(WM_CTLCOLORBTN, parent), 1u);
    EXPECT_EQ(contextType, static_cast<DWORD>(OBJ_DC));
    EXPECT_EQ(PixelAt(button, kWidth / 2, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(DarkInk(button).count, 0) << "the caption stays in the button text colour";
    DestroyWindow(button);
    DeleteObject(red);
}

TEST_F(ButtonTest, CaptionIsCentredInTheButtonTextColour)
{
    HWND button = CreateButton("OK");
    const Ink ink = DarkInk(button);
    ASSERT_GT(ink.count, 0);
    // Centred within a pixel or two: the glyphs' own side bearings may tip it one way.
    EXPECT_NEAR((ink.box.left + ink.box.right) / 2.0, kWidth / 2.0, 2.0);
    EXPECT_NEAR((ink.box.top + ink.box.bottom) / 2.0, kHeight / 2.0, 2.0);
}

TEST_F(ButtonTest, DisablingEmbossesTheCaptionAndEnablingRestoresIt)
{
    HWND button = CreateButton("OK");
    const Ink enabled = CaptionInk(button);
    ASSERT_GT(DarkInk(button).count, 0);
    EnableWindow(button, FALSE);
    DispatchPending();
    EXPECT_EQ(DarkInk(button).count, 0) << "disabled text is grey, not black";
    const Ink disabled = CaptionInk(button);
    EXPECT_GT(disabled.count, 0) << "the caption is still drawn";
    // Embossed: the grey caption in its place, its highlight a pixel below and to the right.
    RECT embossed = enabled.box;
    embossed.right += 1;
    embossed.bottom += 1;
    EXPECT_TRUE(EqualRect(&disabled.box, &embossed));
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    RECT face{};
    GetClientRect(button, &face);
    InflateRect(&face, -4, -4); // clear of the raised edge, whose light side is the same colour
    EXPECT_GT(InkIn(button, face, [highlight](COLORREF c) { return c == highlight; }).count, 0);
    EnableWindow(button, TRUE);
    DispatchPending();
    EXPECT_GT(DarkInk(button).count, 0);
}

TEST_F(ButtonTest, PushedCaptionMovesOnePixelRightAndDown)
{
    HWND button = CreateButton("OK");
    RECT up = DarkInk(button).box;
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    const RECT down = DarkInk(button).box;
    OffsetRect(&up, 1, 1);
    EXPECT_TRUE(EqualRect(&down, &up));
}

struct FocusCase {
    const char* name;
    DWORD style;
    int inset; // of the focus rectangle from the button's edge
    friend void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonFocusTest : public ButtonTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ButtonFocusTest, FocusRectangleShowsOnlyWithTheFocus)
{
    const FocusCase& row = GetParam();
    HWND button = CreateButton("", row.style);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto notFace = [face](COLORREF c) { return c != face; };
    const int inset = row.inset;
    const RECT line{inset, inset, kWidth - inset, inset + 1};
    const RECT inside{inset - 1, inset - 1, kWidth - inset + 1, inset};
    EXPECT_EQ(InkIn(button, line, notFace).count, 0);

    SetFocus(button);
    DispatchPending();
    EXPECT_NE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS, 0);
    const Ink dots = InkIn(button, line, notFace);
    EXPECT_GT(dots.count, (kWidth - 2 * inset) / 3) << "a dotted line along the top";
    EXPECT_LT(dots.count, kWidth - 2 * inset) << "dotted, not solid";
    EXPECT_EQ(InkIn(button, inside, notFace).count, 0) << "the line lies exactly " << inset << " pixels in";

    SetFocus(parent);
    DispatchPending();
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS, 0);
    EXPECT_EQ(InkIn(button, line, notFace).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, ButtonFocusTest,
                         ::testing::Values(FocusCase{"Push", BS_PUSHBUTTON, 3},
                                           FocusCase{"Default", BS_DEFPUSHBUTTON, 4}),
                         RowName());

TEST_F(ButtonTest, SettingTheTextRepaintsTheCaption)
{
    HWND button = CreateButton("");
    EXPECT_EQ(CaptionInk(button).count, 0);
    ASSERT_TRUE(SetWindowTextA(button, "I"));
    DispatchPending();
    const Ink narrow = DarkInk(button);
    EXPECT_GT(narrow.count, 0);
    ASSERT_TRUE(SetWindowTextA(button, "WWWWW"));
    DispatchPending();
    const Ink wide = DarkInk(button);
    EXPECT_GT(wide.box.right - wide.box.left, 3 * (narrow.box.right - narrow.box.left));
    ASSERT_TRUE(SetWindowTextA(button, ""));
    DispatchPending();
    EXPECT_EQ(CaptionInk(button).count, 0);
}

// A button made by the wide call keeps and draws its caption in Unicode: a character outside the ANSI code page
// shows as itself, not as the '?' an ANSI read of it gives.
TEST_F(ButtonTest, AWideCaptionOutsideTheCodePageDrawsItsOwnCharacters)
{
    HWND questionMarks = CreateButton("???");
    const Ink asQuestionMarks = DarkInk(questionMarks);
    ASSERT_GT(asQuestionMarks.count, 0);
    ASSERT_TRUE(DestroyWindow(questionMarks));

    HWND button = CreateWindowExW(0, L"BUTTON", L"\u03A9\u03A9\u03A9", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20,
                                  kWidth, kHeight, parent, reinterpret_cast<HMENU>(INT_PTR{kButtonId}),
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    UpdateWindow(button);
    char ansi[8] = {};
    GetWindowTextA(button, ansi, 8);
    EXPECT_STREQ(ansi, "???");
    const Ink omegas = DarkInk(button);
    EXPECT_GT(omegas.count, 0);
    EXPECT_NE(omegas.count, asQuestionMarks.count) << "the caption is drawn as three question marks";
}

TEST_F(ButtonTest, FontIsNullUntilSetAndDrawsTheCaption)
{
    HWND button = CreateButton("Hg");
    EXPECT_EQ(SendMessageA(button, WM_GETFONT, 0, 0), 0) << "no font until WM_SETFONT";
    const Ink small = DarkInk(button);

    LOGFONTA big{};
    big.lfHeight = -20;
    big.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirectA(&big);
    ASSERT_NE(font, nullptr);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), font);
    DispatchPending();
    const Ink large = DarkInk(button);
    EXPECT_GT(large.box.bottom - large.box.top, small.box.bottom - small.box.top);
    EXPECT_GT(large.count, small.count);

    // The system font again, as before any font was set.
    SendMessageA(button, WM_SETFONT, 0, TRUE);
    EXPECT_EQ(SendMessageA(button, WM_GETFONT, 0, 0), 0);
    DispatchPending();
    const Ink again = DarkInk(button);
    EXPECT_TRUE(EqualRect(&again.box, &small.box));
    DestroyWindow(button);
    DeleteObject(font);
}

// Never sent WM_SETFONT, a button draws in the system font: bold and larger than the interface font that
// menus and message boxes use, its caption as wide as the system font measures it.
TEST_F(ButtonTest, UnsetFontIsTheBoldSystemFont)
{
    const char* caption = "Change";
    HWND button = CreateButton(caption);
    const Ink system = DarkInk(button);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    DispatchPending();
    const Ink gui = DarkInk(button);

    HDC dc = GetDC(button);
    SIZE systemExtent{};
    SIZE guiExtent{};
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32A(dc, caption, 6, &systemExtent);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextExtentPoint32A(dc, caption, 6, &guiExtent);
    ReleaseDC(button, dc);

    ASSERT_GT(system.count, 0);
    EXPECT_NEAR(system.box.right - system.box.left, systemExtent.cx, 3);
    EXPECT_GT(systemExtent.cx, guiExtent.cx);
    EXPECT_GT(system.box.right - system.box.left, gui.box.right - gui.box.left);
    EXPECT_GT(system.box.bottom - system.box.top, gui.box.bottom - gui.box.top);
    // Bold strokes: more ink for each column the caption spans.
    EXPECT_GT(system.count * (gui.box.right - gui.box.left), gui.count * (system.box.right - system.box.left));
}

// The whole button repaints when it is resized: the bevel moves to the new edge and the caption to the new centre.
TEST_F(ButtonTest, ResizingRedrawsTheWholeButton)
{
    HWND button = CreateButton("OK");
    ASSERT_TRUE(MoveWindow(button, 20, 20, 2 * kWidth, 2 * kHeight, TRUE));
    DispatchPending();
    EXPECT_EQ(PixelAt(button, 2 * kWidth - 1, 2 * kHeight - 1), GetSysColor(COLOR_3DDKSHADOW));
    // Where the old right and bottom edges were, away from the caption, is face now.
    EXPECT_EQ(PixelAt(button, kWidth - 1, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(button, 5, kHeight - 1), GetSysColor(COLOR_BTNFACE));
    const Ink ink = DarkInk(button);
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR((ink.box.left + ink.box.right) / 2.0, kWidth, 2.0);
    EXPECT_NEAR((ink.box.top + ink.box.bottom) / 2.0, kHeight, 2.0);
}

} // namespace
} // namespace thinwin::test
