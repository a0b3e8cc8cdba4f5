// StaticFrameTests: WS_BORDER and WS_EX_STATICEDGE on a static control: non-client space, drawn as the platform
// draws them, and a style change that shows only once the frame is recalculated.
#include "StaticTest.h"

namespace thinwin::test {
namespace {

constexpr COLORREF kBrush = RGB(255, 255, 0);
constexpr int kWidth = 150;
constexpr int kHeight = 35;

// The two ways a frame is recalculated after its style words change.
enum class Recalculation { SizeChange, FrameChanged };

void Recalculate(HWND control, Recalculation how)
{
    constexpr UINT kKeep = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE;
    if (how == Recalculation::FrameChanged) {
        SetWindowPos(control, nullptr, 0, 0, 0, 0, kKeep | SWP_NOSIZE | SWP_FRAMECHANGED);
    } else {
        // A size change and back, as a program that wants its control's place and size kept does.
        SetWindowPos(control, nullptr, 0, 0, kWidth + 1, kHeight + 1, kKeep);
        SetWindowPos(control, nullptr, 0, 0, kWidth, kHeight, kKeep);
    }
    DispatchPending();
}

struct FrameColors {
    COLORREF topLeft;
    COLORREF bottomRight;
};

// The colours of one ring of the window, that many pixels in from its outer edge, at the middle of each side.
::testing::AssertionResult RingIs(HWND control, int inset, FrameColors expected)
{
    const struct {
        const char* side;
        int x;
        int y;
        COLORREF color;
    } probes[] = {
        {"left", inset, kHeight / 2, expected.topLeft},
        {"top", kWidth / 2, inset, expected.topLeft},
        {"right", kWidth - 1 - inset, kHeight / 2, expected.bottomRight},
        {"bottom", kWidth / 2, kHeight - 1 - inset, expected.bottomRight},
    };
    for (const auto& probe : probes) {
        const COLORREF seen = StaticTest::WindowPixel(control, probe.x, probe.y);
        if (seen != probe.color) {
            return ::testing::AssertionFailure() << "ring " << inset << " " << probe.side << " is 0x" << std::hex
                                                 << seen << ", not 0x" << probe.color;
        }
    }
    return ::testing::AssertionSuccess();
}

struct FrameRow {
    const char* name;
    DWORD style;
    DWORD exStyle;
    int inset; // frame width on each side
    FrameColors outer;
    FrameColors inner; // the ring inside the outer one
    friend void PrintTo(const FrameRow& row, std::ostream* out) { *out << row.name; }
};

class StaticFrameTest : public StaticTest, public ::testing::WithParamInterface<FrameRow> {};

TEST_P(StaticFrameTest, FrameAppearsAndGoesWhenRecalculated)
{
    const FrameRow& row = GetParam();
    const FrameColors plain{kBrush, kBrush};
    for (Recalculation how : {Recalculation::SizeChange, Recalculation::FrameChanged}) {
        SCOPED_TRACE(how == Recalculation::SizeChange ? "by a size change" : "by SWP_FRAMECHANGED");
        AnswerColors(RGB(0, 0, 0), kBrush, kBrush);
        HWND control =
            CreateStatic("Static Control", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER, 10, 10, kWidth, kHeight);
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        const LONG exStyle = GetWindowLongA(control, GWL_EXSTYLE);

        SetWindowLongA(control, GWL_STYLE, style | static_cast<LONG>(row.style));
        SetWindowLongA(control, GWL_EXSTYLE, exStyle | static_cast<LONG>(row.exStyle));
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
        EXPECT_EQ(ClientSize(control).cx, kWidth) << "the frame keeps its old widths until recalculated";
        EXPECT_TRUE(RingIs(control, 0, plain));

        Recalculate(control, how);
        EXPECT_EQ(ClientSize(control).cx, kWidth - 2 * row.inset);
        EXPECT_EQ(ClientSize(control).cy, kHeight - 2 * row.inset);
        EXPECT_TRUE(RingIs(control, 0, row.outer));
        EXPECT_TRUE(RingIs(control, 1, row.inner));
        EXPECT_TRUE(RingIs(control, row.inset, plain)) << "the client starts inside the frame";

        SetWindowLongA(control, GWL_STYLE, style);
        SetWindowLongA(control, GWL_EXSTYLE, exStyle);
        Recalculate(control, how);
        EXPECT_EQ(ClientSize(control).cx, kWidth);
        EXPECT_TRUE(RingIs(control, 0, plain)) << "the frame is gone again";
        DestroyWindow(control);
    }
}

const COLORREF kFrame = GetSysColor(COLOR_WINDOWFRAME);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
const COLORREF kHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);

INSTANTIATE_TEST_SUITE_P(
    Frames, StaticFrameTest,
    ::testing::Values(FrameRow{"Border", WS_BORDER, 0, 1, {kFrame, kFrame}, {kBrush, kBrush}},
                      FrameRow{"StaticEdge", 0, WS_EX_STATICEDGE, 1, {kShadow, kHighlight}, {kBrush, kBrush}},
                      FrameRow{
                          "BorderAndEdge", WS_BORDER, WS_EX_STATICEDGE, 2, {kFrame, kFrame}, {kShadow, kHighlight}}),
    RowName());

} // namespace
} // namespace thinwin::test
