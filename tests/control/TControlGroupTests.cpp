// TControlGroupTests: the layout of a column or row, growing and shrinking at the end of the run, captions and
// identifiers, on real buttons.
#include "ControlTest.h"

#include "WindowText.h"
#include "control/TBtnGroup.h"
#include "control/TControlGroup.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using GroupTest = ControlTest;

// Turns an entry of Controls, a window handle kept as an integer, back into a handle. The other
// helpers build on it: ControlsOf takes a snapshot of the run, and PlacesOf measures the windows
// in that snapshot. Most tests take such a snapshot, call SetCount and compare handles,
// identifiers, captions and places with it, while DestroyedChildren reads from the parent's log
// which windows went and in what order.
HWND ControlAt(const TControlGroup& group, std::int32_t index)
{
    return reinterpret_cast<HWND>(group.Controls.Get(index));
}

// Null entries are kept, so a position in the result is the control's index in the group.
std::vector<HWND> ControlsOf(const TControlGroup& group)
{
    std::vector<HWND> controls;
    controls.reserve(static_cast<std::size_t>(group.Controls.Count()));
    for (std::int32_t i = 0; i < group.Controls.Count(); ++i) {
        controls.push_back(ControlAt(group, i));
    }
    return controls;
}

// x, y, width and height, the way Bounds holds them.
struct Place {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const Place&) const = default;
};

// Lets a failed comparison print places as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << "(" << place.x << ", " << place.y << ", " << place.width << " by " << place.height << ")";
}

std::vector<Place> PlacesOf(const TControlGroup& group)
{
    std::vector<Place> places;
    for (HWND control : ControlsOf(group)) {
        const RECT at = PlaceInParent(control);
        // PlaceInParent returns width and height in right and bottom, so they go over without
        // subtraction.
        places.push_back(Place{at.left, at.top, at.right, at.bottom});
    }
    return places;
}

// The windows whose destruction the parent heard of, in order.
std::vector<HWND> DestroyedChildren(const MessageLog& log, HWND parent)
{
    std::vector<HWND> children;
    for (const RecordedMessage& m : log.MessagesFor(parent)) {
        // The system sends WM_PARENTNOTIFY to the parent when a child is destroyed, with the event
        // in the low word and the child's handle in lParam. This needs a parent whose procedure
        // records into the log, as OpenParent makes it, and a log cleared after the setup.
        if (m.message == WM_PARENTNOTIFY && LOWORD(m.wParam) == WM_DESTROY) {
            children.push_back(reinterpret_cast<HWND>(m.lParam));
        }
    }
    return children;
}

// bounds is the area of the whole group, expected the place of each button in it, both in the
// parent's client coordinates.
struct LayoutRow {
    std::string name;
    bool vertical;
    Place bounds;
    std::int32_t count;
    std::vector<Place> expected;
};

void PrintTo(const LayoutRow& row, std::ostream* out)
{
    *out << row.name;
}

class LayoutTest : public ControlTest, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(LayoutTest, NewBtnGroupCreatesArrangesCaptionsAndNumbersItsButtons)
{
    const LayoutRow& row = GetParam();
    HWND parent = OpenParent(500, 400);
    // Earlier groups may have moved the counter on, so identifiers are checked relative to its
    // value just before the creation.
    const std::int32_t firstId = NextControlId;

    TBtnGroup* group = NewBtnGroup(parent, row.vertical, row.bounds.x, row.bounds.y, row.bounds.width,
                                   row.bounds.height, row.count, nullptr);

    EXPECT_EQ(group->Count, row.count);
    EXPECT_EQ(PlacesOf(*group), row.expected);
    EXPECT_EQ(NextControlId, firstId + row.count);
    for (std::int32_t i = 0; i < group->Count; ++i) {
        EXPECT_EQ(GetDlgCtrlID(ControlAt(*group, i)), firstId + i) << "button " << i;
        EXPECT_EQ(TextOf(ControlAt(*group, i)), "GroupBtn") << "button " << i;
        EXPECT_EQ(GetParent(ControlAt(*group, i)), parent);
    }
}

// A button's extent is the area's extent less 2 pixels per gap, divided by the count. The column
// gives (250 - 12) div 7 = 34 and a step of 36, so tops run 50, 86, 122. The row gives (200 - 6)
// div 4 = 48 and a step of 50. With a height of 101, (101 - 4) div 3 is 32 and one pixel stays
// over. A single button has no gap and takes the full 120.
INSTANTIATE_TEST_SUITE_P(
    TControlGroup, LayoutTest,
    ::testing::Values(
        LayoutRow{"DemoColumnOf34PixelButtons",
                  true,
                  {70, 50, 200, 250},
                  7,
                  {{70, 50, 200, 34},
                   {70, 86, 200, 34},
                   {70, 122, 200, 34},
                   {70, 158, 200, 34},
                   {70, 194, 200, 34},
                   {70, 230, 200, 34},
                   {70, 266, 200, 34}}},
        LayoutRow{"RowOf48PixelButtons",
                  false,
                  {10, 20, 200, 30},
                  4,
                  {{10, 20, 48, 30}, {60, 20, 48, 30}, {110, 20, 48, 30}, {160, 20, 48, 30}}},
        LayoutRow{"RemainderStaysEmptyAtTheBottom",
                  true,
                  {5, 10, 60, 101},
                  3,
                  {{5, 10, 60, 32}, {5, 44, 60, 32}, {5, 78, 60, 32}}},
        // (0 - 4) div 3 is -1, truncated toward zero: each button starts one pixel below the last (-1 + 2), and the
        // platform makes the height of -1 an empty one.
        LayoutRow{"ZeroHeightGivesMinusOne", true, {5, 10, 60, 0}, 3, {{5, 10, 60, 0}, {5, 11, 60, 0}, {5, 12, 60, 0}}},
        LayoutRow{"OneButtonTakesTheWholeArea", false, {0, 0, 120, 40}, 1, {{0, 0, 120, 40}}}),
    [](const auto& row) { return row.param.name; });

TEST_F(GroupTest, ShrinkingSevenToThreeKeepsTheFirstAndDestroysTheRestInAscendingOrder)
{
    HWND parent = OpenParent(500, 400);
    TBtnGroup* group = NewBtnGroup(parent, true, 70, 50, 200, 250, 7, nullptr);
    // Taken before shrinking, because the group no longer lists the destroyed windows afterwards,
    // and the test still has to ask about them.
    const std::vector<HWND> before = ControlsOf(*group);
    const int firstId = GetDlgCtrlID(before[0]);
    for (std::int32_t i = 0; i < 7; ++i) {
        // Distinct captions show that the remaining buttons are the original ones with their text
        // untouched, not new ones with the default caption.
        group->SetCaption(i, "Caption " + std::to_string(i));
    }
    Log().Clear();
    // Limits the log to the parent, whose notifications are what DestroyedChildren reads.
    Log().OnlyWindows({parent});

    group->SetCount(3);

    // The order matters in this comparison: indices 3, 4, 5, 6, not from the end backwards.
    EXPECT_EQ(DestroyedChildren(Log(), parent), (std::vector<HWND>{before[3], before[4], before[5], before[6]}));
    EXPECT_EQ(group->Count, 3);
    EXPECT_EQ(ControlsOf(*group), (std::vector<HWND>{before[0], before[1], before[2]}));
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(GetDlgCtrlID(before[static_cast<std::size_t>(i)]), firstId + i);
        EXPECT_EQ(TextOf(before[static_cast<std::size_t>(i)]), "Caption " + std::to_string(i));
    }
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_FALSE(IsWindow(before[i])) << "button " << i;
    }
    // (250 - 4) div 3 = 82.
    EXPECT_EQ(PlacesOf(*group), (std::vector<Place>{{70, 50, 200, 82}, {70, 134, 200, 82}, {70, 218, 200, 82}}));
}

TEST_F(GroupTest, GrowingThreeToFiveAppendsButtonsWithTheNextIdentifiers)
{
    HWND parent = OpenParent(500, 400);
    TBtnGroup* group = NewBtnGroup(parent, true, 70, 50, 200, 250, 7, nullptr);
    // Seven identifiers have been handed out by now though three buttons remain, so the counter
    // stands 7 past the first one. Numbering by the live count would give the fourth button an
    // identifier used before.
    group->SetCount(3);
    const std::vector<HWND> kept = ControlsOf(*group);
    group->SetCaption(0, "First");
    const std::int32_t nextId = NextControlId;

    group->SetCount(5);

    // Fatal, because the lines below read entries 3 and 4 and an iterator three places in.
    ASSERT_EQ(group->Controls.Count(), 5);
    EXPECT_EQ(group->Count, 5);
    const std::vector<HWND> after = ControlsOf(*group);
    // The same handles have to come back: growing adds windows at the end and moves the kept ones,
    // here from a height of 82 to 48, without creating them again.
    EXPECT_EQ(std::vector<HWND>(after.begin(), after.begin() + 3), kept);
    EXPECT_EQ(TextOf(ControlAt(*group, 0)), "First");
    EXPECT_EQ(GetDlgCtrlID(ControlAt(*group, 3)), nextId) << "identifiers of destroyed buttons are never reused";
    EXPECT_EQ(GetDlgCtrlID(ControlAt(*group, 4)), nextId + 1);
    EXPECT_EQ(TextOf(ControlAt(*group, 3)), "GroupBtn");
    EXPECT_EQ(TextOf(ControlAt(*group, 4)), "GroupBtn");
    EXPECT_EQ(NextControlId, nextId + 2);
    // (250 - 8) div 5 = 48.
    EXPECT_EQ(PlacesOf(*group),
              (std::vector<Place>{
                  {70, 50, 200, 48}, {70, 100, 200, 48}, {70, 150, 200, 48}, {70, 200, 200, 48}, {70, 250, 200, 48}}));
}

TEST_F(GroupTest, TheCurrentCountChangesNothingAndMovesNoWindow)
{
    HWND parent = OpenParent();
    TBtnGroup* group = NewBtnGroup(parent, true, 10, 10, 100, 100, 3, nullptr);
    const std::vector<HWND> before = ControlsOf(*group);
    for (HWND button : before) {
        // WM_WINDOWPOSCHANGING goes to the window being moved, and a button's own procedure does
        // not write to the log, so each button is hooked to be heard.
        Log().Subclass(button);
    }
    // A changed Bounds would show if SetCount arranged anyway.
    group->Bounds = RECT{50, 50, 80, 80};
    const std::int32_t nextId = NextControlId;
    Log().Clear();

    group->SetCount(3);

    EXPECT_EQ(ControlsOf(*group), before);
    EXPECT_EQ(NextControlId, nextId);
    // Unlike the position check below, this also catches a call that moves a button to the place
    // it already has.
    EXPECT_EQ(Log().Count(WM_WINDOWPOSCHANGING), 0u);
    EXPECT_EQ(PlaceInParent(before[0]).top, 10);
}

struct EmptyingRow {
    std::string name;
    std::int32_t count;
};

void PrintTo(const EmptyingRow& row, std::ostream* out)
{
    *out << row.name;
}

class EmptyingTest : public ControlTest, public ::testing::WithParamInterface<EmptyingRow> {};

TEST_P(EmptyingTest, ACountOfZeroOrLessDestroysEveryControlInAscendingOrderAndArrangesNothing)
{
    HWND parent = OpenParent();
    TBtnGroup* group = NewBtnGroup(parent, true, 10, 10, 100, 100, 3, nullptr);
    const std::vector<HWND> before = ControlsOf(*group);
    Log().Clear();
    Log().OnlyWindows({parent});

    group->SetCount(GetParam().count);

    // The full snapshot is expected, so the three buttons go first to last, as in a partial
    // shrink.
    EXPECT_EQ(DestroyedChildren(Log(), parent), before);
    EXPECT_EQ(group->Count, 0);
    EXPECT_EQ(group->Controls.Count(), 0);

    // The second call starts from zero controls and must neither fail nor store the negative
    // count.
    group->SetCount(GetParam().count);
    EXPECT_EQ(group->Count, 0) << "an empty group stays empty";
    EXPECT_EQ(group->Controls.Count(), 0);
}

// With -5 the group has to report a Count of 0, not the number it was given.
INSTANTIATE_TEST_SUITE_P(TControlGroup, EmptyingTest,
                         ::testing::Values(EmptyingRow{"Zero", 0}, EmptyingRow{"Negative", -5}),
                         [](const auto& row) { return row.param.name; });

// The run holds indices 0 and 1, so -1 and 2 are the nearest ones outside it at either end. Index
// 1 then takes an empty text, which is a caption like another and does not bring back "GroupBtn".
TEST_F(GroupTest, SetCaptionOutsideTheRunChangesNoCaption)
{
    HWND parent = OpenParent();
    TBtnGroup* group = NewBtnGroup(parent, false, 10, 10, 200, 30, 2, nullptr);
    group->SetCaption(-1, "Outside");
    group->SetCaption(2, "Outside");
    group->SetCaption(1, "");
    EXPECT_EQ(TextOf(ControlAt(*group, 0)), "GroupBtn");
    EXPECT_EQ(TextOf(ControlAt(*group, 1)), "");
}

TEST_F(GroupTest, ASecondGroupContinuesTheIdentifiersWhereTheFirstStopped)
{
    HWND parent = OpenParent();
    TBtnGroup* first = NewBtnGroup(parent, true, 10, 10, 100, 100, 3, nullptr);
    const int firstId = GetDlgCtrlID(ControlAt(*first, 0));
    // Leaves one live button while three identifiers are used. If the first was n, the second
    // group must start at n + 3; a number taken from the live buttons would be n + 1.
    first->SetCount(1);
    TBtnGroup* second = NewBtnGroup(parent, true, 200, 10, 100, 100, 2, nullptr);
    EXPECT_EQ(GetDlgCtrlID(ControlAt(*second, 0)), firstId + 3);
    EXPECT_EQ(GetDlgCtrlID(ControlAt(*second, 1)), firstId + 4);
}

TEST_F(GroupTest, APlainGroupCreatesNoWindowsButKeepsOneEntryPerControl)
{
    HWND parent = OpenParent();
    auto* group = new TControlGroup(parent);
    group->Bounds = RECT{0, 0, 100, 100};
    group->SetCount(3);
    EXPECT_EQ(group->Count, 3);
    // The base class makes no window, yet each control still has its entry, here null, so Count
    // and Controls stay in step.
    EXPECT_EQ(ControlsOf(*group), (std::vector<HWND>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    // Shrinking has to get past entries that have no window to destroy.
    group->SetCount(1);
    EXPECT_EQ(group->Controls.Count(), 1);
}

TEST_F(GroupTest, CreatingAGroupSubclassesItsParentAndRegistersForCommands)
{
    HWND parent = OpenParent();
    auto* group = new TControlGroup(parent);
    EXPECT_TRUE(Dispatcher->IsSubclassed(parent));
    EXPECT_EQ(group->Handle, parent);
    EXPECT_TRUE(group->Vertical);
    EXPECT_EQ(group->Spacing, 2);
    EXPECT_EQ(group->Count, 0);
    EXPECT_EQ(group->Font, nullptr);
    // Handlers holds object addresses as integers, and MsgIds holds the message at the same index,
    // so the position found in one is used to read the other.
    const std::int32_t registration = Dispatcher->Handlers.IndexOf(reinterpret_cast<LONG_PTR>(group));
    // Fatal, because a missing registration would give -1, which is no index for MsgIds.
    ASSERT_GE(registration, 0);
    EXPECT_EQ(Dispatcher->MsgIds.Get(registration), WM_COMMAND);
}

TEST_F(GroupTest, AFontSetBeforeGrowingReachesOnlyTheNewButtons)
{
    HWND parent = OpenParent();
    TBtnGroup* group = NewBtnGroup(parent, true, 10, 10, 100, 100, 1, nullptr);
    // Read before Font is set, so the later comparison shows that the existing button kept what it
    // had, whichever font that is.
    const auto defaultFont = reinterpret_cast<HFONT>(SendMessageA(ControlAt(*group, 0), WM_GETFONT, 0, 0));
    LOGFONTA description{};
    description.lfHeight = 20;
    description.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirectA(&description);
    ASSERT_NE(font, nullptr);
    // Assigning Font sends nothing to existing buttons; the font is picked up when SetCount
    // creates the second one.
    group->Font = font;

    group->SetCount(2);

    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ControlAt(*group, 0), WM_GETFONT, 0, 0)), defaultFont);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ControlAt(*group, 1), WM_GETFONT, 0, 0)), font);
    // The buttons go before the font they hold.
    DestroyWindow(parent);
    // The test created this font and has to delete it itself.
    DeleteObject(font);
}

} // namespace
} // namespace thinwin::test
