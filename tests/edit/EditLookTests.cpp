// EditLookTests: the pixels of an edit control: the sunken edge, the window background, the selection in the
// highlight colours and when it hides, the parent's colours, grey text, password characters and alignment.
#include "EditTest.h"

#include <optional>

namespace thinwin::test {
namespace {

// The helpers read pixels back from the control's client area and compare them with exact colours,
// so a test must have the control painted before it calls them.
class EditLookTest : public EditTest {
protected:
    void TearDown() override
    {
        // The windows go first: while they exist the parent may still answer a colour message with
        // the brush deleted below.
        CloseWindows();
        // Null in the tests that never called AnswerColors.
        if (m_brush) {
            DeleteObject(m_brush);
        }
        EditTest::TearDown();
    }

    // The parent answers the message with a brush of this colour and sets this text colour.
    void AnswerColors(UINT message, COLORREF text, COLORREF back)
    {
        // m_brush holds a single brush, the one TearDown deletes, so a test calls this once and
        // before the painting it is meant to change.
        m_brush = CreateSolidBrush(back);
        log.SetHandler([this, message, text, back](HWND hwnd, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (hwnd != parent || m != message) {
                // No value leaves the message to its usual handling, so only the one message to
                // the parent is answered here.
                return std::nullopt;
            }
            // For the colour messages wParam is the device context the control will draw with. The
            // background colour goes with the brush: the brush fills the area, the colour fills
            // behind the letters.
            SetTextColor(reinterpret_cast<HDC>(wParam), text);
            SetBkColor(reinterpret_cast<HDC>(wParam), back);
            return reinterpret_cast<LRESULT>(m_brush);
        });
    }

    // How many pixels of the client area have exactly this colour.
    static int CountOf(HWND window, COLORREF colour)
    {
        RECT client{};
        GetClientRect(window, &client);
        int count = 0;
        HDC dc = GetDC(window);
        // A client rectangle starts at 0, 0, so right and bottom are its width and height.
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                // Only an exact match counts, so a blended pixel at a letter's edge is left out.
                // Where a pixel cannot be read GetPixel gives CLR_INVALID, which equals no RGB
                // colour.
                count += GetPixel(dc, x, y) == colour ? 1 : 0;
            }
        }
        ReleaseDC(window, dc);
        return count;
    }

    // The leftmost client column holding a pixel of the colour, or -1.
    static int FirstColumnOf(HWND window, COLORREF colour)
    {
        RECT client{};
        GetClientRect(window, &client);
        HDC dc = GetDC(window);
        int found = -1;
        // Goes column by column, so the first hit is the leftmost; a found column of 0 or more
        // ends this loop as well.
        for (int x = 0; x < client.right && found < 0; ++x) {
            for (int y = 0; y < client.bottom; ++y) {
                if (GetPixel(dc, x, y) == colour) {
                    found = x;
                    break;
                }
            }
        }
        ReleaseDC(window, dc);
        return found;
    }

    // A sum over the client area's pixels that tells two pictures apart.
    static unsigned long long Checksum(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        unsigned long long sum = 0;
        HDC dc = GetDC(window);
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                // The multiplication makes a pixel's place matter: pixels 1 then 2 give 33, but 2
                // then 1 give 63. Overflow simply wraps, as the type is unsigned. The size is not
                // part of the sum, so compare controls of equal size.
                sum = sum * 31 + GetPixel(dc, x, y);
            }
        }
        ReleaseDC(window, dc);
        return sum;
    }

    // UpdateWindow has the paint done before it returns, so the pixels can be read at once without
    // running a message loop.
    static void Repaint(HWND edit)
    {
        InvalidateRect(edit, nullptr, TRUE);
        UpdateWindow(edit);
    }

private:
    // Made by AnswerColors, handed to the control by the parent's handler, and deleted in
    // TearDown.
    HBRUSH m_brush = nullptr;
};

TEST_F(EditLookTest, TheSunkenEdgeSurroundsTheWindowBackground)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "");
    RECT window{};
    GetWindowRect(edit, &window);
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    // The edge lies outside the client area, so it takes the window's own device context, whose
    // origin is the window's corner.
    HDC dc = GetWindowDC(edit);
    // The edge is two pixels deep, with shadow at the top left and light at the bottom right: the
    // outer ring is read at 0 and w - 1, the inner one at 1 and w - 2.
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(GetPixel(dc, w - 1, h - 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(GetPixel(dc, w - 2, h - 2), GetSysColor(COLOR_3DLIGHT));
    ReleaseDC(edit, dc);
    RECT client{};
    GetClientRect(edit, &client);
    // Two pixels on either side: a window 160 wide leaves a client area of 156.
    EXPECT_EQ(client.right, w - 4);
    // With no text and no focus there is nothing but background, so every client pixel has to
    // match.
    EXPECT_EQ(CountOf(edit, GetSysColor(COLOR_WINDOW)), client.right * client.bottom);
}

TEST_F(EditLookTest, TheSelectionShowsInTheHighlightOnlyWithTheFocus)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "WWWW");
    // Same text and selection, but ES_NOHIDESEL keeps the band visible without the focus.
    HWND keeps = CreateEdit(ES_AUTOHSCROLL | ES_NOHIDESEL, "WWWW", 160, 24, kEditId + 1, 20, 60);
    Send(edit, EM_SETSEL, 0, -1);
    Send(keeps, EM_SETSEL, 0, -1);
    Repaint(edit);
    Repaint(keeps);
    EXPECT_EQ(CountOf(edit, GetSysColor(COLOR_HIGHLIGHT)), 0);
    EXPECT_GT(CountOf(keeps, GetSysColor(COLOR_HIGHLIGHT)), 0);
    Focus(edit);
    // UpdateWindow alone, without Repaint: it paints only what is already invalid, so the control
    // has to have invalidated its selection itself when the focus came.
    UpdateWindow(edit);
    const int highlighted = CountOf(edit, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(highlighted, 0);
    EXPECT_GT(CountOf(edit, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    // Half the text selected is a narrower band.
    Send(edit, EM_SETSEL, 0, 2);
    UpdateWindow(edit);
    const int half = CountOf(edit, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(half, 0);
    EXPECT_LT(half, highlighted);
    // The focus gone, the selection hides again.
    SetFocus(parent);
    DispatchPending();
    UpdateWindow(edit);
    EXPECT_EQ(CountOf(edit, GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(EditLookTest, TheParentsColoursPaintIt)
{
    // Set before the control is created, so that its first painting asks the parent too.
    AnswerColors(WM_CTLCOLOREDIT, RGB(0, 0, 255), RGB(255, 0, 0));
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "WWW");
    Repaint(edit);
    EXPECT_EQ(PixelAt(edit, 1, 1), RGB(255, 0, 0));
    EXPECT_GT(CountOf(edit, RGB(0, 0, 255)), 0);
    // None of the usual background may be left, neither around the letters nor behind them.
    EXPECT_EQ(CountOf(edit, GetSysColor(COLOR_WINDOW)), 0);
}

TEST_F(EditLookTest, ReadOnlyAndDisabledAskForStaticColours)
{
    HWND readOnly = CreateEdit(ES_AUTOHSCROLL | ES_READONLY, "WWW");
    HWND disabled = CreateEdit(ES_AUTOHSCROLL, "WWW", 160, 24, kEditId + 1, 20, 60);
    EnableWindow(disabled, FALSE);
    // Leaves only the two repaints below in the log, one colour message each, which makes the 2
    // expected.
    log.Clear();
    Repaint(readOnly);
    Repaint(disabled);
    EXPECT_EQ(log.Count(WM_CTLCOLORSTATIC, parent), 2U);
    EXPECT_EQ(log.Count(WM_CTLCOLOREDIT, parent), 0U);
    // The default answer is the dialog face, as a static control has.
    EXPECT_EQ(PixelAt(readOnly, 1, 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(CountOf(readOnly, GetSysColor(COLOR_WINDOWTEXT)), 0);
    // The text colour tells the two apart: read-only text keeps the normal colour, disabled text
    // is drawn in grey throughout.
    EXPECT_EQ(CountOf(disabled, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_GT(CountOf(disabled, GetSysColor(COLOR_GRAYTEXT)), 0);
}

TEST_F(EditLookTest, APasswordShowsAsItsCharacters)
{
    HWND password = CreateEdit(ES_AUTOHSCROLL | ES_PASSWORD, "abc");
    // A control of the same size showing three real asterisks, so its checksum must equal the
    // password's. The plain "abc" shows that the checksum can differ at all.
    HWND stars = CreateEdit(ES_AUTOHSCROLL, "***", 160, 24, kEditId + 1, 20, 60);
    HWND plain = CreateEdit(ES_AUTOHSCROLL, "abc", 160, 24, kEditId + 2, 20, 100);
    Repaint(password);
    Repaint(stars);
    Repaint(plain);
    EXPECT_EQ(Checksum(password), Checksum(stars));
    EXPECT_NE(Checksum(password), Checksum(plain));
}

TEST_F(EditLookTest, AlignmentPlacesTheText)
{
    HWND left = CreateEdit(ES_LEFT, "W");
    HWND centre = CreateEdit(ES_CENTER, "W", 160, 24, kEditId + 1, 20, 60);
    HWND right = CreateEdit(ES_RIGHT, "W", 160, 24, kEditId + 2, 20, 100);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // The bounds are loose because the letter's width depends on the font. In a control 160 wide,
    // a centred letter starts a little left of the middle, near 80, and a right-aligned one close
    // to the right edge.
    const int l = FirstColumnOf(left, text);
    const int c = FirstColumnOf(centre, text);
    const int r = FirstColumnOf(right, text);
    EXPECT_GE(l, 0);
    EXPECT_LT(l, 5);
    EXPECT_GT(c, 60);
    EXPECT_LT(c, 90);
    EXPECT_GT(r, 130);
}

TEST_F(EditLookTest, MarginsMoveTheText)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "W");
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const int before = FirstColumnOf(edit, text);
    // Only the left margin is flagged, and it is the low word of the value. The text must move by
    // the full 10 pixels, which means the margin was 0 before.
    Send(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELONG(10, 0));
    UpdateWindow(edit);
    EXPECT_EQ(FirstColumnOf(edit, text), before + 10);
}

TEST_F(EditLookTest, AFontOfTheProgramsSetsTheLinesAndTheMargins)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "a\r\nb", 160, 100);
    // 0 means that the control is using the system font.
    EXPECT_EQ(Send(edit, WM_GETFONT), 0);
    // In "a\r\nb" character 3 is the "b" of the second line, so its y is the height of one line.
    // The cast to short keeps the sign of a packed coordinate.
    const int systemLine = static_cast<short>(HIWORD(Send(edit, EM_POSFROMCHAR, 3)));
    HFONT font = CreateFontA(30, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_NE(font, nullptr);
    Send(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(Send(edit, WM_GETFONT), reinterpret_cast<LRESULT>(font));
    HDC dc = GetDC(edit);
    // The font is selected only to be measured, and the old one goes back in before the device
    // context is released.
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    // Compared with the measured height and not with 30, since the height comes from the font the
    // system actually chose.
    EXPECT_EQ(static_cast<short>(HIWORD(Send(edit, EM_POSFROMCHAR, 3))), metrics.tmHeight);
    EXPECT_NE(metrics.tmHeight, systemLine);
    // The font's margins are a third of its average character.
    const LRESULT margins = Send(edit, EM_GETMARGINS);
    // Whole-number division: an average width of 13 gives a margin of 4.
    EXPECT_EQ(LOWORD(margins), metrics.tmAveCharWidth / 3);
    EXPECT_EQ(HIWORD(margins), metrics.tmAveCharWidth / 3);
    Focus(edit);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, static_cast<short>(LOWORD(Send(edit, EM_POSFROMCHAR, 0))));
    // The control uses the font without owning it, so the window has to be gone before the font is
    // deleted.
    CloseWindows();
    DeleteObject(font);
}

TEST_F(EditLookTest, TheCaretComesWithTheFocusAndFollowsTyping)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "");
    HWND other = CreateEdit(ES_AUTOHSCROLL, "", 160, 24, kEditId + 1, 20, 60);
    Focus(edit);
    POINT before{};
    ASSERT_TRUE(GetCaretPos(&before));
    TypeText("ab");
    POINT after{};
    ASSERT_TRUE(GetCaretPos(&after));
    EXPECT_GT(after.x, before.x);
    // Two characters were typed, so one step left puts the caret before character 1, the "b".
    Tap(VK_LEFT);
    POINT back{};
    ASSERT_TRUE(GetCaretPos(&back));
    EXPECT_EQ(back.x, static_cast<short>(LOWORD(Send(edit, EM_POSFROMCHAR, 1))));
    // The caret goes with the focus to the other control, at its start.
    Focus(other);
    POINT moved{};
    // GetCaretPos answers in the client coordinates of the window that has the caret, so the
    // position can be compared with that control's formatting rectangle.
    ASSERT_TRUE(GetCaretPos(&moved));
    RECT format{};
    Send(other, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(moved.x, format.left);
    EXPECT_EQ(moved.y, format.top);
}

} // namespace
} // namespace thinwin::test
