// ScrollBarLookTests: the classic look of a window's own bar, pixel by pixel: arrows, glyphs, track and thumb.
#include "ScrollBarTest.h"

namespace thinwin::test {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kArrow = 16;

class ScrollBarLookTest : public ScrollBarTest {
protected:
    void SetUp() override
    {
        ScrollBarTest::SetUp();
        window = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
        bar = VerticalBar(window);
    }

    COLORREF At(int x, int y) const { return ScreenPixelOf(window, POINT{bar.left + x, bar.top + y}); }
    COLORREF FromBottom(int x, int y) const { return ScreenPixelOf(window, POINT{bar.left + x, bar.bottom - 1 - y}); }

    HWND window = nullptr;
    RECT bar{};
};

// The triangle is seven pixels across and four deep, its tip one pixel, centred in the raised button.
TEST_F(ScrollBarLookTest, ArrowsAreRaisedButtonsWithATriangle)
{
    EXPECT_EQ(At(1, 1), kWhite) << "the raised edge's light inner line";
    EXPECT_EQ(At(kArrow - 1, kArrow - 1), kBlack) << "its dark outer line";
    EXPECT_EQ(At(kArrow - 2, kArrow - 2), kShadow);
    EXPECT_EQ(At(7, 6), kBlack) << "the up arrow's tip";
    EXPECT_EQ(At(7, 5), kFace) << "nothing above the tip";
    EXPECT_EQ(At(4, 9), kBlack) << "the base's left end";
    EXPECT_EQ(At(10, 9), kBlack) << "the base's right end";
    EXPECT_EQ(At(3, 9), kFace);
    EXPECT_EQ(At(11, 9), kFace);
    EXPECT_EQ(FromBottom(7, 6), kBlack) << "the down arrow's tip points down";
    EXPECT_EQ(FromBottom(4, 9), kBlack);
}

TEST_F(ScrollBarLookTest, ADisabledArrowIsEmbossedGrey)
{
    EnableScrollBar(window, SB_VERT, ESB_DISABLE_UP);
    EXPECT_EQ(At(7, 6), kShadow) << "the glyph in the shadow colour";
    EXPECT_EQ(At(11, 10), kWhite) << "and its highlight one pixel down and right";
    EXPECT_EQ(FromBottom(7, 6), kBlack) << "the other arrow stays enabled";
}

// The thumb stands for the page: a raised box, its length the track's share that the page is of the range.
TEST_F(ScrollBarLookTest, TheThumbIsRaisedAndAsLongAsThePageIsOfTheRange)
{
    const int track = (bar.bottom - bar.top) - 2 * kArrow;
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 50, 0, 0};
    SetScrollInfo(window, SB_VERT, &si, TRUE);
    const int thumb = track / 2;
    EXPECT_EQ(At(1, kArrow + 1), kWhite) << "the thumb's light edge";
    EXPECT_EQ(At(kArrow - 1, kArrow + thumb - 1), kBlack) << "its dark edge at half the track";
    EXPECT_EQ(At(8, kArrow + thumb / 2), kFace) << "its face";
    // Below it the track is a checkerboard of the scroll bar colour and white.
    const COLORREF a = At(8, kArrow + thumb + 3);
    const COLORREF b = At(9, kArrow + thumb + 3);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == kFace && b == kWhite) || (a == kWhite && b == kFace)) << std::hex << a << " " << b;
    EXPECT_EQ(At(8, kArrow + thumb + 4), b) << "the next row starts with the other colour";

    // A tiny page keeps the thumb at its least length, half an arrow.
    si = SCROLLINFO{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 1, 0, 0};
    SetScrollInfo(window, SB_VERT, &si, TRUE);
    EXPECT_EQ(At(kArrow - 1, kArrow + kArrow / 2 - 1), kBlack) << "the thumb's dark edge at eight pixels";
}

TEST_F(ScrollBarLookTest, APressedArrowIsSunken)
{
    COLORREF inner = 0;
    COLORREF tip = 0;
    PressWithSteps(POINT{bar.left + 8, bar.top + 8}, {[&] {
                       inner = At(1, 1);
                       tip = At(8, 7);
                   }});
    EXPECT_EQ(inner, kBlack) << "the sunken edge's dark inner line";
    EXPECT_EQ(tip, kBlack) << "the glyph one pixel down and right";
    EXPECT_EQ(At(1, 1), kWhite) << "raised again after the release";
}

} // namespace
} // namespace thinwin::test
