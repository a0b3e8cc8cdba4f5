// MetricsTests: the classic-theme system metrics and the frame arithmetic built on them.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

using MetricsTest = PlatformTest;

struct MetricCase {
    const char* name;
    int index;
    int value;
    friend void PrintTo(const MetricCase& row, std::ostream* out) { *out << row.name; }
};

class SystemMetricTest : public PlatformTest, public ::testing::WithParamInterface<MetricCase> {};

// The headless screen is 1024 by 768 unless configured; the frame values are the classic theme's.
TEST_P(SystemMetricTest, HasTheClassicValue)
{
    EXPECT_EQ(GetSystemMetrics(GetParam().index), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Metrics, SystemMetricTest,
    ::testing::Values(MetricCase{"CxScreen", SM_CXSCREEN, 1024}, MetricCase{"CyScreen", SM_CYSCREEN, 768},
                      MetricCase{"CxFrame", SM_CXFRAME, 4}, MetricCase{"CyFrame", SM_CYFRAME, 4},
                      MetricCase{"CyCaption", SM_CYCAPTION, 19}, MetricCase{"CyMenu", SM_CYMENU, 19},
                      MetricCase{"CxBorder", SM_CXBORDER, 1}, MetricCase{"CyBorder", SM_CYBORDER, 1},
                      MetricCase{"CxEdge", SM_CXEDGE, 2}, MetricCase{"CxDlgFrame", SM_CXDLGFRAME, 3},
                      MetricCase{"CxSize", SM_CXSIZE, 18}, MetricCase{"CySize", SM_CYSIZE, 18},
                      MetricCase{"CxVScroll", SM_CXVSCROLL, 16}, MetricCase{"CyHScroll", SM_CYHSCROLL, 16},
                      MetricCase{"CxMinTrack", SM_CXMINTRACK, 112}, MetricCase{"CyMinTrack", SM_CYMINTRACK, 27}),
    RowName());

// The indexes that describe the machine and the rest of the classic theme: one screen at the origin, a three-button
// mouse with a wheel, no pen, touch or tablet, and 0 for an index the platform does not know.
INSTANTIATE_TEST_SUITE_P(
    Machine, SystemMetricTest,
    ::testing::Values(
        MetricCase{"CyVThumb", SM_CYVTHUMB, 16}, MetricCase{"CxHThumb", SM_CXHTHUMB, 16},
        MetricCase{"CyVScroll", SM_CYVSCROLL, 16}, MetricCase{"CxHScroll", SM_CXHSCROLL, 16},
        MetricCase{"CxIcon", SM_CXICON, 32}, MetricCase{"CxCursor", SM_CXCURSOR, 32},
        MetricCase{"CxSmIcon", SM_CXSMICON, 16}, MetricCase{"CySmCaption", SM_CYSMCAPTION, 15},
        MetricCase{"CxSmSize", SM_CXSMSIZE, 12}, MetricCase{"CySmSize", SM_CYSMSIZE, 14},
        MetricCase{"CxIconSpacing", SM_CXICONSPACING, 75}, MetricCase{"CyIconSpacing", SM_CYICONSPACING, 75},
        MetricCase{"CxMinimized", SM_CXMINIMIZED, 160}, MetricCase{"CyMinimized", SM_CYMINIMIZED, 24},
        MetricCase{"CxMinSpacing", SM_CXMINSPACING, 160}, MetricCase{"CyMinSpacing", SM_CYMINSPACING, 24},
        MetricCase{"Arrange", SM_ARRANGE, ARW_HIDE}, MetricCase{"CxDrag", SM_CXDRAG, 4},
        MetricCase{"CyDrag", SM_CYDRAG, 4}, MetricCase{"CxMenuCheck", SM_CXMENUCHECK, 13},
        MetricCase{"CyMenuCheck", SM_CYMENUCHECK, 13}, MetricCase{"CxFocusBorder", SM_CXFOCUSBORDER, 1},
        MetricCase{"CyFocusBorder", SM_CYFOCUSBORDER, 1}, MetricCase{"CxPaddedBorder", SM_CXPADDEDBORDER, 0},
        MetricCase{"CxFixedFrame", SM_CXFIXEDFRAME, 3}, MetricCase{"CySizeFrame", SM_CYSIZEFRAME, 4},
        MetricCase{"CxDoubleClk", SM_CXDOUBLECLK, 4}, MetricCase{"CxMaxTrack", SM_CXMAXTRACK, 1032},
        MetricCase{"CyMaximized", SM_CYMAXIMIZED, 776}, MetricCase{"CxVirtualScreen", SM_CXVIRTUALSCREEN, 1024},
        MetricCase{"XVirtualScreen", SM_XVIRTUALSCREEN, 0}, MetricCase{"YVirtualScreen", SM_YVIRTUALSCREEN, 0},
        MetricCase{"Monitors", SM_CMONITORS, 1}, MetricCase{"SameDisplayFormat", SM_SAMEDISPLAYFORMAT, 1},
        MetricCase{"MousePresent", SM_MOUSEPRESENT, 1}, MetricCase{"MouseButtons", SM_CMOUSEBUTTONS, 3},
        MetricCase{"MouseWheel", SM_MOUSEWHEELPRESENT, 1},
        MetricCase{"HorizontalWheel", SM_MOUSEHORIZONTALWHEELPRESENT, 1}, MetricCase{"SwapButton", SM_SWAPBUTTON, 0},
        MetricCase{"Network", SM_NETWORK, 1}, MetricCase{"CleanBoot", SM_CLEANBOOT, 0},
        MetricCase{"Debug", SM_DEBUG, 0}, MetricCase{"PenWindows", SM_PENWINDOWS, 0},
        MetricCase{"DbcsEnabled", SM_DBCSENABLED, 0}, MetricCase{"MidEastEnabled", SM_MIDEASTENABLED, 0},
        MetricCase{"ImmEnabled", SM_IMMENABLED, 0}, MetricCase{"MenuDropAlignment", SM_MENUDROPALIGNMENT, 0},
        MetricCase{"ShowSounds", SM_SHOWSOUNDS, 0}, MetricCase{"SlowMachine", SM_SLOWMACHINE, 0},
        MetricCase{"Secure", SM_SECURE, 0}, MetricCase{"TabletPc", SM_TABLETPC, 0},
        MetricCase{"Digitizer", SM_DIGITIZER, 0}, MetricCase{"MaximumTouches", SM_MAXIMUMTOUCHES, 0},
        MetricCase{"RemoteSession", SM_REMOTESESSION, 0}, MetricCase{"ShuttingDown", SM_SHUTTINGDOWN, 0},
        MetricCase{"CaretBlinking", SM_CARETBLINKINGENABLED, 1}, MetricCase{"NotSlateMode", SM_CONVERTIBLESLATEMODE, 1},
        MetricCase{"SystemDocked", SM_SYSTEMDOCKED, 0}, MetricCase{"UnknownIndex", 9999, 0},
        MetricCase{"NegativeIndex", -1, 0}),
    RowName());

// A 492 by 354 client with a one-row menu makes a 500 by 400 overlapped window.
// The wheel's settings start as a new profile has them, change for the process, and SPIF_SENDCHANGE tells every
// top-level window which one changed; a setting the stand-in does not hold, or nowhere to answer, is refused.
TEST_F(MetricsTest, SystemParametersHoldTheWheelSettings)
{
    HWND w = CreateTopLevel();
    UINT lines = 0;
    UINT chars = 0;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &chars, 0));
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(chars, 3u);

    log.Clear();
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 7, nullptr, SPIF_SENDCHANGE));
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 7u);
    EXPECT_EQ(log.Count(WM_SETTINGCHANGE, w), 1u) << log.Describe();
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0));
    EXPECT_EQ(log.Count(WM_SETTINGCHANGE, w), 1u) << "told only when asked to";

    SetLastError(0);
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_FALSE(SystemParametersInfoA(0x7FFF, 0, &lines, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MetricsTest, AdjustWindowRectAddsFrameCaptionAndMenu)
{
    RECT r{0, 0, 492, 354};
    ASSERT_TRUE(AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, TRUE, 0));
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 400);
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.top, -4 - 19 - 19);

    RECT noMenu{0, 0, 492, 373};
    ASSERT_TRUE(AdjustWindowRectEx(&noMenu, WS_OVERLAPPEDWINDOW, FALSE, 0));
    EXPECT_EQ(noMenu.right - noMenu.left, 500);
    EXPECT_EQ(noMenu.bottom - noMenu.top, 400);
}

TEST_F(MetricsTest, OverlappedWindowClientIsTheWindowLessFrameAndCaption)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 50, 500, 400);
    ASSERT_NE(w, nullptr);
    RECT window{};
    RECT client{};
    ASSERT_TRUE(GetWindowRect(w, &window));
    ASSERT_TRUE(GetClientRect(w, &client));
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 50);
    EXPECT_EQ(window.right - window.left, 500);
    EXPECT_EQ(window.bottom - window.top, 400);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, 492);
    EXPECT_EQ(client.bottom, 373);
    POINT origin = ScreenPoint(w, 0, 0);
    EXPECT_EQ(origin.x, 100 + 4);
    EXPECT_EQ(origin.y, 50 + 4 + 19);
}

// A child's window rectangle is in screen coordinates too; a WS_BORDER child loses one pixel a side.
TEST_F(MetricsTest, ChildRectanglesAreInScreenCoordinates)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 50, 500, 400);
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, 30, 40, 120, 60);
    ASSERT_NE(child, nullptr);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(child, &r));
    POINT parentOrigin = ScreenPoint(parent, 0, 0);
    EXPECT_EQ(r.left, parentOrigin.x + 30);
    EXPECT_EQ(r.top, parentOrigin.y + 40);
    EXPECT_EQ(r.right - r.left, 120);
    EXPECT_EQ(r.bottom - r.top, 60);
    RECT client{};
    ASSERT_TRUE(GetClientRect(child, &client));
    EXPECT_EQ(client.right, 118);
    EXPECT_EQ(client.bottom, 58);
}

struct ColourCase {
    const char* name;
    int index;
    COLORREF colour;
    friend void PrintTo(const ColourCase& row, std::ostream* out) { *out << row.name; }
};

class SystemColourTest : public PlatformTest, public ::testing::WithParamInterface<ColourCase> {};

// As docs/stand-in.md says: the classic scheme; the colour brush paints the same colour.
TEST_P(SystemColourTest, HasTheClassicValueAndItsBrushPaintsIt)
{
    const ColourCase& c = GetParam();
    EXPECT_EQ(GetSysColor(c.index), c.colour);
    HWND w = CreateTopLevel();
    DispatchPending();
    HDC dc = GetDC(w);
    RECT r{0, 0, 4, 4};
    EXPECT_NE(FillRect(dc, &r, GetSysColorBrush(c.index)), 0);
    EXPECT_EQ(GetPixel(dc, 1, 1), c.colour);
    ReleaseDC(w, dc);
}

INSTANTIATE_TEST_SUITE_P(Colours, SystemColourTest,
                         ::testing::Values(ColourCase{"Window", COLOR_WINDOW, RGB(255, 255, 255)},
                                           ColourCase{"WindowText", COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                                           ColourCase{"BtnFace", COLOR_BTNFACE, RGB(192, 192, 192)},
                                           ColourCase{"BtnShadow", COLOR_BTNSHADOW, RGB(128, 128, 128)},
                                           ColourCase{"BtnHighlight", COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
                                           ColourCase{"DarkShadow", COLOR_3DDKSHADOW, RGB(0, 0, 0)},
                                           ColourCase{"ActiveCaption", COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
                                           ColourCase{"InactiveCaption", COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
                                           ColourCase{"CaptionText", COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
                                           ColourCase{"Desktop", COLOR_DESKTOP, RGB(0, 128, 128)}),
                         RowName());

struct EdgeCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    int edge; // pixels of frame on each side
    friend void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }
};

class ChildEdgeTest : public PlatformTest, public ::testing::WithParamInterface<EdgeCase> {};

// WS_BORDER and WS_EX_STATICEDGE take one pixel a side, WS_EX_CLIENTEDGE two (SM_CXEDGE).
TEST_P(ChildEdgeTest, EdgesTakeTheirWidthFromTheClient)
{
    const EdgeCase& c = GetParam();
    RECT r{0, 0, 100, 50};
    ASSERT_TRUE(AdjustWindowRectEx(&r, WS_CHILD | c.style, FALSE, c.exStyle));
    EXPECT_EQ(r.left, -c.edge);
    EXPECT_EQ(r.top, -c.edge);
    EXPECT_EQ(r.right, 100 + c.edge);
    EXPECT_EQ(r.bottom, 50 + c.edge);

    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE | c.style, 10, 10, 100, 50, c.exStyle);
    RECT client{};
    ASSERT_TRUE(GetClientRect(child, &client));
    EXPECT_EQ(client.right, 100 - 2 * c.edge);
    EXPECT_EQ(client.bottom, 50 - 2 * c.edge);
}

INSTANTIATE_TEST_SUITE_P(Edges, ChildEdgeTest,
                         ::testing::Values(EdgeCase{"None", 0, 0, 0}, EdgeCase{"Border", WS_BORDER, 0, 1},
                                           EdgeCase{"StaticEdge", 0, WS_EX_STATICEDGE, 1},
                                           EdgeCase{"ClientEdge", 0, WS_EX_CLIENTEDGE, 2},
                                           EdgeCase{"BorderAndClientEdge", WS_BORDER, WS_EX_CLIENTEDGE, 3}),
                         RowName());

} // namespace
} // namespace thinwin::test
