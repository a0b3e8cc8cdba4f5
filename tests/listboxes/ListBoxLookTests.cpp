// ListBoxLookTests: the pixels of a list box: the window background, the highlight, the focus rectangle, the
// parent's colours, grey text when disabled, and the border styles.
#include "ListBoxTest.h"

#include <optional>

namespace thinwin::test {
namespace {

class ListBoxLookTest : public ListBoxTest {
protected:
    void TearDown() override
    {
        CloseWindows();
        if (m_brush) {
            DeleteObject(m_brush);
        }
        ListBoxTest::TearDown();
    }

    // The parent answers WM_CTLCOLORLISTBOX with a brush of this colour and sets this text colour.
    void AnswerColors(COLORREF text, COLORREF back)
    {
        m_brush = CreateSolidBrush(back);
        log.SetHandler([this, text, back](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (hwnd != parent || message != WM_CTLCOLORLISTBOX) {
                return std::nullopt;
            }
            SetTextColor(reinterpret_cast<HDC>(wParam), text);
            SetBkColor(reinterpret_cast<HDC>(wParam), back);
            return reinterpret_cast<LRESULT>(m_brush);
        });
    }

    static RECT ItemRect(HWND list, int index)
    {
        RECT item{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        return item;
    }

    // How many pixels of the area have exactly this colour.
    static int CountIn(HWND window, const RECT& area, COLORREF colour)
    {
        int count = 0;
        HDC dc = GetDC(window);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += GetPixel(dc, x, y) == colour ? 1 : 0;
            }
        }
        ReleaseDC(window, dc);
        return count;
    }

    // The pixels on the item rectangle's edge that are neither colour: the focus rectangle's dots.
    static int DotsOnEdge(HWND list, const RECT& item, COLORREF a, COLORREF b)
    {
        int dots = 0;
        HDC dc = GetDC(list);
        for (int x = item.left; x < item.right; ++x) {
            for (const int y : {static_cast<int>(item.top), static_cast<int>(item.bottom) - 1}) {
                const COLORREF c = GetPixel(dc, x, y);
                dots += c != a && c != b ? 1 : 0;
            }
        }
        ReleaseDC(list, dc);
        return dots;
    }

private:
    HBRUSH m_brush = nullptr;
};

TEST_F(ListBoxLookTest, SelectedItemIsHighlighted)
{
    HWND list = CreateList(0);
    AddItems(list, {"one", "two", "three"});
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    DispatchPending();
    const RECT selected = ItemRect(list, 1);
    const RECT plain = ItemRect(list, 2);
    EXPECT_EQ(PixelAt(list, selected.right - 2, selected.top + 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(CountIn(list, selected, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    EXPECT_EQ(PixelAt(list, plain.right - 2, plain.top + 1), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(CountIn(list, plain, GetSysColor(COLOR_HIGHLIGHT)), 0);
    // Below the last item lies the background alone.
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(PixelAt(list, 5, client.bottom - 2), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListBoxLookTest, FocusRectangleMarksTheCaretItem)
{
    HWND list = CreateList(LBS_MULTIPLESEL);
    AddItems(list, {"one", "two", "three"});
    SendMessageA(list, LB_SETCARETINDEX, 2, FALSE);
    DispatchPending();
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_EQ(DotsOnEdge(list, ItemRect(list, 2), window, text), 0);
    SetFocus(list);
    DispatchPending();
    EXPECT_GT(DotsOnEdge(list, ItemRect(list, 2), window, window), kWidth / 2);
    EXPECT_EQ(DotsOnEdge(list, ItemRect(list, 1), window, text), 0);
    SetFocus(parent);
    DispatchPending();
    EXPECT_EQ(DotsOnEdge(list, ItemRect(list, 2), window, text), 0);
}

TEST_F(ListBoxLookTest, ParentPicksTheColours)
{
    const COLORREF text = RGB(200, 0, 0);
    const COLORREF back = RGB(0, 128, 128);
    AnswerColors(text, back);
    HWND list = CreateList(0);
    AddItems(list, {"WWWW"});
    InvalidateRect(list, nullptr, TRUE);
    DispatchPending();
    const RECT item = ItemRect(list, 0);
    EXPECT_EQ(PixelAt(list, item.right - 2, item.top + 1), back);
    EXPECT_GT(CountIn(list, item, text), 0);
}

TEST_F(ListBoxLookTest, DisabledTextIsGrey)
{
    HWND list = CreateList(0);
    AddItems(list, {"WWWW"});
    const RECT item = ItemRect(list, 0);
    EXPECT_GT(CountIn(list, item, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EnableWindow(list, FALSE);
    DispatchPending();
    EXPECT_EQ(CountIn(list, item, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_GT(CountIn(list, item, GetSysColor(COLOR_GRAYTEXT)), 0);
}

struct EdgeCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    int corner; // the system colour of the window's top-left pixel
    friend void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxEdgeTest : public ListBoxLookTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ListBoxEdgeTest, FrameIsDrawnAroundTheList)
{
    HWND list = CreateList(GetParam().style, 100, GetParam().exStyle);
    HDC dc = GetWindowDC(list);
    const COLORREF corner = GetPixel(dc, 0, 0);
    ReleaseDC(list, dc);
    EXPECT_EQ(corner, GetSysColor(GetParam().corner));
}

INSTANTIATE_TEST_SUITE_P(Edges, ListBoxEdgeTest,
                         ::testing::Values(EdgeCase{"Border", WS_BORDER, 0, COLOR_WINDOWFRAME},
                                           EdgeCase{"ClientEdge", 0, WS_EX_CLIENTEDGE, COLOR_3DSHADOW},
                                           EdgeCase{"None", 0, 0, COLOR_WINDOW}),
                         RowName());

} // namespace
} // namespace thinwin::test
