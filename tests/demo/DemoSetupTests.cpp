// DemoSetupTests: the main window as its create hook builds it, the background brush and the colour procedure.
#include "DemoTest.h"

#include "app/Program.h"
#include "demo/DemoSetup.h"
#include "demo/DemoState.h"
#include "demo/StaticColors.h"
#include "util/MainMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// Checks what the create hook leaves behind: the static control, the column of buttons, the menu
// and the window's place on the screen. Further tests call SetBackColor, CtlColorStatic and
// GetStaticText directly and look at the demonstration's globals. SetBackColor fills BackBrush and
// BackColor, CtlColorStatic hands that brush and both colours to a device context, and a later
// paint shows them. Because these globals are shared, a test that alters a handle puts it back or
// cleans up after it.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

using DemoSetupTest = DemoTest;

TEST_F(DemoSetupTest, TheStaticControlStartsCentredBlackOnWhiteWithNeitherBorderNorEdge)
{
    ASSERT_NE(StaticHandle, nullptr);
    EXPECT_EQ(GetDlgItem(Main(), kStaticControlId), StaticHandle);
    EXPECT_EQ(GetParent(StaticHandle), Main());
    const RECT place = StaticPlace();
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 10);
    EXPECT_EQ(place.right - place.left, 150);
    EXPECT_EQ(place.bottom - place.top, 35);
    // The whole style word is compared, so a stray bit such as WS_BORDER fails the test as surely
    // as a missing one.
    EXPECT_EQ(Style(), static_cast<DWORD>(WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER));
    EXPECT_EQ(ExStyle(), 0u);
    EXPECT_EQ(StaticText(), "Static Control");
    EXPECT_FALSE(BorderOn);
    EXPECT_FALSE(EdgeOn);
    EXPECT_EQ(TextColor, kBlack);
    EXPECT_EQ(BackColor, kWhite);
    // A corner of the control, where no text reaches, shows the background brush.
    EXPECT_EQ(ClientPixel(place.left + 1, place.bottom - 2), kWhite);
}

TEST_F(DemoSetupTest, TheSevenButtonsAreCaptionedTopToBottomInAColumnOf34PixelButtons)
{
    constexpr std::array<const char*, 7> kCaptions = {
        "SS_LEFT", "SS_RIGHT", "SS_CENTER", "Change EdgeStyle", "Text = Text+", "Border On/Off", "Change Color",
    };
    ASSERT_NE(BtnGroup, nullptr);
    // This has to stop the test on failure, since the loop below fetches buttons by index up to 6.
    ASSERT_EQ(BtnGroup->Count, 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kCaptions[i]);
        char caption[64] = {};
        GetWindowTextA(Button(i), caption, sizeof(caption));
        EXPECT_STREQ(caption, kCaptions[i]);
        RECT place{};
        GetWindowRect(Button(i), &place);
        // A null source window means screen coordinates, and the rectangle is passed as its two
        // corner points.
        MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, 70);
        // The step of 36 is a height of 34 and a gap of 2. The last button, i = 6, starts at 50 +
        // 216 = 266 and ends at 300, inside the client height of 310.
        EXPECT_EQ(place.top, 50 + 36 * i);
        EXPECT_EQ(place.right - place.left, 200);
        EXPECT_EQ(place.bottom - place.top, 34);
    }
}

TEST_F(DemoSetupTest, TheMainWindowHasAClientOf360By310CentredOnTheScreenUnderItsMenu)
{
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_EQ(client.right, 360);
    EXPECT_EQ(client.bottom, 310);
    RECT outer{};
    GetWindowRect(Main(), &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);

    const HMENU bar = GetMenu(Main());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    struct Item {
        const char* text;
        int subItemId;
    };
    // A pop-up answers -1 for its own identifier; its one item carries the command.
    constexpr std::array<Item, 3> kItems = {{{"&File", kExitCommand}, {"&Test!", -1}, {"&Help", kAboutCommand}}};
    for (int i = 0; i < 3; ++i) {
        char text[32] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        EXPECT_STREQ(text, kItems[static_cast<std::size_t>(i)].text);
    }
    // The middle entry is a command on the bar itself, not a pop-up, so the bar answers with its
    // identifier.
    EXPECT_EQ(GetMenuItemID(bar, 1), kTestCommand);
    const HMENU file = GetSubMenu(bar, 0);
    const HMENU help = GetSubMenu(bar, 2);
    ASSERT_EQ(GetMenuItemCount(file), 1);
    ASSERT_EQ(GetMenuItemCount(help), 1);
    EXPECT_EQ(GetMenuItemID(file, 0), kExitCommand);
    EXPECT_EQ(GetMenuItemID(help, 0), kAboutCommand);
    char text[32] = {};
    GetMenuStringA(file, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "E&xit");
    GetMenuStringA(help, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "&About..");
}

TEST_F(DemoSetupTest, SetBackColorReplacesTheBrushSoOnlyOneIsEverAlive)
{
    // The create hook has already made a brush, so the count to hold is the one with that brush
    // included.
    const DWORD withOneBrush = GdiObjects();
    for (const COLORREF colour : {RGB(1, 2, 3), RGB(200, 100, 50), kWhite}) {
        const HBRUSH before = BackBrush;
        SetBackColor(colour);
        EXPECT_EQ(BackColor, colour);
        EXPECT_NE(BackBrush, nullptr);
        // Taken with the level object count below, a new handle shows that a brush was really made
        // and the old one deleted, not that the old one was kept.
        EXPECT_NE(BackBrush, before);
        // The old brush is gone, not merely forgotten.
        EXPECT_EQ(GetObjectType(before), 0u);
        EXPECT_EQ(GetObjectType(BackBrush), static_cast<DWORD>(OBJ_BRUSH));
        EXPECT_EQ(GdiObjects(), withOneBrush);
    }
}

TEST_F(DemoSetupTest, TheFirstSetBackColorCreatesOneBrushAndDeletesNothing)
{
    // The window goes first so that the count that follows is a baseline for the new brush alone.
    DestroyWindow(Main());
    Pump();
    const DWORD withoutBrush = GdiObjects();
    // Null stands for no brush yet, the state in which SetBackColor has nothing to delete.
    BackBrush = nullptr;
    SetBackColor(RGB(9, 8, 7));
    EXPECT_EQ(GdiObjects(), withoutBrush + 1);
    // The main window and its destroy hook are already gone, so the test has to free this brush
    // itself, or it would count as left behind.
    DeleteObject(BackBrush);
}

struct ColourCase {
    const char* name;
    bool fromTheStaticControl;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ColourCase& colourCase, std::ostream* out) { *out << colourCase.name; }
};

class CtlColorStaticTest : public DemoTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CtlColorStaticTest, AnswersOnlyForTheStaticControl)
{
    // Both colours differ from the white background and black text a fresh device context starts
    // with, so a change to the context is visible.
    SetBackColor(RGB(10, 20, 30));
    TextColor = RGB(40, 50, 60);
    const HWND sender = GetParam().fromTheStaticControl ? StaticHandle : Button(0);
    const HDC dc = GetDC(Main());
    const COLORREF bkBefore = GetBkColor(dc);
    const COLORREF textBefore = GetTextColor(dc);

    // The record is built by hand and passed straight to the procedure. Result starts at 0, so the
    // 0 expected for another sender means that it was left alone.
    TMessageRec record{WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(sender), 0};
    CtlColorStatic(record);

    if (GetParam().fromTheStaticControl) {
        EXPECT_EQ(record.Result, reinterpret_cast<LRESULT>(BackBrush));
        EXPECT_EQ(GetBkColor(dc), RGB(10, 20, 30));
        EXPECT_EQ(GetTextColor(dc), RGB(40, 50, 60));
    } else {
        EXPECT_EQ(record.Result, 0);
        EXPECT_EQ(GetBkColor(dc), bkBefore);
        EXPECT_EQ(GetTextColor(dc), textBefore);
    }
    EXPECT_EQ(record.Msg, static_cast<UINT_PTR>(WM_CTLCOLORSTATIC));
    EXPECT_EQ(record.LParam, reinterpret_cast<LPARAM>(sender));
    ReleaseDC(Main(), dc);
}

// The first case sends the static control's handle and expects the brush and both colours; the
// second sends the first button's handle and expects an untouched context.
INSTANTIATE_TEST_SUITE_P(Senders, CtlColorStaticTest,
                         ::testing::Values(ColourCase{"StaticControl", true}, ColourCase{"OtherControl", false}),
                         [](const ::testing::TestParamInfo<ColourCase>& param) { return param.param.name; });

TEST_F(DemoSetupTest, AColourChangedBetweenTwoPaintsShowsAtTheNextPaint)
{
    const RECT place = StaticPlace();
    SetBackColor(RGB(0, 128, 255));
    EXPECT_EQ(ClientPixel(place.left + 1, place.bottom - 2), kWhite) << "nothing repaints by itself";
    // TRUE asks for the background to be erased as well. The paint that Pump then dispatches makes
    // the control ask its parent for colours, and that is when the new brush is picked up.
    InvalidateRect(StaticHandle, nullptr, TRUE);
    Pump();
    EXPECT_EQ(ClientPixel(place.left + 1, place.bottom - 2), RGB(0, 128, 255));
}

struct TextCase {
    const char* name;
    std::string text;

    friend void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.name; }
};

class GetStaticTextTest : public DemoTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(GetStaticTextTest, AnswersTheWholeTextAndNothingMore)
{
    SetWindowTextA(StaticHandle, GetParam().text.c_str());
    EXPECT_EQ(GetStaticText(), GetParam().text);
}

// The long text has 3003 characters and ends in letters that occur nowhere else in it, so a result
// cut to a fixed buffer would differ in both length and ending. The empty text covers a length of
// zero.
INSTANTIATE_TEST_SUITE_P(Texts, GetStaticTextTest,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"AsCreated", "Static Control"},
                                           TextCase{"OneCharacter", "+"},
                                           TextCase{"Long", std::string(3000, 'x') + "end"}),
                         [](const ::testing::TestParamInfo<TextCase>& param) { return param.param.name; });

TEST_F(DemoSetupTest, GetStaticTextWithoutAStaticControlIsEmpty)
{
    const HWND control = StaticHandle;
    StaticHandle = nullptr;
    EXPECT_EQ(GetStaticText(), "");
    // The handle is put back before the fixture tears the window down. The check above is an
    // EXPECT, so this line is reached even when it fails.
    StaticHandle = control;
}

} // namespace
} // namespace thinwin::test
