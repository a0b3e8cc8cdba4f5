// GalleryCommandTests: the question the Ask... button puts and its answer, the owner-drawn face, the menu's
// commands.
#include "GalleryTest.h"

#include "IdleSteps.h"
#include "RowName.h"
#include "WindowText.h"
#include "gallery/GalleryCommand.h"
#include "gallery/GalleryMenu.h"
#include "gallery/GallerySetup.h"
#include "gallery/OwnerDrawnButton.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// The message box's class, and the identifier of the static that holds its text.
constexpr char kMessageBoxClass[] = "#32770";
constexpr int kMessageTextId = 0xFFFF;

struct AnswerRow {
    const char* name;
    WORD key;
    const char* answer;
};

void PrintTo(const AnswerRow& row, std::ostream* out)
{
    *out << row.name;
}

class AskTest : public GalleryTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(AskTest, AClickOnAskShowsTheQuestionOverTheGalleryAndTheKeysAnswerLandsInTheAnswerLine)
{
    const AnswerRow& row = GetParam();
    ASSERT_EQ(AnswerText(), gallery::kNoAnswer);
    HWND box = nullptr;
    HWND owner = nullptr;
    std::string text;
    {
        IdleSteps steps({
            [&] {
                box = FindWindowA(kMessageBoxClass, gallery::kQuestionCaption);
                owner = GetWindow(box, GW_OWNER);
                text = TextOf(GetDlgItem(box, kMessageTextId));
                input::Tap(row.key);
            },
            // Only if the key left the box open: it is closed, so the test ends with a wrong answer, not a hang.
            [] { input::Tap(VK_ESCAPE); },
        });
        input::ClickAt(input::WindowCentre(Control(gallery::kAskButtonId)));
        input::Pump();
        EXPECT_EQ(steps.StepsRun(), 1u);
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(owner, Main());
    EXPECT_EQ(text, gallery::kQuestionText);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(AnswerText(), row.answer);
}

// Enter answers the default button, the first; Escape answers Cancel, which the box offers; N is No's mnemonic.
INSTANTIATE_TEST_SUITE_P(Keys, AskTest,
                         ::testing::Values(AnswerRow{"Enter", VK_RETURN, "Answer: Yes"},
                                           AnswerRow{"Escape", VK_ESCAPE, "Answer: Cancel"},
                                           AnswerRow{"N", 'N', "Answer: No"}),
                         RowName{});

using OwnerDrawnTest = GalleryTest;

TEST_F(OwnerDrawnTest, DrawItemPaintsTheFaceOfTheButtonsStateWithAWhiteCaptionAndIgnoresOtherControls)
{
    const HWND button = Control(gallery::kOwnerDrawnId);
    ASSERT_NE(button, nullptr);
    RECT face{};
    GetClientRect(button, &face);
    const HDC dc = GetDC(button);
    const auto draw = [&](UINT id, UINT state) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = id;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = button;
        item.hDC = dc;
        item.rcItem = face;
        return SendMessageA(Main(), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
    };
    // Inside the 2-pixel edge, left of where a centred caption reaches.
    const int x = 4;
    const int y = face.bottom / 2;
    const auto hasCaption = [&] {
        for (int column = 0; column < face.right; ++column) {
            if (GetPixel(dc, column, y) == RGB(255, 255, 255)) {
                return true;
            }
        }
        return false;
    };

    EXPECT_EQ(draw(gallery::kOwnerDrawnId, 0), TRUE);
    EXPECT_EQ(GetPixel(dc, x, y), gallery::kOwnerFace);
    EXPECT_TRUE(hasCaption());
    EXPECT_EQ(draw(gallery::kOwnerDrawnId, ODS_SELECTED | ODS_FOCUS), TRUE);
    EXPECT_EQ(GetPixel(dc, x, y), gallery::kOwnerPressedFace);
    EXPECT_TRUE(hasCaption());
    // A sunken edge is dark at the top left, a raised one light.
    EXPECT_NE(GetPixel(dc, 0, 0), RGB(255, 255, 255));

    // A record for another control draws nothing and is left to the default procedure.
    EXPECT_EQ(draw(gallery::kAskButtonId, 0), 0);
    EXPECT_EQ(GetPixel(dc, x, y), gallery::kOwnerPressedFace);
    ReleaseDC(button, dc);
}

struct MenuRow {
    const char* name;
    // After Alt, which opens the bar.
    std::vector<WORD> keys;
    // Null where the command ends the gallery.
    const char* answer;
};

void PrintTo(const MenuRow& row, std::ostream* out)
{
    *out << row.name;
}

class MenuCommandTest : public GalleryTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MenuCommandTest, AnItemChosenByItsMnemonicsNamesItselfInTheAnswerLineAndExitEndsTheGallery)
{
    const MenuRow& row = GetParam();
    const bool leftOpen = row.answer != nullptr && std::string(row.answer) == gallery::kNoAnswer;
    {
        // Only if the keys left a menu open: it is closed, so the test ends with a wrong answer, not a hang.
        IdleSteps steps({[] {
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        }});
        input::Tap(VK_MENU);
        for (const WORD key : row.keys) {
            input::Tap(key);
        }
        input::Pump();
        EXPECT_EQ(steps.StepsRun(), leftOpen ? 1u : 0u);
    }
    if (row.answer == nullptr) {
        EXPECT_FALSE(IsWindow(Main()));
        return;
    }
    EXPECT_EQ(AnswerText(), row.answer);
}

// A grayed item cannot be chosen: its mnemonic leaves the menu open and sends no command.
INSTANTIATE_TEST_SUITE_P(Items, MenuCommandTest,
                         ::testing::Values(MenuRow{"StatusBar", {'V', 'S'}, "Menu: Status bar"},
                                           MenuRow{"SmallIcons", {'V', 'M'}, "Menu: Small icons"},
                                           MenuRow{"GrayedPrint", {'F', 'P'}, gallery::kNoAnswer},
                                           MenuRow{"Exit", {'F', 'X'}, nullptr}),
                         RowName{});

// The View menu's marks follow the choices: the status bar's check toggles and the radio bullet moves to the
// chosen view, leaving one bullet in the group.
TEST_F(GalleryTest, ChoosingViewItemsMovesTheirMarks)
{
    const HMENU view = GetSubMenu(GetMenu(Main()), 1);
    const auto marks = [view] {
        std::string line;
        for (const UINT command : {gallery::kStatusBarCommand, gallery::kLargeIconsCommand, gallery::kSmallIconsCommand,
                                   gallery::kListCommand}) {
            MENUITEMINFOA info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_STATE;
            GetMenuItemInfoA(view, command, FALSE, &info);
            line += (info.fState & MFS_CHECKED) ? ((info.fType & MFT_RADIOCHECK) ? 'o' : 'v') : '-';
        }
        return line;
    };
    EXPECT_EQ(marks(), "vo--");
    const auto choose = [](WORD key) {
        input::Tap(VK_MENU);
        input::Tap('V');
        input::Tap(key);
        input::Pump();
    };
    choose('M');
    EXPECT_EQ(marks(), "v-o-");
    choose('S');
    EXPECT_EQ(marks(), "--o-");
    choose('I');
    EXPECT_EQ(marks(), "---o");
    choose('S');
    EXPECT_EQ(marks(), "v--o");
}

} // namespace
} // namespace thinwin::test
