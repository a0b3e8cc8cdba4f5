// PaintTests: update regions, the order of the paint messages, erasing with the class brush, BeginPaint's clipping.
#include "PlatformTest.h"

#include <thinwin/backend.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace thinwin::test {
namespace {

class PaintTest : public PlatformTest {
protected:
    // A shown window whose first paint is done, so that its update region is empty.
    HWND Painted(const char* className = nullptr)
    {
        HWND w = className ? CreateWindowExA(0, className, "paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                                             200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)
                           : CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        if (className) {
            Track(w);
        }
        DispatchPending();
        log.Clear();
        return w;
    }

    static void Fill(HWND w, const RECT& r, COLORREF colour)
    {
        HDC dc = GetDC(w);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(w, dc);
    }

    static RECT Client(HWND w)
    {
        RECT r{};
        GetClientRect(w, &r);
        return r;
    }

    static bool HasUpdate(HWND w)
    {
        RECT r;
        return GetUpdateRect(w, &r, FALSE) != FALSE;
    }
};

// The queue stops looking for windows to paint while none waits, so each way a window comes to wait, or stops,
// must still bring its WM_PAINT: once, and nothing after it.
TEST_F(PaintTest, EveryWayOfComingToWaitBringsOnePaint)
{
    const auto paintsTaken = [] {
        std::vector<HWND> painted;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_PAINT) {
                painted.push_back(msg.hwnd);
            }
            DispatchMessageA(&msg);
        }
        return painted;
    };
    struct Row {
        const char* name;
        // Leaves the windows as the row says and answers the one that must paint, or null for none.
        std::function<HWND()> arrange;
    };
    const Row rows[] = {
        {"InvalidatedHiddenThenShown",
         [&] {
             HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
             paintsTaken();
             InvalidateRect(w, nullptr, TRUE);
             EXPECT_TRUE(paintsTaken().empty()) << "a hidden window is not painted";
             ShowWindow(w, SW_SHOWNA);
             return w;
         }},
        {"InternalPaintOfAPaintedWindow",
         [&] {
             HWND w = CreateTopLevel();
             paintsTaken();
             RedrawWindow(w, nullptr, nullptr, RDW_INTERNALPAINT);
             return w;
         }},
        {"ValidatedThenInvalidatedAgain",
         [&] {
             HWND w = CreateTopLevel();
             paintsTaken();
             InvalidateRect(w, nullptr, TRUE);
             ValidateRect(w, nullptr);
             EXPECT_TRUE(paintsTaken().empty()) << "validated, it waits no more";
             InvalidateRect(w, nullptr, TRUE);
             return w;
         }},
        {"AnotherWaitingWindowDestroyed",
         [&] {
             HWND gone = CreateTopLevel();
             HWND w = CreateTopLevel();
             paintsTaken();
             InvalidateRect(gone, nullptr, TRUE);
             DestroyWindow(gone);
             InvalidateRect(w, nullptr, TRUE);
             return w;
         }},
    };
    for (const Row& row : rows) {
        const HWND expected = row.arrange();
        const std::vector<HWND> painted = paintsTaken();
        EXPECT_EQ(painted, std::vector<HWND>{expected}) << row.name;
        EXPECT_TRUE(paintsTaken().empty()) << row.name << ": painted, nothing is left";
    }
}

TEST_F(PaintTest, InvalidateRectOnlyMarksTheRegion)
{
    HWND w = Painted();
    ASSERT_FALSE(HasUpdate(w));
    EXPECT_TRUE(InvalidateRect(w, nullptr, TRUE));
    EXPECT_TRUE(log.Matches({})) << "InvalidateRect sends nothing";
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    RECT client = Client(w);
    EXPECT_TRUE(EqualRect(&update, &client));

    ValidateRect(w, nullptr);
    EXPECT_FALSE(HasUpdate(w));
    RECT part{10, 20, 30, 40};
    InvalidateRect(w, &part, FALSE);
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &part));
}

// UpdateWindow sends WM_PAINT itself; BeginPaint sends WM_ERASEBKGND with the paint DC and
// leaves the region empty.
TEST_F(PaintTest, UpdateWindowPaintsDirectlyAndBeginPaintErasesAndValidates)
{
    HWND w = Painted();
    log.Name(w, "main");
    PAINTSTRUCT seen{};
    WPARAM eraseDc = 0;
    log.SetHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND) {
            eraseDc = wParam;
        }
        if (message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        seen = ps;
        EndPaint(w, &ps);
        return 0;
    });
    InvalidateRect(w, nullptr, TRUE);
    EXPECT_TRUE(UpdateWindow(w));
    EXPECT_TRUE(log.Matches({
        Msg(WM_PAINT).To(w),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w),
    }));
    EXPECT_NE(seen.hdc, nullptr);
    EXPECT_EQ(eraseDc, reinterpret_cast<WPARAM>(seen.hdc));
    RECT client = Client(w);
    EXPECT_TRUE(EqualRect(&seen.rcPaint, &client));
    EXPECT_FALSE(seen.fErase) << "the default procedure erased with the class brush";
    EXPECT_FALSE(HasUpdate(w));
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintTest, UpdateWindowWithNothingToPaintSendsNothing)
{
    HWND w = Painted();
    EXPECT_TRUE(UpdateWindow(w));
    EXPECT_TRUE(log.Matches({}));
}

// With the frame invalid too, BeginPaint (here the default procedure's) sends WM_NCPAINT first.
TEST_F(PaintTest, FrameInvalidationSendsNcPaintBeforeEraseInsidePaint)
{
    HWND w = Painted();
    log.Name(w, "main");
    ASSERT_TRUE(RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME));
    EXPECT_TRUE(log.Matches({})) << "RedrawWindow without RDW_UPDATENOW or RDW_ERASENOW only marks";
    UpdateWindow(w);
    EXPECT_TRUE(log.Matches({
        Msg(WM_PAINT).To(w),
        Msg(WM_NCPAINT).To(w),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w),
    }));
    EXPECT_FALSE(HasUpdate(w));
}

struct EraseCase {
    const char* name;
    bool classBrush;
    std::optional<LRESULT> eraseAnswer; // std::nullopt: the default procedure answers
    BOOL invalidateErases;
    bool expectEraseMessage;
    BOOL expectFErase;
    friend void PrintTo(const EraseCase& row, std::ostream* out) { *out << row.name; }
};

class EraseFlagTest : public PaintTest, public ::testing::WithParamInterface<EraseCase> {};

// fErase is TRUE when the background still needs erasing, that is when WM_ERASEBKGND answered 0.
TEST_P(EraseFlagTest, EraseFlagFollowsTheEraseAnswer)
{
    const EraseCase& c = GetParam();
    const char* cls = RegisterTestClass(c.classBrush ? reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1) : nullptr);
    HWND w = Painted(cls);
    ASSERT_NE(w, nullptr);
    BOOL fErase = -1;
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND) {
            return c.eraseAnswer;
        }
        if (message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        fErase = ps.fErase;
        EndPaint(w, &ps);
        return 0;
    });
    InvalidateRect(w, nullptr, c.invalidateErases);
    UpdateWindow(w);
    EXPECT_EQ(log.Count(WM_ERASEBKGND, w), c.expectEraseMessage ? 1u : 0u) << log.Describe();
    EXPECT_EQ(fErase, c.expectFErase);
}

INSTANTIATE_TEST_SUITE_P(Answers, EraseFlagTest,
                         ::testing::Values(EraseCase{"DefaultWithBrush", true, std::nullopt, TRUE, true, FALSE},
                                           EraseCase{"DefaultWithoutBrush", false, std::nullopt, TRUE, true, TRUE},
                                           EraseCase{"AnsweredZero", true, 0, TRUE, true, TRUE},
                                           EraseCase{"AnsweredOne", true, 1, TRUE, true, FALSE},
                                           EraseCase{"NoEraseAsked", true, std::nullopt, FALSE, false, FALSE}),
                         RowName());

// GetMessage does not take WM_PAINT away; it comes back until the region is validated.
TEST_F(PaintTest, PaintKeepsComingUntilValidated)
{
    HWND w = Painted();
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            return 0;
        }
        return std::nullopt;
    });
    InvalidateRect(w, nullptr, FALSE);
    MSG msg{};
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "round " << round;
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
        EXPECT_EQ(msg.hwnd, w);
        DispatchMessageA(&msg);
    }
    ValidateRect(w, nullptr);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PaintTest, DefaultPaintHandlingValidates)
{
    HWND w = Painted();
    InvalidateRect(w, nullptr, TRUE);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessageA(&msg);
    EXPECT_FALSE(HasUpdate(w));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

struct BrushCase {
    const char* name;
    int systemColour; // -1: a solid brush of `colour`
    COLORREF colour;
    friend void PrintTo(const BrushCase& row, std::ostream* out) { *out << row.name; }
};

class ClassBrushTest : public PaintTest, public ::testing::WithParamInterface<BrushCase> {};

// The default WM_ERASEBKGND fills the update area with the class brush, which may be a real brush or
// the COLOR_x + 1 form standing for that system colour.
TEST_P(ClassBrushTest, EraseFillsTheUpdateAreaWithTheClassBrush)
{
    const BrushCase& c = GetParam();
    // A real class brush belongs to the class from now on: UnregisterClassA deletes it.
    HBRUSH brush = c.systemColour >= 0 ? reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(c.systemColour + 1))
                                       : CreateSolidBrush(c.colour);
    const COLORREF expected = c.systemColour >= 0 ? GetSysColor(c.systemColour) : c.colour;
    HWND w = Painted(RegisterTestClass(brush));
    ASSERT_NE(w, nullptr);
    RECT client = Client(w);
    const COLORREF marker = RGB(1, 2, 3);
    ASSERT_NE(marker, expected);

    Fill(w, client, marker);
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    EXPECT_EQ(PixelAt(w, 0, 0), expected);
    EXPECT_EQ(PixelAt(w, client.right / 2, client.bottom / 2), expected);
    EXPECT_EQ(PixelAt(w, client.right - 1, client.bottom - 1), expected);

    Fill(w, client, marker);
    RECT part{10, 10, 20, 20};
    InvalidateRect(w, &part, TRUE);
    UpdateWindow(w);
    EXPECT_EQ(PixelAt(w, 15, 15), expected);
    EXPECT_EQ(PixelAt(w, 25, 25), marker) << "only the update area is erased";
}

INSTANTIATE_TEST_SUITE_P(Brushes, ClassBrushTest,
                         ::testing::Values(BrushCase{"Window", COLOR_WINDOW, 0}, BrushCase{"BtnFace", COLOR_BTNFACE, 0},
                                           BrushCase{"Highlight", COLOR_HIGHLIGHT, 0},
                                           BrushCase{"WindowText", COLOR_WINDOWTEXT, 0},
                                           BrushCase{"Solid", -1, RGB(12, 200, 56)}),
                         RowName());

// BeginPaint clips its DC to the update region, so drawing outside it changes nothing.
TEST_F(PaintTest, BeginPaintClipsToTheUpdateRegion)
{
    HWND w = Painted();
    RECT client = Client(w);
    const COLORREF marker = RGB(1, 2, 3);
    Fill(w, client, marker);
    RECT part{10, 10, 20, 20};
    RECT paintRect{};
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        paintRect = ps.rcPaint;
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(w, &ps);
        return 0;
    });
    InvalidateRect(w, &part, FALSE);
    UpdateWindow(w);
    EXPECT_TRUE(EqualRect(&paintRect, &part));
    EXPECT_EQ(PixelAt(w, 10, 10), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 19, 19), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 20, 20), marker);
    EXPECT_EQ(PixelAt(w, 50, 50), marker);
}

struct ChildPaintCase {
    const char* name;
    DWORD parentStyle;
    bool childInvalidated;
    friend void PrintTo(const ChildPaintCase& row, std::ostream* out) { *out << row.name; }
};

class ChildPaintTest : public PaintTest, public ::testing::WithParamInterface<ChildPaintCase> {};

// docs/stand-in.md: a parent without WS_CLIPCHILDREN paints over its children, so invalidating it invalidates
// them too, and they paint after it.
TEST_P(ChildPaintTest, ParentInvalidationReachesChildrenUnlessClipped)
{
    const ChildPaintCase& c = GetParam();
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE | c.parentStyle, 100, 100, 300, 200);
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE, 10, 10, 100, 50);
    DispatchPending();
    ASSERT_FALSE(HasUpdate(child));
    log.Only({WM_PAINT});
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();
    InvalidateRect(parent, nullptr, TRUE);
    EXPECT_EQ(HasUpdate(child), c.childInvalidated);
    DispatchPending();
    Sequence expected = {Msg(WM_PAINT).To(parent)};
    if (c.childInvalidated) {
        expected.push_back(Msg(WM_PAINT).To(child));
    }
    EXPECT_TRUE(log.Matches(expected));
}

INSTANTIATE_TEST_SUITE_P(Styles, ChildPaintTest,
                         ::testing::Values(ChildPaintCase{"Overlapping", 0, true},
                                           ChildPaintCase{"ClipChildren", WS_CLIPCHILDREN, false}),
                         RowName());

// After SWP_FRAMECHANGED the new frame is drawn (WM_NCPAINT), whether during the call or from the queue.
// The platform has also been seen to send a later WM_PAINT with WM_NCPAINT inside BeginPaint; docs/stand-in.md
// sends a frame-only repaint without WM_PAINT, so only the frame drawing is held here.
TEST_F(PaintTest, FrameChangeRedrawsTheFrame)
{
    HWND w = Painted();
    log.Name(w, "main");
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED));
    DispatchPending();
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_NCCALCSIZE).To(w).WParam(TRUE), Msg(WM_NCPAINT).To(w)}));
    EXPECT_FALSE(HasUpdate(w));
}

// A hidden window paints nothing; showing it makes it paint.
TEST_F(PaintTest, HiddenWindowsDoNotPaintUntilShown)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    DispatchPending();
    InvalidateRect(w, nullptr, TRUE);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    ShowWindow(w, SW_SHOW);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, w);
}

// The pages resident in memory now, in bytes.
long long ResidentBytes()
{
    long long pages = 0;
    long long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// A window keeps the size its program asked for, but what backs it is only what can show on the screen: a pop-up
// of a billion pixels a side, or a window sized to 40,000 a side, costs no more than a screen, and paints what
// shows of it.
TEST_F(PaintTest, HugeWindowsCostAScreenAndPaintWhatShows)
{
    constexpr COLORREF kColour = RGB(12, 200, 56);
    const char* cls = RegisterTestClass(CreateSolidBrush(kColour));
    constexpr long long kAllowance = 48LL << 20;
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    struct Row {
        const char* name;
        int width;
        int height;
        bool bySetWindowPos;
    };
    const Row rows[] = {
        {"a pop-up made huge", 1000000000, 1000000000, false},
        {"a pop-up made wide", 1000000000, 300, false},
        {"a pop-up sized huge later", 40000, 40000, true},
    };
    constexpr int kLargestWindowSide = 32767;
    for (const Row& row : rows) {
        const long long before = ResidentBytes();
        HWND w = CreateWindowExA(0, cls, "huge", WS_POPUP | WS_VISIBLE, 0, 0, row.bySetWindowPos ? 200 : row.width,
                                 row.bySetWindowPos ? 100 : row.height, nullptr, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
        Track(w);
        ASSERT_NE(w, nullptr) << row.name;
        if (row.bySetWindowPos) {
            DispatchPending();
            ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, row.width, row.height, SWP_NOZORDER | SWP_NOMOVE)) << row.name;
        }
        DispatchPending();
        EXPECT_LT(ResidentBytes() - before, kAllowance) << row.name;

        RECT rect{};
        ASSERT_TRUE(GetWindowRect(w, &rect));
        // The size it was given, held to the window range, which is far past any screen.
        EXPECT_EQ(rect.right - rect.left, std::min(row.width, kLargestWindowSide)) << row.name;
        EXPECT_EQ(rect.bottom - rect.top, std::min(row.height, kLargestWindowSide)) << row.name;

        HDC desktop = GetDC(nullptr);
        EXPECT_EQ(GetPixel(desktop, 3, 3), kColour) << row.name;
        const int bottom = std::min<int>(row.height, screen.cy) - 1;
        EXPECT_EQ(GetPixel(desktop, screen.cx - 1, bottom), kColour) << row.name;
        ReleaseDC(nullptr, desktop);

        // Far beyond the screen there is nothing to draw on or read, and trying is harmless.
        HDC dc = GetDC(w);
        const RECT far{row.width - 20, row.height - 20, row.width - 10, row.height - 10};
        EXPECT_NE(FillRect(dc, &far, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
        EXPECT_EQ(GetPixel(dc, row.width - 15, row.height - 15), CLR_INVALID) << row.name;
        EXPECT_EQ(GetPixel(dc, 3, 3), kColour) << row.name;
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
}

// Where even the screen's worth of pixels cannot be served (a screen of 20,000 pixels a side here), creating a
// top-level window that large fails with ERROR_NOT_ENOUGH_MEMORY and leaves nothing behind; a smaller one is made.
TEST(SurfaceLimit, AWindowWhoseSurfaceCannotBeServedIsNotCreated)
{
    EXPECT_EXIT(
        {
            thinwin::ConfigureHeadlessScreen(20000, 20000);
            WNDCLASSA wc{};
            wc.lpfnWndProc = DefWindowProcA;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "SurfaceLimitTest";
            if (!RegisterClassA(&wc)) {
                std::_Exit(10);
            }
            SetLastError(ERROR_SUCCESS);
            HWND huge = CreateWindowExA(0, "SurfaceLimitTest", "huge", WS_POPUP, 0, 0, 20000, 20000, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
            if (huge) {
                std::_Exit(11);
            }
            if (GetLastError() != ERROR_NOT_ENOUGH_MEMORY) {
                std::_Exit(12);
            }
            HWND small = CreateWindowExA(0, "SurfaceLimitTest", "small", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
            if (!small) {
                std::_Exit(13);
            }
            DestroyWindow(small);
            std::_Exit(UnregisterClassA("SurfaceLimitTest", GetModuleHandleA(nullptr)) ? 0 : 14);
        },
        ::testing::ExitedWithCode(0), "");
}

// A deep chain of children paints from the queue once each, every parent before its children, whether the queue
// or UpdateWindow drives it.
TEST_F(PaintTest, DeepChainPaintsOnceEachParentsFirst)
{
    constexpr int kDepth = 300;
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 500);
    Sequence expected = {Msg(WM_PAINT).To(top)};
    HWND parent = top;
    for (int i = 0; i < kDepth; ++i) {
        parent = CreateChild(parent, i + 1, WS_CHILD | WS_VISIBLE, 1, 1, 300, 300);
        ASSERT_NE(parent, nullptr);
        expected.push_back(Msg(WM_PAINT).To(parent));
    }
    DispatchPending();
    log.Only({WM_PAINT});
    for (const bool fromQueue : {true, false}) {
        SCOPED_TRACE(fromQueue ? "from the queue" : "by UpdateWindow");
        log.Clear();
        InvalidateRect(top, nullptr, TRUE);
        if (fromQueue) {
            DispatchPending();
        } else {
            UpdateWindow(top);
        }
        EXPECT_TRUE(log.Matches(expected));
    }
}

// The queue finds the next window to paint from where it found the last, but a window before that one in painting
// order that begins to wait is still painted first: parents before their children, whatever was found last.
TEST_F(PaintTest, AParentThatWaitsAgainPaintsBeforeTheChildFoundLast)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 200, 200);
    HWND grandchild = CreateChild(child, 2, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100);
    DispatchPending();
    log.Only({WM_PAINT});
    log.Clear();
    InvalidateRect(grandchild, nullptr, TRUE);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
    ASSERT_EQ(msg.hwnd, grandchild);
    DispatchMessageA(&msg);
    InvalidateRect(child, nullptr, TRUE);
    DispatchPending();
    EXPECT_TRUE(log.Matches({Msg(WM_PAINT).To(grandchild), Msg(WM_PAINT).To(child), Msg(WM_PAINT).To(grandchild)}))
        << log.Describe();
}

// A grandchild that painted on its own after the whole tree was invalidated is painted over by its ancestors, so
// it paints again after them: the parent's paint marks its child, whose own paint marks the grandchild.
TEST_F(PaintTest, GrandchildPaintedEarlyPaintsAgainAfterItsAncestors)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 200, 200);
    HWND grandchild = CreateChild(child, 2, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100);
    DispatchPending();
    log.Only({WM_PAINT});
    log.Clear();
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(grandchild);
    DispatchPending();
    EXPECT_TRUE(log.Matches(
        {Msg(WM_PAINT).To(grandchild), Msg(WM_PAINT).To(top), Msg(WM_PAINT).To(child), Msg(WM_PAINT).To(grandchild)}))
        << log.Describe();
}

// A grandchild's client and frame show only where every ancestor's client area does, through GetDC and
// GetWindowDC alike.
TEST_F(PaintTest, NestedChildShowsOnlyInsideEveryAncestor)
{
    const COLORREF red = RGB(200, 0, 0);
    const char* redClass = RegisterTestClass(CreateSolidBrush(red));
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    HWND outer = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50);
    HWND middle = CreateChild(outer, 2, WS_CHILD | WS_VISIBLE, 30, 30, 100, 100);
    HWND inner = CreateWindowExA(0, redClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 100, middle, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(inner, nullptr);
    Track(inner);
    DispatchPending();
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    ASSERT_NE(background, red);
    // The inner window's border starts at (50, 50) of the top-level client area; the outer one ends at (60, 60).
    EXPECT_EQ(PixelAt(top, 50, 55), GetSysColor(COLOR_WINDOWFRAME)) << "the border inside every ancestor";
    EXPECT_EQ(PixelAt(top, 55, 55), red) << "the client inside every ancestor";
    EXPECT_EQ(PixelAt(top, 59, 59), red);
    EXPECT_EQ(PixelAt(top, 60, 55), background) << "cut by the outer child";
    EXPECT_EQ(PixelAt(top, 55, 60), background) << "cut by the outer child";
    EXPECT_EQ(PixelAt(top, 149, 55), background) << "the far border is outside the outer child";
}

// The update region keeps each invalidated part apart: with two corners invalidated, the paint covers those corners
// alone, rcPaint and GetUpdateRect answer the box around both, and a pixel drawn between them before survives.
class UpdateRegionTest : public PaintTest {
protected:
    static constexpr COLORREF kMarker = RGB(1, 2, 3);

    // A painted window marked all over, whose WM_PAINT fills everything black; rcPaint is kept.
    HWND MarkedWindow()
    {
        HWND w = Painted();
        Fill(w, Client(w), kMarker);
        log.SetHandler([this, w](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd != w || message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            paintRect = ps.rcPaint;
            const RECT all{0, 0, 2000, 2000};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(hwnd, &ps);
            return 0;
        });
        return w;
    }

    RECT paintRect{};
};

TEST_F(UpdateRegionTest, TwoInvalidatedCornersPaintOnlyTheCorners)
{
    HWND w = MarkedWindow();
    const RECT topLeft{0, 0, 10, 10};
    const RECT farCorner{100, 100, 110, 110};
    InvalidateRect(w, &topLeft, FALSE);
    InvalidateRect(w, &farCorner, FALSE);
    RECT box{};
    EXPECT_TRUE(GetUpdateRect(w, &box, FALSE));
    const RECT both{0, 0, 110, 110};
    EXPECT_TRUE(EqualRect(&box, &both));
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(w, update, FALSE), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(update, 5, 5));
    EXPECT_FALSE(PtInRegion(update, 50, 50));
    UpdateWindow(w);
    EXPECT_TRUE(EqualRect(&paintRect, &both));
    EXPECT_EQ(PixelAt(w, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 109, 109), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 50, 50), kMarker) << "the middle was never invalidated";
    EXPECT_EQ(PixelAt(w, 10, 0), kMarker);
    EXPECT_FALSE(HasUpdate(w));
    EXPECT_EQ(GetUpdateRgn(w, update, FALSE), NULLREGION);
    DeleteObject(update);
}

// Erasing, by the default WM_ERASEBKGND, keeps to the region as well, whether in BeginPaint or at once.
TEST_F(UpdateRegionTest, ErasingCoversTheRegionAlone)
{
    for (const bool eraseNow : {false, true}) {
        HWND w = Painted();
        Fill(w, Client(w), kMarker);
        const COLORREF background = GetSysColor(COLOR_WINDOW);
        const RECT topLeft{0, 0, 10, 10};
        const RECT farCorner{100, 100, 110, 110};
        InvalidateRect(w, &topLeft, TRUE);
        InvalidateRect(w, &farCorner, TRUE);
        if (eraseNow) {
            HRGN update = CreateRectRgn(0, 0, 0, 0);
            GetUpdateRgn(w, update, TRUE);
            DeleteObject(update);
        } else {
            UpdateWindow(w);
        }
        EXPECT_EQ(PixelAt(w, 0, 0), background) << eraseNow;
        EXPECT_EQ(PixelAt(w, 105, 105), background) << eraseNow;
        EXPECT_EQ(PixelAt(w, 50, 50), kMarker) << eraseNow;
        DispatchPending();
    }
}

TEST_F(UpdateRegionTest, ValidatingSubtractsFromTheRegion)
{
    HWND w = MarkedWindow();
    const RECT square{0, 0, 100, 100};
    InvalidateRect(w, &square, FALSE);
    // A hole in the middle leaves the box as it was but takes the hole out of the paint.
    const RECT hole{40, 40, 60, 60};
    ValidateRect(w, &hole);
    RECT box{};
    GetUpdateRect(w, &box, FALSE);
    EXPECT_TRUE(EqualRect(&box, &square));
    // A band off the left narrows the box.
    HRGN band = CreateRectRgn(0, 0, 30, 100);
    EXPECT_TRUE(ValidateRgn(w, band));
    GetUpdateRect(w, &box, FALSE);
    const RECT narrowed{30, 0, 100, 100};
    EXPECT_TRUE(EqualRect(&box, &narrowed));
    UpdateWindow(w);
    EXPECT_EQ(PixelAt(w, 50, 50), kMarker) << "the validated hole is not repainted";
    EXPECT_EQ(PixelAt(w, 10, 10), kMarker) << "nor the validated band";
    EXPECT_EQ(PixelAt(w, 35, 50), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 99, 99), RGB(0, 0, 0));
    // Validating everything that waits leaves nothing to paint.
    InvalidateRect(w, &hole, FALSE);
    ValidateRgn(w, nullptr);
    EXPECT_FALSE(HasUpdate(w));
    DeleteObject(band);
}

TEST_F(UpdateRegionTest, InvalidatedRegionsPaintTheirShape)
{
    HWND w = MarkedWindow();
    HRGN circle = CreateEllipticRgn(0, 0, 60, 60);
    EXPECT_TRUE(InvalidateRgn(w, circle, FALSE));
    UpdateWindow(w);
    const RECT box{0, 0, 60, 60};
    EXPECT_TRUE(EqualRect(&paintRect, &box));
    EXPECT_EQ(PixelAt(w, 30, 30), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 0, 0), kMarker) << "the box's corner is outside the circle";
    EXPECT_EQ(PixelAt(w, 59, 59), kMarker);

    // RedrawWindow takes a region the same way, and looks past the rectangle given with it.
    HRGN corners = CreateRectRgn(0, 0, 5, 5);
    HRGN other = CreateRectRgn(80, 0, 85, 5);
    CombineRgn(corners, corners, other, RGN_OR);
    Fill(w, Client(w), kMarker);
    const RECT ignored{0, 0, 200, 100};
    EXPECT_TRUE(RedrawWindow(w, &ignored, corners, RDW_INVALIDATE | RDW_UPDATENOW));
    EXPECT_EQ(PixelAt(w, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 84, 4), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(w, 40, 2), kMarker);
    EXPECT_FALSE(InvalidateRgn(w, reinterpret_cast<HRGN>(GetStockObject(BLACK_BRUSH)), FALSE))
        << "a brush is no region";
    EXPECT_EQ(GetUpdateRgn(w, nullptr, FALSE), ERROR);
    DeleteObject(other);
    DeleteObject(corners);
    DeleteObject(circle);
}

} // namespace
} // namespace thinwin::test
