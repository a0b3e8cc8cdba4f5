// StaticTest: the parent window, its colour answers, control creation and pixel probes of the suite.
#include "StaticTest.h"

#include "RecordingClass.h"

namespace thinwin::test {

namespace {

// Builds the parent window, answers its colour requests and reads pixels back from the screen
// contexts for the tests. SetUp installs a handler that consults the answer state on each
// WM_CTLCOLORSTATIC, so a test can change the colours at any time and see them at the next paint.
// The pixel scans share this row-by-row walk, top to bottom, and InkBounds relies on that order.
// TearDown closes the windows before it deletes the GDI objects they may use.
template <typename Visit>
void ForEachClientPixel(HWND window, Visit&& visit)
{
    const SIZE size = StaticTest::ClientSize(window);
    HDC dc = GetDC(window);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            visit(x, y, GetPixel(dc, x, y));
        }
    }
    ReleaseDC(window, dc);
}

} // namespace

void StaticTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    const char* parentClass = TrackClass(UniqueClassName("StaticTestParent"));
    // A class background given as a system colour is its index plus one, cast to a brush handle.
    ASSERT_NE(RegisterRecordingClass(parentClass, reinterpret_cast<HBRUSH>(COLOR_BACKGROUND + 1)), 0);
    log.SetHandler([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        // While the parent is still being created, the member is null, so its messages pass
        // through unanswered.
        if (hwnd != parent || message != WM_CTLCOLORSTATIC || m_answer == Answer::PassOn) {
            return std::nullopt;
        }
        if (m_answer == Answer::Nothing) {
            return 0;
        }
        AnswerCtlColor(reinterpret_cast<HDC>(wParam));
        return reinterpret_cast<LRESULT>(m_brush);
    });
    parent = OpenTopLevel(parentClass, "statics", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    ASSERT_NE(parent, nullptr);
    log.Name(parent, "parent");
    // Pending messages are dispatched before the log is cleared, so a test starts without the
    // traffic of opening the window.
    DispatchPending();
    log.Clear();
}

void StaticTest::TearDown()
{
    // The handler captures this fixture and can hand out m_brush, so it goes first.
    log.SetHandler(nullptr);
    CloseWindows();
    if (m_brush) {
        EXPECT_TRUE(DeleteObject(m_brush));
    }
    if (m_bigFont) {
        EXPECT_TRUE(DeleteObject(m_bigFont));
    }
    HeadlessWindowTest::TearDown();
}

void StaticTest::AnswerColors(COLORREF text, COLORREF back, COLORREF brushColor, int bkMode)
{
    // Only the latest brush is kept, and TearDown deletes just that one, so an earlier one must be
    // freed here.
    if (m_brush) {
        DeleteObject(m_brush);
    }
    m_brush = CreateSolidBrush(brushColor);
    m_text = text;
    m_back = back;
    m_mode = bkMode;
    m_answer = Answer::Colors;
}

void StaticTest::AnswerNothing()
{
    m_answer = Answer::Nothing;
}

void StaticTest::PassColorsOn()
{
    m_answer = Answer::PassOn;
}

void StaticTest::AnswerCtlColor(HDC hdc)
{
    SetTextColor(hdc, m_text);
    SetBkColor(hdc, m_back);
    SetBkMode(hdc, m_mode);
}

HWND StaticTest::CreateStatic(const char* text, DWORD style, int x, int y, int width, int height, DWORD exStyle, int id)
{
    // For a child window the menu parameter holds the control's id, widened through INT_PTR to the
    // size of a handle.
    HWND control =
        CreateWindowExA(exStyle, "STATIC", text, style, x, y, width, height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(control, nullptr) << "CreateWindowExA error " << GetLastError();
    Track(control);
    log.Name(control, "static");
    // Lets the control paint before a test probes its pixels.
    DispatchPending();
    return control;
}

COLORREF StaticTest::ClientPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

COLORREF StaticTest::WindowPixel(HWND window, int x, int y)
{
    // The window context starts at the outer corner, border included: with a border one pixel
    // wide, window pixel (1, 17) is client pixel (0, 16).
    HDC dc = GetWindowDC(window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

RECT StaticTest::InkBounds(HWND window, COLORREF background)
{
    RECT ink{};
    bool any = false;
    ForEachClientPixel(window, [&](int x, int y, COLORREF color) {
        if (color == background) {
            return;
        }
        if (!any) {
            // Right and bottom are exclusive, so a single inked pixel at (5, 3) gives {5, 3, 6, 4}
            // and not an empty rectangle.
            ink = RECT{x, y, x + 1, y + 1};
            any = true;
            return;
        }
        if (x < ink.left) {
            ink.left = x;
        }
        if (x + 1 > ink.right) {
            ink.right = x + 1;
        }
        // Rows come in order, so only the bottom can still grow.
        ink.bottom = y + 1;
    });
    return ink;
}

int StaticTest::CountPixels(HWND window, COLORREF color)
{
    int count = 0;
    ForEachClientPixel(window, [&](int, int, COLORREF each) { count += each == color ? 1 : 0; });
    return count;
}

SIZE StaticTest::ClientSize(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int StaticTest::LineHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

HFONT StaticTest::BigFont()
{
    // Created on first use and then shared for the rest of the test. The negative height asks for
    // a character height of 28 without internal leading.
    if (!m_bigFont) {
        LOGFONTA big{};
        big.lfHeight = -28;
        big.lfWeight = FW_BOLD;
        m_bigFont = CreateFontIndirectA(&big);
        EXPECT_NE(m_bigFont, nullptr);
    }
    return m_bigFont;
}

} // namespace thinwin::test
