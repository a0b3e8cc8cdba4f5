// CaretTests: the caret's counts, pixels, blinking, painting and lifetime, on the headless screen with its clock held.
#include "PlatformTest.h"

#include <thinwin/backend.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace thinwin::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT kDefaultBlink = 530;

class CaretTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Blinking follows the tick clock; held, only the test moves it.
        ASSERT_TRUE(HoldHeadlessClock(true));
    }

    void TearDown() override
    {
        DestroyCaret();
        SetCaretBlinkTime(kDefaultBlink);
        HoldHeadlessClock(false);
        PlatformTest::TearDown();
    }

    // A painted top-level window with a white client area.
    HWND Painted()
    {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        DispatchPending();
        return w;
    }

    // Whether the pixels of the rectangle are all inverted from white (black) and its border of one pixel all white.
    static ::testing::AssertionResult ShowsCaretAt(HWND w, RECT caret)
    {
        for (int y = caret.top - 1; y <= caret.bottom; ++y) {
            for (int x = caret.left - 1; x <= caret.right; ++x) {
                if (x < 0 || y < 0) {
                    continue;
                }
                const bool inside = x >= caret.left && x < caret.right && y >= caret.top && y < caret.bottom;
                const COLORREF want = inside ? kBlack : kWhite;
                if (PixelAt(w, x, y) != want) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                         << PixelAt(w, x, y) << ", not 0x" << want;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    static ::testing::AssertionResult ShowsNoCaret(HWND w, RECT area)
    {
        InflateRect(&area, 1, 1);
        for (int y = std::max(LONG{0}, area.top); y < area.bottom; ++y) {
            for (int x = std::max(LONG{0}, area.left); x < area.right; ++x) {
                if (PixelAt(w, x, y) != kWhite) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not white";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The message loop looks once, which is when the caret blinks.
    static void Look()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }

    static void RunAndLook(unsigned int milliseconds)
    {
        ASSERT_TRUE(RunHeadlessClockForward(milliseconds));
        Look();
    }
};

TEST_F(CaretTest, IsInvertedPixelsWhereItStandsAndGoneOnceHidden)
{
    HWND w = Painted();
    HDC dc = GetDC(w);
    const RECT coloured{40, 10, 60, 40};
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 200));
    FillRect(dc, &coloured, brush);
    DeleteObject(brush);
    ReleaseDC(w, dc);

    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    // Created hidden, at the client's corner.
    EXPECT_TRUE(ShowsNoCaret(w, RECT{0, 0, 2, 10}));
    ASSERT_TRUE(SetCaretPos(5, 5));
    EXPECT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{5, 5, 7, 15}));
    EXPECT_TRUE(HideCaret(w));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{5, 5, 7, 15}));

    // Over colour, each channel is inverted, and given back exactly.
    ASSERT_TRUE(SetCaretPos(45, 15));
    ASSERT_TRUE(ShowCaret(w));
    EXPECT_EQ(PixelAt(w, 45, 15), RGB(245, 235, 55));
    EXPECT_EQ(PixelAt(w, 47, 15), RGB(10, 20, 200));
    ASSERT_TRUE(DestroyCaret());
    EXPECT_EQ(PixelAt(w, 45, 15), RGB(10, 20, 200));
}

struct CountStep {
    const char* call; // "show" or "hide"
    BOOL answer;
    bool shows;
};

std::ostream& operator<<(std::ostream& out, const CountStep& step)
{
    return out << step.call << " -> " << step.answer;
}

TEST_F(CaretTest, ShowAndHideCountAsDocumented)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, nullptr, 3, 8));
    ASSERT_TRUE(SetCaretPos(10, 10));
    const RECT caret{10, 10, 13, 18};
    // From creation the caret is hidden once; hiding adds up, and each ShowCaret takes one away until it shows, past
    // which ShowCaret fails.
    const std::vector<CountStep> steps = {
        {"show", TRUE, true},  {"show", FALSE, true}, {"hide", TRUE, false}, {"hide", TRUE, false},
        {"hide", TRUE, false}, {"show", TRUE, false}, {"show", TRUE, false}, {"show", TRUE, true},
        {"show", FALSE, true}, {"hide", TRUE, false}, {"show", TRUE, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CountStep& step = steps[i];
        // Every other call names the window through NULL: the program's caret, whichever window owns it.
        HWND named = i % 2 == 0 ? w : nullptr;
        const BOOL answer = std::string(step.call) == "show" ? ShowCaret(named) : HideCaret(named);
        EXPECT_EQ(answer, step.answer) << "step " << i << ": " << step;
        EXPECT_TRUE(step.shows ? ShowsCaretAt(w, caret) : ShowsNoCaret(w, caret)) << "step " << i << ": " << step;
    }
}

struct ErrorCase {
    const char* name;
    std::function<BOOL(HWND owner, HWND other)> call;
    DWORD error;
};

TEST_F(CaretTest, RefusesWhatTheWindowDoesNotOwn)
{
    HWND owner = Painted();
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 150, 150, 200, 100);
    HWND stale = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    DestroyWindow(stale);
    HBRUSH notABitmap = CreateSolidBrush(kBlack);
    const std::vector<ErrorCase> withCaret = {
        {"ShowCaret of another window", [](HWND, HWND o) { return ShowCaret(o); }, ERROR_ACCESS_DENIED},
        {"HideCaret of another window", [](HWND, HWND o) { return HideCaret(o); }, ERROR_ACCESS_DENIED},
        {"ShowCaret of a destroyed window", [&](HWND, HWND) { return ShowCaret(stale); }, ERROR_INVALID_WINDOW_HANDLE},
        {"CreateCaret for a destroyed window", [&](HWND, HWND) { return CreateCaret(stale, nullptr, 1, 1); },
         ERROR_INVALID_WINDOW_HANDLE},
        {"CreateCaret for the desktop", [](HWND, HWND) { return CreateCaret(GetDesktopWindow(), nullptr, 1, 1); },
         ERROR_ACCESS_DENIED},
        {"CreateCaret from a brush",
         [&](HWND o, HWND) { return CreateCaret(o, reinterpret_cast<HBITMAP>(notABitmap), 1, 1); },
         ERROR_INVALID_HANDLE},
        {"CreateCaret of negative width", [](HWND o, HWND) { return CreateCaret(o, nullptr, -2, 10); },
         ERROR_INVALID_PARAMETER},
        {"GetCaretPos into nothing", [](HWND, HWND) { return GetCaretPos(nullptr); }, ERROR_INVALID_PARAMETER},
        {"SetCaretBlinkTime of 0", [](HWND, HWND) { return SetCaretBlinkTime(0); }, ERROR_INVALID_PARAMETER},
    };
    const std::vector<ErrorCase> withoutCaret = {
        {"ShowCaret", [](HWND o, HWND) { return ShowCaret(o); }, ERROR_ACCESS_DENIED},
        {"ShowCaret of NULL", [](HWND, HWND) { return ShowCaret(nullptr); }, ERROR_ACCESS_DENIED},
        {"HideCaret of NULL", [](HWND, HWND) { return HideCaret(nullptr); }, ERROR_ACCESS_DENIED},
        {"SetCaretPos", [](HWND, HWND) { return SetCaretPos(1, 1); }, ERROR_ACCESS_DENIED},
        {"GetCaretPos",
         [](HWND, HWND) {
             POINT p{};
             return GetCaretPos(&p);
         },
         ERROR_ACCESS_DENIED},
        {"DestroyCaret", [](HWND, HWND) { return DestroyCaret(); }, ERROR_ACCESS_DENIED},
    };
    ASSERT_TRUE(CreateCaret(owner, nullptr, 2, 2));
    for (const ErrorCase& c : withCaret) {
        SetLastError(0);
        EXPECT_FALSE(c.call(owner, other)) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    // None of the refused calls took the caret from its window.
    EXPECT_TRUE(ShowCaret(owner));
    ASSERT_TRUE(DestroyCaret());
    for (const ErrorCase& c : withoutCaret) {
        SetLastError(0);
        EXPECT_FALSE(c.call(owner, other)) << c.name << " without a caret";
        EXPECT_EQ(GetLastError(), c.error) << c.name << " without a caret";
    }
    DeleteObject(notABitmap);
}

TEST_F(CaretTest, SizeZeroIsTheWindowBorder)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, nullptr, 0, 0));
    ASSERT_TRUE(SetCaretPos(20, 20));
    ASSERT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{20, 20, 20 + GetSystemMetrics(SM_CXBORDER), 20 + GetSystemMetrics(SM_CYBORDER)}));

    // Width 0 with a height: a line as wide as the border.
    ASSERT_TRUE(CreateCaret(w, nullptr, 0, 12));
    ASSERT_TRUE(SetCaretPos(30, 20));
    ASSERT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{30, 20, 30 + GetSystemMetrics(SM_CXBORDER), 32}));
}

TEST_F(CaretTest, GreyCaretInvertsEveryOtherPixel)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, reinterpret_cast<HBITMAP>(1), 4, 3));
    ASSERT_TRUE(SetCaretPos(11, 7));
    ASSERT_TRUE(ShowCaret(w));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(PixelAt(w, 11 + x, 7 + y), (x + y) % 2 == 0 ? kBlack : kWhite) << x << ", " << y;
        }
    }
    EXPECT_EQ(PixelAt(w, 15, 7), kWhite);
    ASSERT_TRUE(HideCaret(w));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{11, 7, 15, 10}));
}

TEST_F(CaretTest, BitmapCaretTakesTheBitmapsShapeAndInvertsItsWhiteBits)
{
    HWND w = Painted();
    // Rows of a monochrome bitmap are padded to 16 bits: 1 0 1 over 0 1 0.
    const BYTE bits[] = {0xA0, 0x00, 0x40, 0x00};
    HBITMAP shape = CreateBitmap(3, 2, 1, 1, bits);
    ASSERT_NE(shape, nullptr);
    // The bitmap's own size wins over the one given.
    ASSERT_TRUE(CreateCaret(w, shape, 50, 50));
    ASSERT_TRUE(SetCaretPos(30, 30));
    ASSERT_TRUE(ShowCaret(w));
    const bool white[2][3] = {{true, false, true}, {false, true, false}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(PixelAt(w, 30 + x, 30 + y), white[y][x] ? kBlack : kWhite) << x << ", " << y;
        }
    }
    EXPECT_TRUE(ShowsNoCaret(w, RECT{30, 33, 33, 40}));
    EXPECT_EQ(PixelAt(w, 33, 30), kWhite);
    ASSERT_TRUE(DestroyCaret());
    EXPECT_TRUE(ShowsNoCaret(w, RECT{30, 30, 33, 32}));
    DeleteObject(shape);
}

TEST_F(CaretTest, MovesInClientCoordinatesLeavingNothingBehind)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 6));
    ASSERT_TRUE(SetCaretPos(5, 5));
    ASSERT_TRUE(ShowCaret(w));
    ASSERT_TRUE(SetCaretPos(40, 8));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{5, 5, 7, 11}));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{40, 8, 42, 14}));
    POINT at{};
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, 40);
    EXPECT_EQ(at.y, 8);

    // A hidden caret moves too, and shows at its new place.
    ASSERT_TRUE(HideCaret(w));
    ASSERT_TRUE(SetCaretPos(70, 20));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{40, 8, 42, 14}));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{70, 20, 72, 26}));
    ASSERT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{70, 20, 72, 26}));
}

// Scrolling a window's content takes the caret off while the pixels move and puts it back moved with them, so
// neither a copy of it nor a hole is left; a caret outside what moved stays where it was.
TEST_F(CaretTest, ScrollingTheWindowTakesTheCaretAlong)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 6));
    ASSERT_TRUE(SetCaretPos(40, 40));
    ASSERT_TRUE(ShowCaret(w));

    ASSERT_NE(ScrollWindowEx(w, 0, -10, nullptr, nullptr, nullptr, nullptr, 0), ERROR);
    EXPECT_TRUE(ShowsCaretAt(w, RECT{40, 30, 42, 36}));
    EXPECT_TRUE(ShowsNoCaret(w, RECT{40, 37, 42, 46})) << "nothing of it where it was";
    POINT at{};
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.y, 30);

    const RECT above{0, 0, 300, 20};
    ASSERT_NE(ScrollWindowEx(w, 5, 0, &above, nullptr, nullptr, nullptr, 0), ERROR);
    EXPECT_TRUE(ShowsCaretAt(w, RECT{40, 30, 42, 36})) << "outside the scrolled rectangle it stays";
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, 40);
}

TEST_F(CaretTest, BlinksFromTheMessageLoopAtTheBlinkTime)
{
    EXPECT_EQ(GetCaretBlinkTime(), kDefaultBlink);
    HWND w = Painted();
    const RECT caret{10, 10, 12, 20};
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    ASSERT_TRUE(SetCaretPos(10, 10));
    ASSERT_TRUE(ShowCaret(w));

    RunAndLook(kDefaultBlink - 1);
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "before the blink time";
    // The clock alone changes nothing: the loop blinks the caret when it looks for messages.
    ASSERT_TRUE(RunHeadlessClockForward(1));
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "until the loop looks";
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "the blinking makes no message";
    EXPECT_TRUE(ShowsNoCaret(w, caret)) << "after one blink time";
    RunAndLook(kDefaultBlink);
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "after two";

    // A loop away for many blink times finds the caret changed once, in its rhythm.
    RunAndLook(kDefaultBlink * 3);
    EXPECT_TRUE(ShowsNoCaret(w, caret)) << "after five";

    ASSERT_TRUE(SetCaretBlinkTime(100));
    EXPECT_EQ(GetCaretBlinkTime(), 100u);
    // A new blink time starts the blinking again, shown.
    EXPECT_TRUE(ShowsCaretAt(w, caret));
    RunAndLook(100);
    EXPECT_TRUE(ShowsNoCaret(w, caret));

    // A hidden caret does not blink; shown again it starts in its shown half.
    ASSERT_TRUE(HideCaret(w));
    RunAndLook(150);
    EXPECT_TRUE(ShowsNoCaret(w, caret));
    ASSERT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowsCaretAt(w, caret));

    ASSERT_TRUE(SetCaretBlinkTime(INFINITE));
    RunAndLook(10000);
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "a caret that does not blink stays";
}

TEST_F(CaretTest, BlinksWhileGetMessageWaitsForATimer)
{
    HWND w = Painted();
    const RECT caret{10, 10, 12, 20};
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    ASSERT_TRUE(SetCaretPos(10, 10));
    ASSERT_TRUE(ShowCaret(w));
    const DWORD start = GetTickCount();
    ASSERT_NE(SetTimer(w, 1, 2000, nullptr), 0u);
    MSG msg{};
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(GetTickCount() - start, 2000u) << "the blinks on the way did not move the timer";
    // Shown, then changed at 530, 1060 and 1590 ms.
    EXPECT_TRUE(ShowsNoCaret(w, caret));
    KillTimer(w, 1);
}

// On the headless screen the blinking is no reason to wait: a program that waits for nothing else is stuck.
TEST_F(CaretTest, BlinkingAloneDoesNotKeepAStuckProgramWaiting)
{
    HWND w = Painted();
    EXPECT_EXIT(
        {
            CreateCaret(w, nullptr, 2, 10);
            ShowCaret(w);
            MSG msg{};
            GetMessageA(&msg, nullptr, 0, 0);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(CaretTest, MovingRestartsTheBlinkShown)
{
    HWND w = Painted();
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    ASSERT_TRUE(ShowCaret(w));
    RunAndLook(kDefaultBlink);
    ASSERT_TRUE(ShowsNoCaret(w, RECT{0, 0, 2, 10}));
    ASSERT_TRUE(SetCaretPos(50, 10));
    EXPECT_TRUE(ShowsCaretAt(w, RECT{50, 10, 52, 20}));
    RunAndLook(kDefaultBlink - 1);
    EXPECT_TRUE(ShowsCaretAt(w, RECT{50, 10, 52, 20}));
}

class PaintingCaretTest : public CaretTest {
protected:
    // A window whose WM_PAINT notes the pixel under the caret while it paints, then paints its whole client white.
    HWND PaintingWindow()
    {
        HWND w = Painted();
        log.SetHandler([this, w](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd != w || msg != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            m_duringPaint.push_back(GetPixel(dc, 10, 10));
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            EndPaint(hwnd, &ps);
            return 0;
        });
        return w;
    }

    std::vector<COLORREF> m_duringPaint;
};

TEST_F(PaintingCaretTest, PaintingLeavesNoPartOfTheCaret)
{
    HWND w = PaintingWindow();
    const RECT caret{10, 10, 12, 20};
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    ASSERT_TRUE(SetCaretPos(10, 10));
    ASSERT_TRUE(ShowCaret(w));

    // A paint of part of the caret, in each half of the blink.
    for (int half = 0; half < 2; ++half) {
        const RECT part{0, 0, 300, 15};
        ASSERT_TRUE(InvalidateRect(w, &part, TRUE));
        ASSERT_TRUE(UpdateWindow(w));
        ASSERT_FALSE(m_duringPaint.empty());
        EXPECT_EQ(m_duringPaint.back(), kWhite) << "hidden while the window paints, half " << half;
        EXPECT_TRUE(half == 0 ? ShowsCaretAt(w, caret) : ShowsNoCaret(w, caret)) << "half " << half;
        RunAndLook(kDefaultBlink);
    }
    // Wherever the blinking stands, hiding the caret gives back the window's own pixels.
    ASSERT_TRUE(ShowsCaretAt(w, caret));
    ASSERT_TRUE(HideCaret(w));
    EXPECT_TRUE(ShowsNoCaret(w, caret));
    ASSERT_TRUE(ShowCaret(w));

    // An erase outside painting holds it off as well.
    ASSERT_TRUE(InvalidateRect(w, nullptr, TRUE));
    ASSERT_TRUE(RedrawWindow(w, nullptr, nullptr, RDW_ERASENOW));
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "after RDW_ERASENOW";
    DispatchPending();
    EXPECT_TRUE(ShowsCaretAt(w, caret)) << "after the paint that followed";
    ASSERT_TRUE(DestroyCaret());
    EXPECT_TRUE(ShowsNoCaret(w, caret));
}

TEST_F(PaintingCaretTest, ParentPaintingOverItsChildHoldsTheChildsCaretOff)
{
    HWND parent = Painted();
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE, 20, 20, 100, 60);
    DispatchPending();
    ASSERT_TRUE(CreateCaret(child, nullptr, 3, 9));
    ASSERT_TRUE(SetCaretPos(4, 4));
    ASSERT_TRUE(ShowCaret(child));
    ASSERT_TRUE(InvalidateRect(parent, nullptr, TRUE));
    DispatchPending();
    EXPECT_TRUE(ShowsCaretAt(child, RECT{4, 4, 7, 13}));
    ASSERT_TRUE(HideCaret(child));
    EXPECT_TRUE(ShowsNoCaret(child, RECT{4, 4, 7, 13}));
}

TEST_F(CaretTest, NewCaretReplacesTheOldWhicheverWindowOwnedIt)
{
    HWND first = Painted();
    HWND second = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 450, 100, 300, 200);
    DispatchPending();
    ASSERT_TRUE(CreateCaret(first, nullptr, 2, 10));
    ASSERT_TRUE(SetCaretPos(10, 10));
    ASSERT_TRUE(ShowCaret(first));
    ASSERT_TRUE(CreateCaret(second, nullptr, 4, 4));
    EXPECT_TRUE(ShowsNoCaret(first, RECT{10, 10, 12, 20})) << "the old caret is taken off its window";
    EXPECT_TRUE(ShowsNoCaret(second, RECT{0, 0, 4, 4})) << "the new one starts hidden";
    SetLastError(0);
    EXPECT_FALSE(ShowCaret(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    POINT at{-1, -1};
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_TRUE(ShowCaret(second));
    EXPECT_TRUE(ShowsCaretAt(second, RECT{0, 0, 4, 4}));
}

TEST_F(CaretTest, GoesWithItsWindow)
{
    HWND parent = Painted();
    HWND child = CreateChild(parent, 1);
    ASSERT_TRUE(CreateCaret(child, nullptr, 2, 2));
    ASSERT_TRUE(ShowCaret(child));
    ASSERT_TRUE(DestroyWindow(child));
    POINT at{};
    SetLastError(0);
    EXPECT_FALSE(GetCaretPos(&at));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(ShowCaret(nullptr));
    EXPECT_FALSE(DestroyCaret());

    // A caret of another window stays when a window without it goes.
    ASSERT_TRUE(CreateCaret(parent, nullptr, 2, 2));
    HWND unrelated = CreateChild(parent, 2);
    ASSERT_TRUE(DestroyWindow(unrelated));
    EXPECT_TRUE(GetCaretPos(&at));
}

} // namespace
} // namespace thinwin::test
