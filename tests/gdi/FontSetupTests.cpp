// FontSetupTests: the faces text gets from fontconfig setups of the test's own: a Chinese or Japanese locale whose
// preferred face has no Latin letters, a setup holding only a dingbat face, and one holding no face at all.
#include "PrivateFontSetup.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using thinwin::test::PrivateFontSetup;

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// A common fallback face for Chinese and Japanese that maps no Latin letter at all.
constexpr const char* kCjkFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kDingbats = "/usr/share/fonts/opentype/urw-base35/D050000L.otf";

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// The child's checks end it: with code 0 when all held, otherwise with the check's own code and one line on
// stderr saying what broke, which the parent's EXPECT_EXIT shows.
void Check(bool holds, int exitCode, const std::string& what)
{
    if (holds) {
        return;
    }
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(exitCode);
}

// The parts of the text calls a face decides, read on a real window of the headless screen.
class TextProbe {
public:
    TextProbe()
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "FontSetupProbe";
        RegisterClassA(&wc);
        m_window = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        Check(m_window != nullptr, 10, "no window");
        m_dc = GetDC(m_window);
    }

    ~TextProbe()
    {
        ReleaseDC(m_window, m_dc);
        DestroyWindow(m_window);
    }

    TextProbe(const TextProbe&) = delete;
    TextProbe& operator=(const TextProbe&) = delete;

    void Select(int stockFont) { SelectObject(m_dc, GetStockObject(stockFont)); }

    TEXTMETRICA Metrics() const
    {
        TEXTMETRICA tm{};
        GetTextMetricsA(m_dc, &tm);
        return tm;
    }

    int Width(const char* text) const
    {
        SIZE size{};
        GetTextExtentPoint32A(m_dc, text, static_cast<int>(std::string(text).size()), &size);
        return size.cx;
    }

    // Draws the text at the top-left corner of a white window and answers how many pixels are no longer white.
    int Ink(const char* text) const
    {
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(m_dc, TRANSPARENT);
        TextOutA(m_dc, 0, 0, text, static_cast<int>(std::string(text).size()));
        int inked = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                inked += GetPixel(m_dc, x, y) != kWhite ? 1 : 0;
            }
        }
        return inked;
    }

    // A button never sent WM_SETFONT, painted: how many of its pixels are in the button text colour.
    int ButtonCaptionInk() const
    {
        HWND button = CreateWindowExA(0, "BUTTON", "Change Color", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kWidth,
                                      40, m_window, nullptr, GetModuleHandleA(nullptr), nullptr);
        UpdateWindow(button);
        HDC dc = GetDC(button);
        int inked = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                inked += GetPixel(dc, x, y) == GetSysColor(COLOR_BTNTEXT) ? 1 : 0;
            }
        }
        ReleaseDC(button, dc);
        DestroyWindow(button);
        return inked;
    }

private:
    HWND m_window = nullptr;
    HDC m_dc = nullptr;
};

struct LocaleRow {
    const char* name;
    const char* lang;
    friend void PrintTo(const LocaleRow& row, std::ostream* out) { *out << row.name; }
};

class CjkLocaleTest : public ::testing::TestWithParam<LocaleRow> {};

// The locale's own face is the best for its own script, but text in the ANSI code page is Latin: it is drawn with
// a face that has the letters, not as a row of missing-glyph boxes of equal width.
TEST_P(CjkLocaleTest, LatinTextGetsAFaceWithLatinLetters)
{
    const PrivateFontSetup setup(std::string("cjk-") + GetParam().name, {kDejaVuSans, kDejaVuSansBold, kCjkFallback});
    if (!setup.Missing().empty()) {
        GTEST_SKIP() << setup.Missing().front() << " is not installed (scripts/test installs it)";
    }
    EXPECT_EXIT(
        {
            setup.Use(GetParam().lang);
            TextProbe probe;
            for (const int font : {SYSTEM_FONT, DEFAULT_GUI_FONT}) {
                probe.Select(font);
                const std::string which = font == SYSTEM_FONT ? "system font" : "interface font";
                Check(probe.Width("W") > probe.Width("i"), 20, "W is no wider than i in the " + which);
                Check(probe.Ink("iiii") < probe.Ink("WWWW"), 21, "four i ink as much as four W in the " + which);
            }
            Check(probe.Metrics().tmHeight == 13, 22, "the interface font's cell is not 13 pixels high");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

INSTANTIATE_TEST_SUITE_P(Locales, CjkLocaleTest,
                         ::testing::Values(LocaleRow{"Japanese", "ja_JP.UTF-8"}, LocaleRow{"Chinese", "zh_CN.UTF-8"},
                                           LocaleRow{"Taiwanese", "zh_TW.UTF-8"}),
                         thinwin::test::RowName());

struct SetupRow {
    const char* name;
    std::vector<const char*> files;
    friend void PrintTo(const SetupRow& row, std::ostream* out) { *out << row.name; }
};

class NoTextFaceTest : public ::testing::TestWithParam<SetupRow> {};

// Without a face that has letters, the program still runs and says so once; every character shows as a box of
// the average width, in cells of the fonts' usual heights, and a button's caption is boxes rather than nothing.
TEST_P(NoTextFaceTest, TextShowsAsBoxesAndTheSetupIsNamedOnce)
{
    const PrivateFontSetup setup(std::string("none-") + GetParam().name, GetParam().files);
    if (!setup.Missing().empty()) {
        GTEST_SKIP() << setup.Missing().front() << " is not installed (scripts/test installs it)";
    }
    EXPECT_EXIT(
        {
            setup.Use();
            TextProbe probe;
            probe.Select(SYSTEM_FONT);
            const TEXTMETRICA system = probe.Metrics();
            Check(system.tmHeight == 16 && system.tmWeight == FW_BOLD, 30, "the system font's cell is not 16, bold");
            Check(probe.Width("W") == probe.Width("i") && probe.Width("i") == system.tmAveCharWidth, 31,
                  "the characters are not boxes of the average width");
            Check(probe.Width("Hello") == 5 * system.tmAveCharWidth, 32, "five boxes are not five widths");
            const int inked = probe.Ink("Hello");
            Check(inked > 5 * 8 && inked < 5 * system.tmAscent * system.tmAveCharWidth, 33,
                  "the boxes are not drawn as outlines (" + std::to_string(inked) + " pixels inked)");
            Check(probe.Ink("   ") == 0, 34, "spaces are drawn");
            probe.Select(DEFAULT_GUI_FONT);
            Check(probe.Metrics().tmHeight == 13, 35, "the interface font's cell is not 13 pixels high");
            Check(probe.Ink("Hello") > 0, 36, "the interface font draws nothing");
            Check(probe.ButtonCaptionInk() > 20, 37, "the button's caption shows nothing");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), setup.NoFaceReport());
}

INSTANTIATE_TEST_SUITE_P(Setups, NoTextFaceTest,
                         ::testing::Values(SetupRow{"DingbatsOnly", {kDingbats}}, SetupRow{"NoFaceAtAll", {}}),
                         thinwin::test::RowName());

} // namespace
