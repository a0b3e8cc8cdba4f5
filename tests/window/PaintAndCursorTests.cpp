// PaintAndCursorTests: WM_ERASEBKGND paints BkColor, and WM_SETCURSOR sets the object's cursor in the client area.
#include "WindowObjectTest.h"

#include "util/FillClient.h"
#include "window/TAPIWindow.h"
#include "window/TAPIWindow2.h"
#include "window/TAPIWindow3.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

using PaintTest = WindowObjectTest;

// Reads one pixel in client coordinates. The colour is kept in a local so that the DC is released
// before returning.
COLORREF PixelAt(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

// The client area's corners and centre, where a fill that missed part of the rectangle would show.
void ExpectClientPainted(HWND window, COLORREF expected)
{
    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    // At least 3 pixels each way keeps the five points distinct: with a width of 3 the columns are
    // 0, 1 and 2. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GT(client.right, 2);
    ASSERT_GT(client.bottom, 2);
    const POINT points[] = {{0, 0},
                            {client.right - 1, 0},
                            {0, client.bottom - 1},
                            {client.right - 1, client.bottom - 1},
                            {client.right / 2, client.bottom / 2}};
    for (const POINT& p : points) {
        EXPECT_EQ(PixelAt(window, p.x, p.y), expected) << "at " << p.x << "," << p.y;
    }
}

TEST_F(PaintTest, ShowsTheButtonFaceAndNotTheClassBackground)
{
    // If both colours were equal, a window showing the class background would pass as well.
    ASSERT_NE(ButtonFaceColor(), GetSysColor(COLOR_WINDOW)) << "the two colours must differ for this test";
    auto* object = new TSDIMainWindow(nullptr, UniqueName());
    // The colour is set by the constructor, before there is a window.
    EXPECT_EQ(object->BkColor, GetSysColor(COLOR_BTNFACE));
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    // UpdateWindow in Execute has painted already.
    ExpectClientPainted(window, GetSysColor(COLOR_BTNFACE));
}

// Three ways lead to the same fill: the first paint in Open, WM_ERASEBKGND sent by hand, and a
// repaint. Each uses a new colour, so a step that did not paint would leave the previous one and
// fail.
TEST_F(PaintTest, ErasingPaintsTheCurrentBkColorAndAnswersOne)
{
    auto* object = new TAPIWindow(nullptr, UniqueName());
    object->BkColor = RGB(12, 34, 56);
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    ExpectClientPainted(window, RGB(12, 34, 56));

    object->BkColor = RGB(200, 100, 50);
    HDC dc = GetDC(window);
    // The fill goes into the DC passed in wParam, and the answer 1 tells the system that the
    // background has been erased.
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(window, dc);
    ExpectClientPainted(window, RGB(200, 100, 50));

    // A repaint goes the same way, through BeginPaint's WM_ERASEBKGND.
    object->BkColor = RGB(1, 2, 3);
    InvalidateRect(window, nullptr, TRUE);
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the pixels can be read
    // without running a message loop.
    UpdateWindow(window);
    ExpectClientPainted(window, RGB(1, 2, 3));
}

// The row names only the kind of object, because the object must be made inside the test: it needs
// a fresh name, and its window frees it.
enum class Kind { Window2, Window3Cross, Window3NoCursor, SdiMain };

struct CursorRow {
    std::string name;
    Kind kind;
    // The low word of WM_SETCURSOR's lParam: the part of the window the pointer is over.
    WORD hitTest;
    // The high word of lParam: the mouse message that led to this one, or 0 in menu mode.
    WORD mouseMessage;
    // The answer and the cursor when the object decides; nullopt when the default procedure does.
    std::optional<LRESULT> answer;
    // A system cursor's name, or null when no cursor at all must be showing afterwards.
    const char* cursor;
    // Whether the WM_SETCURSOR entry in the message table must run; false also for the frame rows,
    // which go to the default procedure without it.
    bool tableCalled;
};

// Test listings show a row by its name rather than its bytes.
void PrintTo(const CursorRow& row, std::ostream* out)
{
    *out << row.name;
}

int g_tableCalls = 0;

class CursorTest : public WindowObjectTest, public ::testing::WithParamInterface<CursorRow> {};

// Sends one WM_SETCURSOR and checks three things: the answer, whether the table entry ran, and the
// cursor left showing.
TEST_P(CursorTest, ClientAreaTakesTheObjectsCursorAndTheFrameTheDefault)
{
    const CursorRow& row = GetParam();
    // All the classes are held as TAPIWindow2, which is enough to register a procedure. Cursor is
    // set while the pointer is still a TAPIWindow3.
    TAPIWindow2* object = nullptr;
    switch (row.kind) {
    case Kind::Window2: object = new TAPIWindow2(nullptr, UniqueName()); break;
    case Kind::Window3Cross: {
        auto* window3 = new TAPIWindow3(nullptr, UniqueName());
        window3->Cursor = LoadCursorA(nullptr, IDC_CROSS);
        object = window3;
        break;
    }
    case Kind::Window3NoCursor: object = new TAPIWindow3(nullptr, UniqueName()); break;
    case Kind::SdiMain: object = new TSDIMainWindow(nullptr, UniqueName()); break;
    }
    g_tableCalls = 0;
    // 5 differs from the object's own answer of 1, so the answer alone tells who handled the
    // message.
    object->AddMessageProc(WM_SETCURSOR, [](TMessageRec& message) {
        ++g_tableCalls;
        message.Result = 5;
    });
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    // A known starting cursor that no row expects to be set. Still finding it afterwards means
    // that nobody set one, as in the Window2 row, whose procedure only answers.
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const LRESULT answer =
        SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(row.hitTest, row.mouseMessage));
    // Where the default procedure decides, only the cursor is checked, not its answer.
    if (row.answer) {
        EXPECT_EQ(answer, *row.answer);
    }
    EXPECT_EQ(g_tableCalls, row.tableCalled ? 1 : 0);
    // Predefined cursors are shared, so loading one again gives the same handle and the two can be
    // compared directly.
    const HCURSOR expected = row.cursor != nullptr ? LoadCursorA(nullptr, row.cursor) : nullptr;
    EXPECT_EQ(GetCursor(), expected);
}

// The first three rows differ only in the high word and expect the same result, so the hit test
// alone decides. The no-cursor row expects null rather than the wait cursor: the object sets its
// empty cursor and still answers 1. The two frame rows keep the cross from leaking outside the
// client area.
INSTANTIATE_TEST_SUITE_P(
    TAPIWindow3, CursorTest,
    ::testing::Values(
        CursorRow{"ClientOwnCursor", Kind::Window3Cross, HTCLIENT, WM_MOUSEMOVE, 1, IDC_CROSS, false},
        CursorRow{"ClientHighWordIgnored", Kind::Window3Cross, HTCLIENT, WM_LBUTTONDOWN, 1, IDC_CROSS, false},
        CursorRow{"ClientInMenuMode", Kind::Window3Cross, HTCLIENT, 0, 1, IDC_CROSS, false},
        CursorRow{"ClientNoCursorSet", Kind::Window3NoCursor, HTCLIENT, WM_MOUSEMOVE, 1, nullptr, false},
        CursorRow{"ClientMainWindowArrow", Kind::SdiMain, HTCLIENT, WM_MOUSEMOVE, 1, IDC_ARROW, false},
        CursorRow{"LeftFrameDefaultSizing", Kind::Window3Cross, HTLEFT, WM_MOUSEMOVE, std::nullopt, IDC_SIZEWE, false},
        CursorRow{"CaptionDefaultArrow", Kind::Window3Cross, HTCAPTION, WM_MOUSEMOVE, std::nullopt, IDC_ARROW, false},
        CursorRow{"Window2UsesItsTable", Kind::Window2, HTCLIENT, WM_MOUSEMOVE, 5, IDC_WAIT, true}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace thinwin::test
