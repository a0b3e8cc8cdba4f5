// ComboBoxLookTests: the pixels of a drop-down list's field and button, and the colours its parent chooses for the
// field and the dropped list.
#include "ComboBoxTest.h"

#include <optional>

namespace thinwin::test {
namespace {

class ComboBoxLookTest : public ComboBoxTest {
protected:
    HWND MakeCombo()
    {
        HWND combo = CreateCombo(CBS_DROPDOWNLIST);
        AddItems(combo, {"alpha", "bravo"});
        Send(combo, CB_SETCURSEL, 0);
        UpdateWindow(combo);
        return combo;
    }

    static COMBOBOXINFO InfoOf(HWND combo)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        EXPECT_TRUE(GetComboBoxInfo(combo, &info));
        return info;
    }

    // A pixel of the item's highlight, clear of its focus rectangle and of the text.
    static COLORREF ItemPixel(HWND combo)
    {
        const RECT item = InfoOf(combo).rcItem;
        return PixelAt(combo, item.left + 1, (item.top + item.bottom) / 2);
    }

    // The triangle's widest row, at its middle.
    static COLORREF ArrowPixel(HWND combo)
    {
        const RECT button = InfoOf(combo).rcButton;
        const int left = button.left + (button.right - button.left - 7) / 2;
        const int top = button.top + (button.bottom - button.top - 4) / 2;
        return PixelAt(combo, left + 3, top);
    }
};

TEST_F(ComboBoxLookTest, FocusHighlightsTheField)
{
    HWND combo = MakeCombo();
    EXPECT_EQ(ItemPixel(combo), GetSysColor(COLOR_WINDOW));
    SetFocus(combo);
    UpdateWindow(combo);
    EXPECT_EQ(ItemPixel(combo), GetSysColor(COLOR_HIGHLIGHT));
    SetFocus(other);
    UpdateWindow(combo);
    EXPECT_EQ(ItemPixel(combo), GetSysColor(COLOR_WINDOW));
}

// The selected item's text is drawn in the field, so the field's pixels are no longer all the background.
TEST_F(ComboBoxLookTest, FieldShowsTheSelectedItem)
{
    HWND combo = MakeCombo();
    const RECT item = InfoOf(combo).rcItem;
    const auto darkPixels = [&] {
        int dark = 0;
        for (int y = item.top; y < item.bottom; ++y) {
            for (int x = item.left; x < item.right; ++x) {
                dark += PixelAt(combo, x, y) == GetSysColor(COLOR_WINDOWTEXT) ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(darkPixels(), 10);
    Send(combo, CB_SETCURSEL, static_cast<WPARAM>(-1));
    UpdateWindow(combo);
    EXPECT_EQ(darkPixels(), 0);
}

TEST_F(ComboBoxLookTest, ButtonIsRaisedWithItsArrow)
{
    HWND combo = MakeCombo();
    const RECT button = InfoOf(combo).rcButton;
    EXPECT_EQ(PixelAt(combo, button.left + 3, button.top + 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ArrowPixel(combo), GetSysColor(COLOR_BTNTEXT));
    EnableWindow(combo, FALSE);
    UpdateWindow(combo);
    EXPECT_EQ(ArrowPixel(combo), GetSysColor(COLOR_BTNSHADOW));
}

// The field is coloured as an edit control, or a static one while disabled; the dropped list asks as a list box,
// naming itself.
TEST_F(ComboBoxLookTest, ParentChoosesTheColours)
{
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HWND askedForList = nullptr;
    std::vector<UINT> asked;
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
            asked.push_back(message);
            return reinterpret_cast<LRESULT>(red);
        }
        if (message == WM_CTLCOLORLISTBOX) {
            askedForList = reinterpret_cast<HWND>(lParam);
            return reinterpret_cast<LRESULT>(green);
        }
        return std::nullopt;
    });
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    AddItems(combo, {"alpha"});
    UpdateWindow(combo);
    const RECT item = InfoOf(combo).rcItem;
    EXPECT_EQ(PixelAt(combo, item.left + 1, item.top + 1), RGB(255, 0, 0));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), static_cast<UINT>(WM_CTLCOLOREDIT));

    Send(combo, CB_SHOWDROPDOWN, TRUE);
    const HWND list = ListOf(combo);
    UpdateWindow(list);
    EXPECT_EQ(askedForList, list);
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(PixelAt(list, client.right / 2, client.bottom - 2), RGB(0, 255, 0));
    Send(combo, CB_SHOWDROPDOWN, FALSE);

    EnableWindow(combo, FALSE);
    UpdateWindow(combo);
    EXPECT_EQ(asked.back(), static_cast<UINT>(WM_CTLCOLORSTATIC));
    log.SetHandler(nullptr);
    CloseWindows();
    DeleteObject(red);
    DeleteObject(green);
}

} // namespace
} // namespace thinwin::test
