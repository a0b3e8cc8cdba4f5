// ClipPaintTests: WS_CLIPCHILDREN and WS_CLIPSIBLINGS in drawing, and what RedrawWindow erases and paints at once.
#include "PlatformTest.h"

#include <vector>

namespace thinwin::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

class ClipPaintTest : public PlatformTest {
protected:
    // A parent whose WM_PAINT fills its whole client area red, with a green child at (20, 20) of 100 by 60 in it.
    void MakeParentAndChild(DWORD parentStyle)
    {
        parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE | parentStyle, 100, 100, 300, 200);
        child = OpenChild(GreenClass(), parent, WS_CHILD | WS_VISIBLE, 20, 20, 100, 60);
        log.SetHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd != parent || message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            FillWith(dc, kRed);
            EndPaint(hwnd, &ps);
            return 0;
        });
        DispatchPending();
        log.Name(parent, "parent");
        log.Name(child, "child");
        log.Clear();
    }

    HWND OpenChild(const char* cls, HWND owner, DWORD style, int x, int y, int width, int height)
    {
        HWND w = CreateWindowExA(0, cls, "child", style, x, y, width, height, owner, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
        EXPECT_NE(w, nullptr);
        Track(w);
        return w;
    }

    const char* GreenClass()
    {
        if (!m_green) {
            m_green = RegisterTestClass(CreateSolidBrush(kGreen));
        }
        return m_green;
    }

    static void FillWith(HDC dc, COLORREF colour)
    {
        const RECT all{0, 0, 2000, 2000};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }

    // The colour the screen shows at a point of a window's client area.
    static COLORREF OnScreen(HWND w, int x, int y)
    {
        POINT p{x, y};
        ClientToScreen(w, &p);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, p.x, p.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    static bool HasUpdate(HWND w)
    {
        RECT r;
        return GetUpdateRect(w, &r, FALSE) != FALSE;
    }

    HWND parent = nullptr;
    HWND child = nullptr;

private:
    const char* m_green = nullptr;
};

// A parent with WS_CLIPCHILDREN never reaches its child's pixels, whether it paints in WM_PAINT or through GetDC;
// what lies under the child is outside the parent's clip, so reading it there answers CLR_INVALID.
TEST_F(ClipPaintTest, ClipChildrenKeepsTheParentsDrawingOffItsChildren)
{
    MakeParentAndChild(WS_CLIPCHILDREN);
    ASSERT_EQ(OnScreen(child, 10, 10), kGreen);

    ASSERT_TRUE(RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW));
    EXPECT_EQ(OnScreen(parent, 5, 5), kRed);
    EXPECT_EQ(OnScreen(child, 10, 10), kGreen) << "the parent's paint stays off the child";
    EXPECT_FALSE(HasUpdate(child)) << "nothing of the child was covered";

    HDC dc = GetDC(parent);
    FillWith(dc, kBlue);
    EXPECT_EQ(GetPixel(dc, 5, 5), kBlue);
    EXPECT_EQ(GetPixel(dc, 30, 30), CLR_INVALID) << "the child's area is outside the parent's clip";
    ReleaseDC(parent, dc);
    EXPECT_EQ(OnScreen(child, 0, 0), kGreen);
    EXPECT_EQ(OnScreen(child, 99, 59), kGreen);
    EXPECT_EQ(OnScreen(parent, 19, 19), kBlue) << "just beside the child the parent draws";
    EXPECT_EQ(OnScreen(parent, 120, 80), kBlue);
}

// Without WS_CLIPCHILDREN the parent paints over the child, and the child paints again after it.
TEST_F(ClipPaintTest, WithoutClipChildrenTheChildRepaintsAfterItsParent)
{
    MakeParentAndChild(0);
    log.Only({WM_PAINT, WM_ERASEBKGND});
    // Painting the parent alone leaves the child covered and waiting to paint.
    ASSERT_TRUE(RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN));
    EXPECT_EQ(OnScreen(child, 10, 10), kRed);
    EXPECT_TRUE(HasUpdate(child));
    DispatchPending();
    EXPECT_EQ(OnScreen(child, 10, 10), kGreen);
    EXPECT_TRUE(log.Matches({Msg(WM_PAINT).To(parent), Msg(WM_ERASEBKGND).To(parent), Msg(WM_PAINT).To(child),
                             Msg(WM_ERASEBKGND).To(child)}));

    // Erasing the parent at once through GetUpdateRect covers the child as well.
    InvalidateRect(parent, nullptr, TRUE);
    ValidateRect(child, nullptr);
    log.Clear();
    GetUpdateRect(parent, nullptr, TRUE);
    EXPECT_TRUE(log.Matches({Msg(WM_ERASEBKGND).To(parent)}));
    EXPECT_TRUE(HasUpdate(child)) << "the erased parent covered the child";
}

// A child with WS_CLIPSIBLINGS draws nothing where a sibling above it lies; without it, it draws over the sibling.
TEST_F(ClipPaintTest, ClipSiblingsKeepsAChildsDrawingOffTheSiblingsAboveIt)
{
    for (const DWORD clip : {DWORD{WS_CLIPSIBLINGS}, DWORD{0}}) {
        HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        HWND lower = OpenChild(GreenClass(), top, WS_CHILD | WS_VISIBLE | clip, 10, 10, 100, 60);
        HWND upper = OpenChild(GreenClass(), top, WS_CHILD | WS_VISIBLE, 60, 40, 100, 60);
        ASSERT_TRUE(SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
        DispatchPending();
        HDC dc = GetDC(lower);
        FillWith(dc, kBlue);
        ReleaseDC(lower, dc);
        EXPECT_EQ(OnScreen(lower, 5, 5), kBlue) << clip;
        EXPECT_EQ(OnScreen(upper, 5, 5), clip ? kGreen : kBlue) << clip;
        DestroyWindow(top);
    }
}

// Who hears a message a row expects.
enum class To { Parent, Child };

struct Heard {
    UINT message;
    To to;
};

struct RedrawNowCase {
    const char* name;
    DWORD parentStyle;
    UINT flags;
    std::vector<Heard> during; // what the parent and the child hear before RedrawWindow returns
    friend void PrintTo(const RedrawNowCase& row, std::ostream* out) { *out << row.name; }
};

class RedrawNowTest : public ClipPaintTest, public ::testing::WithParamInterface<RedrawNowCase> {};

// RDW_ERASENOW draws the frame (with RDW_FRAME) and erases before RedrawWindow returns, leaving WM_PAINT to the
// queue; RDW_UPDATENOW paints too. The children affected are those RDW_ALLCHILDREN and RDW_NOCHILDREN choose, by
// default those of a parent without WS_CLIPCHILDREN.
TEST_P(RedrawNowTest, ErasesAndPaintsTheAffectedWindowsBeforeReturning)
{
    const RedrawNowCase& row = GetParam();
    MakeParentAndChild(row.parentStyle);
    log.Only({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT});
    ASSERT_TRUE(RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | row.flags));
    Sequence expected;
    for (const Heard& heard : row.during) {
        expected.push_back(Msg(heard.message).To(heard.to == To::Parent ? parent : child));
    }
    EXPECT_TRUE(log.Matches(expected));
    log.Clear();
    DispatchPending();
    EXPECT_EQ(log.Count(WM_ERASEBKGND, parent), 0U) << "the parent is erased once only";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RedrawNowTest,
    ::testing::Values(
        RedrawNowCase{"EraseNowWithFrame",
                      WS_CLIPCHILDREN,
                      RDW_ERASENOW | RDW_FRAME,
                      {{WM_NCPAINT, To::Parent}, {WM_ERASEBKGND, To::Parent}}},
        RedrawNowCase{"EraseNowReachesChildrenOfAnUnclippedParent",
                      0,
                      RDW_ERASENOW,
                      {{WM_ERASEBKGND, To::Parent}, {WM_ERASEBKGND, To::Child}}},
        RedrawNowCase{"EraseNowStopsAtClipChildren", WS_CLIPCHILDREN, RDW_ERASENOW, {{WM_ERASEBKGND, To::Parent}}},
        RedrawNowCase{"AllChildrenPassesClipChildren",
                      WS_CLIPCHILDREN,
                      RDW_ERASENOW | RDW_ALLCHILDREN,
                      {{WM_ERASEBKGND, To::Parent}, {WM_ERASEBKGND, To::Child}}},
        RedrawNowCase{
            "NoChildrenErasesTheParentAlone", 0, RDW_ERASENOW | RDW_NOCHILDREN, {{WM_ERASEBKGND, To::Parent}}},
        RedrawNowCase{
            "UpdateNowPaintsParentThenChild",
            0,
            RDW_UPDATENOW,
            {{WM_PAINT, To::Parent}, {WM_ERASEBKGND, To::Parent}, {WM_PAINT, To::Child}, {WM_ERASEBKGND, To::Child}}},
        RedrawNowCase{"UpdateNowWithNoChildrenPaintsTheParentAlone",
                      0,
                      RDW_UPDATENOW | RDW_NOCHILDREN,
                      {{WM_PAINT, To::Parent}, {WM_ERASEBKGND, To::Parent}}}),
    RowName());

} // namespace
} // namespace thinwin::test
