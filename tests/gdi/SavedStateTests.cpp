// SavedStateTests: SaveDC and RestoreDC: what a saved state brings back, its levels, and what fails.
#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace thinwin::test {
namespace {

class SavedStates : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = TrackClass("SavedStateTest");
        ASSERT_NE(RegisterClassA(&wc), 0);
        window = OpenTopLevel(wc.lpszClassName, "saved", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        ASSERT_NE(window, nullptr);
        DispatchPending();
        dc = GetDC(window);
        ASSERT_NE(dc, nullptr);
    }

    void TearDown() override
    {
        if (dc) {
            ReleaseDC(window, dc);
        }
        HeadlessWindowTest::TearDown();
    }

    HWND window = nullptr;
    HDC dc = nullptr;
};

// One part of the drawing state: set to a value chosen by a number, and read back as a number.
struct StatePart {
    const char* name;
    std::function<void(HDC, int)> set;
    std::function<long long(HDC)> read;
};

HBRUSH BrushFor(int choice)
{
    return static_cast<HBRUSH>(GetStockObject(choice == 1 ? GRAY_BRUSH : BLACK_BRUSH));
}

HFONT FontFor(int choice)
{
    return static_cast<HFONT>(GetStockObject(choice == 1 ? ANSI_FIXED_FONT : DEFAULT_GUI_FONT));
}

const StatePart kParts[] = {
    {"text colour", [](HDC dc, int v) { SetTextColor(dc, RGB(v, 0, 0)); },
     [](HDC dc) { return static_cast<long long>(GetTextColor(dc)); }},
    {"background colour", [](HDC dc, int v) { SetBkColor(dc, RGB(0, v, 0)); },
     [](HDC dc) { return static_cast<long long>(GetBkColor(dc)); }},
    {"background mode", [](HDC dc, int v) { SetBkMode(dc, v == 1 ? TRANSPARENT : OPAQUE); },
     [](HDC dc) { return static_cast<long long>(GetBkMode(dc)); }},
    {"text alignment", [](HDC dc, int v) { SetTextAlign(dc, v == 1 ? TA_RIGHT | TA_BOTTOM : TA_CENTER); },
     [](HDC dc) { return static_cast<long long>(GetTextAlign(dc)); }},
    {"mapping mode", [](HDC dc, int v) { SetMapMode(dc, v == 1 ? MM_TWIPS : MM_ANISOTROPIC); },
     [](HDC dc) { return static_cast<long long>(GetMapMode(dc)); }},
    {"window extent",
     [](HDC dc, int v) {
         SetMapMode(dc, MM_ANISOTROPIC);
         SetWindowExtEx(dc, v, v + 1, nullptr);
     },
     [](HDC dc) {
         SIZE s{};
         GetWindowExtEx(dc, &s);
         return s.cx * 100000LL + s.cy;
     }},
    {"viewport extent",
     [](HDC dc, int v) {
         SetMapMode(dc, MM_ANISOTROPIC);
         SetViewportExtEx(dc, v, -v, nullptr);
     },
     [](HDC dc) {
         SIZE s{};
         GetViewportExtEx(dc, &s);
         return s.cx * 100000LL + s.cy;
     }},
    {"window origin", [](HDC dc, int v) { SetWindowOrgEx(dc, v, 2 * v, nullptr); },
     [](HDC dc) {
         POINT p{};
         GetWindowOrgEx(dc, &p);
         return p.x * 100000LL + p.y;
     }},
    {"viewport origin", [](HDC dc, int v) { SetViewportOrgEx(dc, -v, v, nullptr); },
     [](HDC dc) {
         POINT p{};
         GetViewportOrgEx(dc, &p);
         return p.x * 100000LL + p.y;
     }},
    {"brush", [](HDC dc, int v) { SelectObject(dc, BrushFor(v)); },
     [](HDC dc) { return reinterpret_cast<long long>(GetCurrentObject(dc, OBJ_BRUSH)); }},
    {"font", [](HDC dc, int v) { SelectObject(dc, FontFor(v)); },
     [](HDC dc) { return reinterpret_cast<long long>(GetCurrentObject(dc, OBJ_FONT)); }},
};

TEST_F(SavedStates, RestoreBringsBackEveryPartOfTheState)
{
    for (const StatePart& part : kParts) {
        part.set(dc, 1);
        const long long saved = part.read(dc);
        ASSERT_NE(SaveDC(dc), 0) << part.name;
        part.set(dc, 2);
        ASSERT_NE(part.read(dc), saved) << part.name << " did not change";
        EXPECT_TRUE(RestoreDC(dc, -1)) << part.name;
        EXPECT_EQ(part.read(dc), saved) << part.name;
    }
}

// Levels count from 1 at the first save; a negative level counts back from the latest. Restoring a level drops it
// and every later one.
TEST_F(SavedStates, LevelsAreNumberedAndRestoringDropsTheLaterOnes)
{
    struct LevelCase {
        int restore;
        COLORREF restored; // the text colour that level saved
        int nextSave;      // what the next SaveDC answers
    };
    const LevelCase cases[] = {
        {3, RGB(3, 0, 0), 3},  {-1, RGB(3, 0, 0), 3}, {2, RGB(2, 0, 0), 2},
        {-3, RGB(1, 0, 0), 1}, {1, RGB(1, 0, 0), 1},  {-2, RGB(2, 0, 0), 2},
    };
    for (const LevelCase& c : cases) {
        for (int level = 1; level <= 3; ++level) {
            SetTextColor(dc, RGB(level, 0, 0));
            EXPECT_EQ(SaveDC(dc), level);
        }
        SetTextColor(dc, RGB(9, 9, 9));
        EXPECT_TRUE(RestoreDC(dc, c.restore)) << c.restore;
        EXPECT_EQ(GetTextColor(dc), c.restored) << c.restore;
        EXPECT_EQ(SaveDC(dc), c.nextSave) << c.restore;
        // Back to an empty stack for the next case.
        EXPECT_TRUE(RestoreDC(dc, 1));
        EXPECT_FALSE(RestoreDC(dc, -1));
    }
}

TEST_F(SavedStates, UnknownLevelsFailAndChangeNothing)
{
    EXPECT_FALSE(RestoreDC(dc, -1)); // nothing saved yet
    SetTextColor(dc, RGB(1, 0, 0));
    ASSERT_EQ(SaveDC(dc), 1);
    ASSERT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(7, 0, 0));
    for (const int bad : {0, 3, -3, 100, -100}) {
        SetLastError(0);
        EXPECT_FALSE(RestoreDC(dc, bad)) << bad;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << bad;
    }
    EXPECT_EQ(GetTextColor(dc), RGB(7, 0, 0));
    // A restored state is gone: its level cannot be restored twice.
    EXPECT_TRUE(RestoreDC(dc, 2));
    EXPECT_FALSE(RestoreDC(dc, 2));
    EXPECT_EQ(SaveDC(nullptr), 0);
    EXPECT_FALSE(RestoreDC(nullptr, -1));
}

// A saved state holds its objects by handle: one selected in it is not deleted while the state could bring it
// back, and the state's end, by restoring or by releasing the context, lets it go.
TEST_F(SavedStates, ObjectsInASavedStateStayAliveUntilItEnds)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, red);
    ASSERT_EQ(SaveDC(dc), 1);
    SelectObject(dc, blue);
    ASSERT_EQ(SaveDC(dc), 2);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(blue));

    EXPECT_TRUE(RestoreDC(dc, 1)); // drops the state holding blue as well
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), red);
    EXPECT_TRUE(DeleteObject(blue));
    const RECT r{0, 0, 4, 4};
    EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH))));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));

    ASSERT_EQ(SaveDC(dc), 1);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    ReleaseDC(window, dc);
    dc = nullptr;
    EXPECT_TRUE(DeleteObject(red));
}

} // namespace
} // namespace thinwin::test
