// ContextLifetimeTests: a device context whose window is destroyed while a program still holds it draws nothing,
// fails every drawing call, and can still be released.
#include "PlatformTest.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace thinwin::test {
namespace {

// One drawing call on a context, answering whether the call reported failure.
struct DrawingCall {
    const char* name;
    std::function<bool(HDC)> fails;
};

const HBRUSH kRed = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);

const DrawingCall kDrawingCalls[] = {
    {"FillRect",
     [](HDC dc) {
         const RECT r{0, 0, 50, 50};
         return FillRect(dc, &r, kRed) == 0;
     }},
    {"FrameRect",
     [](HDC dc) {
         const RECT r{0, 0, 50, 50};
         return FrameRect(dc, &r, kRed) == 0;
     }},
    {"DrawTextA",
     [](HDC dc) {
         RECT r{0, 0, 200, 50};
         return DrawTextA(dc, "gone", -1, &r, DT_LEFT) == 0;
     }},
    {"TextOutA", [](HDC dc) { return TextOutA(dc, 5, 5, "gone", 4) == FALSE; }},
    {"DrawEdge",
     [](HDC dc) {
         RECT r{0, 0, 50, 50};
         return DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE) == FALSE;
     }},
    {"DrawFocusRect",
     [](HDC dc) {
         const RECT r{0, 0, 50, 50};
         return DrawFocusRect(dc, &r) == FALSE;
     }},
    {"GetPixel", [](HDC dc) { return GetPixel(dc, 5, 5) == CLR_INVALID; }},
    {"SetPixel", [](HDC dc) { return SetPixel(dc, 5, 5, RGB(255, 0, 0)) == static_cast<COLORREF>(-1); }},
};

// Which window of a top-level window with one child the context is on, and which of the two is destroyed.
struct Lifetime {
    const char* name;
    bool contextOnChild;
    bool destroyTopLevel;
};

const Lifetime kLifetimes[] = {
    {"TopLevelDestroyed", false, true},
    {"ChildsTopLevelDestroyed", true, true},
    // The top-level window and its pixels remain: the child's context must still not draw where the child was.
    {"ChildDestroyed", true, false},
};

class DeadContextTest : public PlatformTest, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(DeadContextTest, EveryDrawingCallFailsAndTheContextIsStillReleased)
{
    const Lifetime& lifetime = GetParam();
    for (const DrawingCall& call : kDrawingCalls) {
        SCOPED_TRACE(call.name);
        const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        const HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 100, 80);
        DispatchPending();
        const HWND target = lifetime.contextOnChild ? child : top;
        const DWORD objectsBefore = GdiObjects();
        const HDC dc = GetDC(target);
        ASSERT_NE(dc, nullptr);
        ASSERT_TRUE(DestroyWindow(lifetime.destroyTopLevel ? top : child));
        SetLastError(ERROR_SUCCESS);
        EXPECT_TRUE(call.fails(dc));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(ReleaseDC(target, dc), 1);
        EXPECT_EQ(GdiObjects(), objectsBefore);
        if (!lifetime.destroyTopLevel) {
            EXPECT_EQ(PixelAt(top, 15, 15), GetSysColor(COLOR_WINDOW)) << "drawn where the destroyed child was";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, DeadContextTest, ::testing::ValuesIn(kLifetimes), RowName());

// A window destroyed inside its own WM_PAINT: what it draws after that fails, and EndPaint still ends the paint.
using PaintLifetimeTest = PlatformTest;

TEST_F(PaintLifetimeTest, DrawingAfterDestroyInsidePaintFailsAndEndPaintIsSafe)
{
    const HWND window = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    bool painted = false;
    int fillResult = -1;
    int textResult = -1;
    BOOL endResult = FALSE;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd != window || message != WM_PAINT || painted) {
            return std::nullopt;
        }
        painted = true;
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        DestroyWindow(hwnd);
        const RECT r{0, 0, 100, 100};
        fillResult = FillRect(dc, &r, kRed);
        RECT textRect{0, 0, 200, 50};
        textResult = DrawTextA(dc, "gone", -1, &textRect, DT_LEFT);
        endResult = EndPaint(hwnd, &ps);
        return 0;
    });
    const DWORD objectsBefore = GdiObjects();
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    ASSERT_TRUE(painted);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(fillResult, 0);
    EXPECT_EQ(textResult, 0);
    EXPECT_TRUE(endResult);
    EXPECT_EQ(GdiObjects(), objectsBefore) << "EndPaint released the context";
}

// A control whose subclass destroys the whole top-level window while the control asks for its own text to paint
// it: the control goes on drawing with a context whose window is gone. A window of the same size made at once
// takes the memory the old one's pixels were in, and must show nothing of the control.
struct ControlClass {
    const char* name;
    const char* className;
    DWORD style;
};

const ControlClass kControlClasses[] = {
    {"Button", "BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
    {"Static", "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT},
};

class DestroyWhilePaintingTest : public PlatformTest, public ::testing::WithParamInterface<ControlClass> {};

TEST_P(DestroyWhilePaintingTest, SubclassDestroyingTheTopLevelInGetTextEndsThePaintCleanly)
{
    const ControlClass& control = GetParam();
    const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const HWND child =
        CreateWindowExA(0, control.className, "caption", control.style, 10, 10, 120, 40, top,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    DispatchPending();
    log.Subclass(child);
    bool destroyed = false;
    HWND bystander = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (hwnd != child || message != WM_GETTEXT || destroyed) {
            return std::nullopt;
        }
        destroyed = true;
        DestroyWindow(top);
        bystander = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        // The text the control asked for, so that it has something to draw with the context it still holds.
        const std::string text = "caption";
        const std::size_t length = std::min<std::size_t>(text.size(), wParam ? wParam - 1 : 0);
        if (wParam) {
            std::memcpy(reinterpret_cast<char*>(lParam), text.data(), length);
            reinterpret_cast<char*>(lParam)[length] = '\0';
        }
        return static_cast<LRESULT>(length);
    });
    const DWORD objectsBefore = GdiObjects();
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    ASSERT_TRUE(destroyed) << "the control never asked for its text while painting";
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    // Not yet painted, the new window's client area still holds the face colour its pixels began with.
    const HDC dc = GetDC(bystander);
    RECT client;
    GetClientRect(bystander, &client);
    int foreign = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            foreign += GetPixel(dc, x, y) != GetSysColor(COLOR_BTNFACE);
        }
    }
    ReleaseDC(bystander, dc);
    EXPECT_EQ(foreign, 0) << "the destroyed control drew on another window";
    DestroyWindow(bystander);
    EXPECT_EQ(GdiObjects(), objectsBefore) << "the paint's context was released";
}

INSTANTIATE_TEST_SUITE_P(Controls, DestroyWhilePaintingTest, ::testing::ValuesIn(kControlClasses), RowName());

} // namespace
} // namespace thinwin::test
