// WideMenuTests: menu item text and message box text through both forms, inside and outside the code page.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Puts the same texts through the wide and the narrow calls, first as menu items, then as message
// boxes, and compares what comes back as strings and as pixels. One table serves both: each row
// pairs a wide text with what a narrow read of it gives, a character outside the code page turning
// into '?'. Pixels settle what strings cannot, namely whether such a character is drawn as itself.
// Box tests go through ShowBox, which has an IdleSteps step look at the open box and then close
// it.
constexpr UINT kCommand = 100;
constexpr int kTextId = 0xFFFF;

struct TextCase {
    const char* name;
    const wchar_t* wide;
    const char* ansi; // what a narrow read gives
};

// Each row's two texts have the same number of characters, which the length checks rely on: the
// Greek row is five wide characters and the five bytes of "?mega". The narrow bytes are those of
// code page 1252, where the euro sign is 0x80.
const TextCase kTexts[] = {
    {"Ascii", L"&File", "&File"},
    {"Latin1", L"Caf\u00E9 cr\u00E8me", "Caf\xE9 cr\xE8me"},
    {"HighRow", L"\u20AC \u2026 \u201Cq\u201D", "\x80 \x85 \x93q\x94"},
    {"Greek", L"\u03A9mega", "?mega"},
    {"Cjk", L"\u958B\u304F", "??"},
    {"Shortcut", L"&Open\tCtrl+\u00D6", "&Open\tCtrl+\xD6"},
};

class WideMenuText : public ::testing::TestWithParam<TextCase> {};

TEST_P(WideMenuText, WideItemsReadBackWholeAndNarrowReadsGetTheCodePage)
{
    const TextCase& c = GetParam();
    const HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, kCommand, c.wide));
    wchar_t wide[64] = {};
    char narrow[64] = {};
    EXPECT_EQ(GetMenuStringW(menu, kCommand, wide, 64, MF_BYCOMMAND), static_cast<int>(std::wcslen(c.wide)));
    EXPECT_STREQ(wide, c.wide);
    // Reads by position where the wide read went by command, so both ways of finding the item are
    // covered.
    EXPECT_EQ(GetMenuStringA(menu, 0, narrow, 64, MF_BYPOSITION), static_cast<int>(std::strlen(c.ansi)));
    EXPECT_STREQ(narrow, c.ansi);
    // With no buffer the call returns the text's length without the terminator, in the units of
    // the form that was called.
    EXPECT_EQ(GetMenuStringA(menu, kCommand, nullptr, 0, MF_BYCOMMAND), static_cast<int>(std::strlen(c.ansi)));
    EXPECT_EQ(GetMenuStringW(menu, kCommand, nullptr, 0, MF_BYCOMMAND), static_cast<int>(std::wcslen(c.wide)));

    // A narrow item of what the narrow read gave reads back, in both forms, as the code page has it.
    ASSERT_TRUE(AppendMenuA(menu, MF_STRING, kCommand + 1, narrow));
    EXPECT_EQ(GetMenuStringA(menu, kCommand + 1, narrow, 64, MF_BYCOMMAND), static_cast<int>(std::strlen(c.ansi)));
    EXPECT_STREQ(narrow, c.ansi);
    GetMenuStringW(menu, kCommand + 1, wide, 64, MF_BYCOMMAND);
    // Only the length is compared, because a Greek or CJK row now holds real question marks and no
    // longer equals its wide text.
    EXPECT_EQ(std::wcslen(wide), std::strlen(c.ansi));
    DestroyMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(Texts, WideMenuText, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(WideMenuCalls, CopiesWhatFitsAndFailsAsTheNarrowForm)
{
    const HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, kCommand, L"\u03A9\u03A9\u03A9\u03A9"));
    // Filled with x so that the terminator must have been written: three places take two
    // characters and a null, and the other two of the four are cut off.
    wchar_t small[3] = {L'x', L'x', L'x'};
    EXPECT_EQ(GetMenuStringW(menu, kCommand, small, 3, MF_BYCOMMAND), 2);
    EXPECT_STREQ(small, L"\u03A9\u03A9");
    EXPECT_EQ(GetMenuStringW(menu, kCommand + 5, small, 3, MF_BYCOMMAND), 0);
    ASSERT_TRUE(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
    // Position 1 is the separator added above, which has no text to copy.
    EXPECT_EQ(GetMenuStringW(menu, 1, small, 3, MF_BYPOSITION), 0);
    DestroyMenu(menu);
    // The handle is kept past DestroyMenu on purpose, to see the calls refuse a menu that no
    // longer exists.
    EXPECT_FALSE(AppendMenuW(menu, MF_STRING, kCommand, L"gone"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_EQ(GetMenuStringW(menu, kCommand, small, 3, MF_BYCOMMAND), 0);
}

// The bar draws a wide item's own characters: an item outside the code page looks unlike its '?' reading.
TEST(WideMenuCalls, TheBarDrawsCharactersOutsideTheCodePage)
{
    auto barPixels = [](bool wide) {
        // Local to the lambda, so the first window is gone before the second is made, and both
        // bars are drawn at the same place on the screen.
        MenuWindow window;
        const HMENU bar = CreateMenu();
        if (wide) {
            AppendMenuW(bar, MF_STRING, kCommand, L"\u03A9\u03A9\u03A9");
        } else {
            AppendMenuA(bar, MF_STRING, kCommand, "???");
        }
        SetMenu(window.Handle(), bar);
        DrawMenuBar(window.Handle());
        RECT item{};
        // Gives the item's rectangle in screen coordinates, which is why the pixels are read from
        // the screen's own DC below.
        GetMenuItemRect(window.Handle(), bar, 0, &item);
        const HDC screen = GetDC(nullptr);
        std::vector<COLORREF> pixels;
        for (LONG y = item.top; y < item.bottom; ++y) {
            for (LONG x = item.left; x < item.right; ++x) {
                pixels.push_back(GetPixel(screen, x, y));
            }
        }
        ReleaseDC(nullptr, screen);
        return pixels;
    };
    const std::vector<COLORREF> wide = barPixels(true);
    // Without this, an empty rectangle in one call alone would pass as a difference.
    ASSERT_FALSE(wide.empty());
    EXPECT_NE(wide, barPixels(false));
}

struct SeenBox {
    HWND box = nullptr;
    std::string caption;
    std::string text;
    std::wstring wideCaption;
    std::wstring wideText;
    std::vector<COLORREF> label;
};

// Reads the box through both forms and copies its label's pixels. It takes the active window
// instead of searching by caption, since the caption is itself under test and changes with each
// row.
SeenBox LookAtTheBox()
{
    SeenBox seen;
    seen.box = GetActiveWindow();
    char buffer[256] = {};
    GetWindowTextA(seen.box, buffer, sizeof buffer);
    seen.caption = buffer;
    const HWND label = GetDlgItem(seen.box, kTextId);
    GetWindowTextA(label, buffer, sizeof buffer);
    seen.text = buffer;
    wchar_t wide[256] = {};
    GetWindowTextW(seen.box, wide, 256);
    seen.wideCaption = wide;
    GetWindowTextW(label, wide, 256);
    seen.wideText = wide;
    // Paints the label now if that is still pending; otherwise the pixels could be read before the
    // text is drawn.
    UpdateWindow(label);
    RECT r;
    GetClientRect(label, &r);
    const HDC dc = GetDC(label);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height; the pixels
    // are stored row by row.
    for (LONG y = 0; y < r.bottom; ++y) {
        for (LONG x = 0; x < r.right; ++x) {
            seen.label.push_back(GetPixel(dc, x, y));
        }
    }
    ReleaseDC(label, dc);
    return seen;
}

// Shows one box and returns what was seen of it. A wide text selects MessageBoxW with the wide
// caption; a null one selects MessageBoxA with the narrow pair, so the caller passes null for the
// pair it does not use.
SeenBox ShowBox(const wchar_t* wideText, const char* ansiText, const wchar_t* wideCaption, const char* ansiCaption)
{
    MenuWindow owner;
    SeenBox seen;
    IdleSteps steps({[&] {
        seen = LookAtTheBox();
        input::Tap(VK_RETURN);
    }});
    const int answer = wideText ? MessageBoxW(owner.Handle(), wideText, wideCaption, MB_OK)
                                : MessageBoxA(owner.Handle(), ansiText, ansiCaption, MB_OK);
    EXPECT_EQ(answer, IDOK);
    return seen;
}

class WideMessageBox : public ::testing::TestWithParam<TextCase> {};

TEST_P(WideMessageBox, ShowsItsTextAndCaptionAsTheNarrowFormReadsThem)
{
    const TextCase& c = GetParam();
    // A longer first line sets the label's width, so that the wide and the narrow box have labels of one size
    // whatever the second line's characters measure.
    const std::wstring wideText = std::wstring(L"A first line longer than the second one\r\n") + c.wide;
    const std::string ansiText = std::string("A first line longer than the second one\r\n") + c.ansi;
    const SeenBox wide = ShowBox(wideText.c_str(), nullptr, c.wide, nullptr);
    EXPECT_EQ(wide.caption, c.ansi);
    EXPECT_EQ(wide.text, ansiText);
    EXPECT_EQ(wide.wideCaption, c.wide);
    EXPECT_EQ(wide.wideText, wideText);
    ASSERT_FALSE(wide.label.empty());

    // Inside the code page the wide box is the narrow one to the pixel; outside it, it shows more than '?'.
    const SeenBox narrow = ShowBox(nullptr, ansiText.c_str(), nullptr, c.ansi);
    // Labels of different sizes would differ whatever they showed, so equal sizes come first to
    // make the comparison below one of the characters drawn.
    ASSERT_EQ(wide.label.size(), narrow.label.size());
    // No row has a '?' in its wide text, so one in the narrow text marks a character the code page
    // lacks: "?mega" does, the accented rows do not.
    const bool inCodePage = std::string(c.ansi).find('?') == std::string::npos;
    if (inCodePage) {
        EXPECT_EQ(wide.label, narrow.label);
    } else {
        EXPECT_NE(wide.label, narrow.label);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WideMessageBox, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace thinwin::test
