// TIntegerListTests: creation defaults, growth in whole steps, and the edge cases of every operation.
#include "control/TIntegerList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Every field reads from outside, and none can be written there: Items, LastIndex and Capacity must move together,
// and Delta and InitialCapacity never change after creation.
template <typename Field, typename Value>
constexpr bool kWritableFromOutside = std::is_assignable_v<Field&, Value> || std::is_assignable_v<Field&, const Field&>;

static_assert(std::is_convertible_v<const decltype(TIntegerList::Items)&, const std::vector<LONG_PTR>&>);
static_assert(std::is_convertible_v<const decltype(TIntegerList::LastIndex)&, std::int32_t>);
// A field must refuse both a plain value and a copy of its own type, since a wrapper type could
// block one assignment and still allow the other.
static_assert(!kWritableFromOutside<decltype(TIntegerList::Items), std::vector<LONG_PTR>>);
static_assert(!kWritableFromOutside<decltype(TIntegerList::LastIndex), std::int32_t>);
static_assert(!kWritableFromOutside<decltype(TIntegerList::Capacity), std::int32_t>);
static_assert(!kWritableFromOutside<decltype(TIntegerList::Delta), std::int32_t>);
static_assert(!kWritableFromOutside<decltype(TIntegerList::InitialCapacity), std::int32_t>);

// Copies the list out through Count and Get alone, so a comparison sees only real entries and
// never the spare or stale cells above them.
std::vector<LONG_PTR> Entries(const TIntegerList& list)
{
    std::vector<LONG_PTR> entries;
    entries.reserve(static_cast<std::size_t>(list.Count()));
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        entries.push_back(list.Get(i));
    }
    return entries;
}

// Appends consecutive values after whatever the list already holds; a count of 3 adds 100, 101 and
// 102. None of them is 0, which Get also answers outside the list, so a lost entry cannot pass for
// a kept one.
void Fill(TIntegerList& list, std::int32_t count, LONG_PTR first = 100)
{
    for (std::int32_t i = 0; i < count; ++i) {
        list.Add(first + i);
    }
}

struct CreateRow {
    std::string name;
    std::int32_t initialCapacity;
    std::int32_t delta;
    std::int32_t expectedInitial;
    std::int32_t expectedDelta;
};

// Test listings show a row by its name rather than its bytes.
void PrintTo(const CreateRow& row, std::ostream* out)
{
    *out << row.name;
}

class CreateTest : public ::testing::TestWithParam<CreateRow> {};

TEST_P(CreateTest, StartsEmptyWithDefaultsForZeroAndNegativeSizes)
{
    const CreateRow& row = GetParam();
    TIntegerList list(row.initialCapacity, row.delta);
    EXPECT_EQ(list.InitialCapacity, row.expectedInitial);
    EXPECT_EQ(list.Delta, row.expectedDelta);
    EXPECT_EQ(list.Capacity, row.expectedInitial);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.LastIndex, -1);
    EXPECT_EQ(list.Get(0), 0);
    // Searching for 0 must miss too: an unused cell that happens to hold 0 is not an entry.
    EXPECT_EQ(list.IndexOf(0), -1);
    EXPECT_EQ(list.IndexOf(7), -1);
}

// The two sizes are replaced independently, each by 16 when it is zero or negative: -3 with 4
// gives 16 and 4, while 7 with -1 gives 7 and 16.
INSTANTIATE_TEST_SUITE_P(TIntegerList, CreateTest,
                         ::testing::Values(CreateRow{"Zeros", 0, 0, 16, 16}, CreateRow{"ZeroCapacity", 0, 10, 16, 10},
                                           CreateRow{"Given", 5, 3, 5, 3}, CreateRow{"NegativeBoth", -1, -5, 16, 16},
                                           CreateRow{"NegativeCapacity", -3, 4, 16, 4},
                                           CreateRow{"NegativeDelta", 7, -1, 7, 16}),
                         [](const auto& row) { return row.param.name; });

struct GrowthRow {
    std::string name;
    std::int32_t initialCapacity;
    std::int32_t delta;
    std::int32_t adds;
    std::int32_t expectedCapacity;
};

void PrintTo(const GrowthRow& row, std::ostream* out)
{
    *out << row.name;
}

class AddGrowthTest : public ::testing::TestWithParam<GrowthRow> {};

TEST_P(AddGrowthTest, GrowsByOneDeltaWhenFullAndKeepsEveryEntry)
{
    const GrowthRow& row = GetParam();
    TIntegerList list(row.initialCapacity, row.delta);
    Fill(list, row.adds);
    EXPECT_EQ(list.Capacity, row.expectedCapacity);
    ASSERT_EQ(list.Count(), row.adds);
    for (std::int32_t i = 0; i < row.adds; ++i) {
        EXPECT_EQ(list.Get(i), 100 + i) << "entry " << i;
    }
}

// The list grows only when an add finds no free cell, so 16 adds stay within 16 cells. With 5
// cells and a step of 3, the sixth add makes 8 and the ninth makes 11.
INSTANTIATE_TEST_SUITE_P(TIntegerList, AddGrowthTest,
                         ::testing::Values(GrowthRow{"FullFirstBlock", 16, 16, 16, 16},
                                           GrowthRow{"SeventeenthAdd", 16, 16, 17, 32},
                                           GrowthRow{"ThirtyThirdAdd", 16, 16, 33, 48},
                                           GrowthRow{"StepOfTen", 16, 10, 17, 26}, GrowthRow{"SmallSteps", 5, 3, 9, 11},
                                           GrowthRow{"StepOfOne", 1, 1, 4, 4}),
                         [](const auto& row) { return row.param.name; });

struct PutRow {
    std::string name;
    std::int32_t delta;
    std::int32_t index;
    std::int32_t expectedCapacity;
    std::int32_t expectedCount;
};

void PrintTo(const PutRow& row, std::ostream* out)
{
    *out << row.name;
}

class PutBeyondEndTest : public ::testing::TestWithParam<PutRow> {};

// Put past the end makes index the last entry, so Count becomes index + 1 and Capacity rises by
// whole deltas until it covers that count. The cells in between become entries as well and must
// read 0.
TEST_P(PutBeyondEndTest, GrowsJustEnoughAndSkippedCellsReadZero)
{
    const PutRow& row = GetParam();
    TIntegerList list(16, row.delta);
    Fill(list, 16);
    list.Put(row.index, 7);
    EXPECT_EQ(list.Capacity, row.expectedCapacity);
    EXPECT_EQ(list.Count(), row.expectedCount);
    EXPECT_EQ(list.Get(row.index), 7);
    for (std::int32_t i = 16; i < row.index; ++i) {
        EXPECT_EQ(list.Get(i), 0) << "skipped cell " << i;
    }
    for (std::int32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(list.Get(i), 100 + i) << "entry " << i;
    }
}

// Index 40 needs 41 cells: from 16, steps of 16 reach 48 and steps of 1 reach exactly 41.
INSTANTIATE_TEST_SUITE_P(TIntegerList, PutBeyondEndTest,
                         ::testing::Values(PutRow{"NextIndex", 16, 16, 32, 17}, PutRow{"StepOfOne", 1, 16, 17, 17},
                                           PutRow{"FarIndexOneResize", 16, 40, 48, 41},
                                           PutRow{"FarIndexStepOfOne", 1, 40, 41, 41}),
                         [](const auto& row) { return row.param.name; });

// After the two deletes only the 1 is an entry, yet cells 1 and 2 can still hold the old 2 and 3.
// Put at 4 turns cells 1 to 3 into entries again, so they have to be zeroed on the way.
TEST(TIntegerList, PutOverCellsLeftByDeleteStillReadsZero)
{
    TIntegerList list(16, 16);
    list.Add(1);
    list.Add(2);
    list.Add(3);
    list.Delete(2);
    list.Delete(1);
    list.Put(4, 9);
    EXPECT_EQ(Entries(list), (std::vector<LONG_PTR>{1, 0, 0, 0, 9}));
}

TEST(TIntegerList, PutInsideOverwritesWithoutChangingCount)
{
    TIntegerList list(16, 16);
    Fill(list, 3);
    list.Put(1, 55);
    EXPECT_EQ(Entries(list), (std::vector<LONG_PTR>{100, 55, 102}));
    EXPECT_EQ(list.Capacity, 16);
}

TEST(TIntegerList, PutWithNegativeIndexChangesNothing)
{
    TIntegerList list(16, 16);
    Fill(list, 3);
    list.Put(-1, 55);
    // The smallest value is tried as well as -1 because arithmetic such as index - 1 would
    // overflow on it.
    list.Put(std::numeric_limits<std::int32_t>::min(), 55);
    EXPECT_EQ(Entries(list), (std::vector<LONG_PTR>{100, 101, 102}));
    EXPECT_EQ(list.Capacity, 16);
}

struct DeleteRow {
    std::string name;
    std::int32_t index;
    std::vector<LONG_PTR> expected;
};

void PrintTo(const DeleteRow& row, std::ostream* out)
{
    *out << row.name;
}

class DeleteTest : public ::testing::TestWithParam<DeleteRow> {};

// Entries above the deleted index shift down by one and keep their order, while the block keeps
// its 16 cells: a delete gives no capacity back.
TEST_P(DeleteTest, RemovesOneEntryAndMovesTheTailDown)
{
    const DeleteRow& row = GetParam();
    TIntegerList list(16, 16);
    list.Add('a');
    list.Add('b');
    list.Add('c');
    list.Delete(row.index);
    EXPECT_EQ(Entries(list), row.expected);
    EXPECT_EQ(list.Capacity, 16);
}

// Index 3 equals Count, the first index that is no entry; it and -1 must leave all three entries
// alone.
INSTANTIATE_TEST_SUITE_P(TIntegerList, DeleteTest,
                         ::testing::Values(DeleteRow{"First", 0, {'b', 'c'}}, DeleteRow{"Middle", 1, {'a', 'c'}},
                                           DeleteRow{"Last", 2, {'a', 'b'}}, DeleteRow{"Negative", -1, {'a', 'b', 'c'}},
                                           DeleteRow{"PastTheEnd", 3, {'a', 'b', 'c'}}),
                         [](const auto& row) { return row.param.name; });

TEST(TIntegerList, GetOutsideTheListAnswersZero)
{
    TIntegerList list(16, 16);
    Fill(list, 3);
    EXPECT_EQ(list.Get(-1), 0);
    EXPECT_EQ(list.Get(3), 0);
    // The largest index would overflow in a bounds check written as index + 1, so it is tried
    // alongside 3, the nearest one outside.
    EXPECT_EQ(list.Get(std::numeric_limits<std::int32_t>::max()), 0);
    // A deleted entry's cell keeps its old value, but it is no longer an entry.
    list.Delete(2);
    EXPECT_EQ(list.Get(2), 0);
}

TEST(TIntegerList, IndexOfFindsTheFirstMatchAmongEntriesOnly)
{
    TIntegerList list(16, 16);
    list.Add('a');
    list.Add('b');
    list.Add('a');
    EXPECT_EQ(list.IndexOf('a'), 0);
    EXPECT_EQ(list.IndexOf('b'), 1);
    EXPECT_EQ(list.IndexOf('z'), -1);
    list.Delete(1);
    list.Delete(1);
    EXPECT_EQ(list.IndexOf('b'), -1) << "a cell above the last entry still holds b";
}

TEST(TIntegerList, CellsHoldWholePointerWideWords)
{
    const LONG_PTR high = std::numeric_limits<LONG_PTR>::max();
    const LONG_PTR low = std::numeric_limits<LONG_PTR>::min();
    // The low 32 bits of high, widened again: 4294967295 where LONG_PTR has 64 bits. It goes in
    // before high, so a search that compared only the low half would stop at index 0 instead of 1.
    const LONG_PTR truncatedTwin = static_cast<LONG_PTR>(static_cast<std::uint32_t>(high));
    int object = 0;
    const LONG_PTR reference = reinterpret_cast<LONG_PTR>(&object);

    TIntegerList list(16, 16);
    list.Add(truncatedTwin);
    list.Add(high);
    list.Add(low);
    list.Add(reference);
    EXPECT_EQ(list.Get(1), high);
    EXPECT_EQ(list.Get(2), low);
    EXPECT_EQ(reinterpret_cast<int*>(list.Get(3)), &object);
    // With a 32-bit LONG_PTR the twin equals high itself and index 0 would be the right answer, so
    // the check applies only to wider words.
    if (sizeof(LONG_PTR) > sizeof(std::uint32_t)) {
        EXPECT_EQ(list.IndexOf(high), 1) << "the high half of a word must take part in the comparison";
    }
}

// Forty entries take two steps of 16, from 16 to 48 cells. Clear drops the entries and the extra
// cells, and the list stays usable, with the next Add landing at index 0.
TEST(TIntegerList, ClearGoesBackToTheInitialBlock)
{
    TIntegerList list(16, 16);
    Fill(list, 40);
    ASSERT_EQ(list.Capacity, 48);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity, 16);
    EXPECT_EQ(list.Get(0), 0);
    EXPECT_EQ(list.IndexOf(100), -1);
    list.Add(5);
    EXPECT_EQ(Entries(list), (std::vector<LONG_PTR>{5}));
}

// An empty source still has to replace what the destination held: its 30 entries go, and its
// capacity drops from 36 to 16.
TEST(TIntegerList, CopyToFromAnEmptyListEmptiesTheDestination)
{
    TIntegerList source(16, 16);
    TIntegerList destination(16, 10);
    Fill(destination, 30);
    source.CopyTo(destination);
    EXPECT_EQ(destination.Count(), 0);
    EXPECT_EQ(destination.Capacity, 16);
}

// For 20 entries a delta of 10 takes the destination from 16 cells to 26, where the source has 32,
// so capacity is not copied. The 999 must be gone, since copying replaces rather than appends.
TEST(TIntegerList, CopyToGrowsTheDestinationInItsOwnSteps)
{
    TIntegerList source(16, 16);
    Fill(source, 20);
    TIntegerList destination(0, 10);
    destination.Add(999);
    source.CopyTo(destination);
    EXPECT_EQ(Entries(destination), Entries(source));
    EXPECT_EQ(destination.Capacity, 26);
    EXPECT_EQ(source.Count(), 20);
}

// Source and destination are one object here, so emptying the destination before reading the
// source would lose all 20 entries.
TEST(TIntegerList, CopyToItselfKeepsTheEntries)
{
    TIntegerList list(16, 16);
    Fill(list, 20);
    const std::vector<LONG_PTR> before = Entries(list);
    list.CopyTo(list);
    EXPECT_EQ(Entries(list), before);
}

} // namespace
