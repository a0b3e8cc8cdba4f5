// AtomTests: the global atom table: which names make which atoms, reference counts, names read back, a full table.
#include "PlatformTest.h"

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using AtomTest = PlatformTest;

struct AtomNameRow {
    const char* name;
    std::string text; // the name given, unless atom says otherwise
    LPCSTR atomName;  // when not null, passed in place of text
    bool stringAtom;  // a new string atom is expected; otherwise exactly expected
    ATOM expected;
    DWORD error; // for a refusal
};

void PrintTo(const AtomNameRow& row, std::ostream* out)
{
    *out << row.name;
}

class AtomNameTest : public AtomTest, public ::testing::WithParamInterface<AtomNameRow> {};

TEST_P(AtomNameTest, ANameMakesItsAtomOrIsRefused)
{
    const AtomNameRow& row = GetParam();
    const LPCSTR name = row.atomName ? row.atomName : row.text.c_str();
    SetLastError(ERROR_SUCCESS);
    const ATOM atom = GlobalAddAtomA(name);
    if (row.stringAtom) {
        EXPECT_GE(atom, MAXINTATOM);
        EXPECT_EQ(GlobalFindAtomA(name), atom);
        EXPECT_EQ(GlobalDeleteAtom(atom), 0);
        EXPECT_EQ(GlobalFindAtomA(name), 0) << "the last reference took the name with it";
        return;
    }
    EXPECT_EQ(atom, row.expected);
    if (row.expected == 0) {
        EXPECT_EQ(GetLastError(), row.error);
    } else {
        EXPECT_EQ(GlobalFindAtomA(name), row.expected);
        EXPECT_EQ(GlobalDeleteAtom(atom), 0) << "an integer atom is always deleted";
        EXPECT_EQ(GlobalFindAtomA(name), row.expected) << "and stays what it is";
    }
}

INSTANTIATE_TEST_SUITE_P(Names, AtomNameTest,
                         ::testing::Values(AtomNameRow{"DecimalForm", "#1234", nullptr, false, 0x04D2, 0},
                                           AtomNameRow{"DecimalFormWithLeadingZeros", "#0042", nullptr, false, 42, 0},
                                           AtomNameRow{"LastIntegerAtom", "", MAKEINTATOM(0xBFFF), false, 0xBFFF, 0},
                                           AtomNameRow{"DecimalZero", "#0", nullptr, false, 0, ERROR_INVALID_PARAMETER},
                                           AtomNameRow{"DecimalPastTheIntegerAtoms", "#49152", nullptr, false, 0,
                                                       ERROR_INVALID_PARAMETER},
                                           AtomNameRow{"IntegerPastTheIntegerAtoms", "", MAKEINTATOM(0xC000), false, 0,
                                                       ERROR_INVALID_PARAMETER},
                                           AtomNameRow{"Empty", "", nullptr, false, 0, ERROR_INVALID_PARAMETER},
                                           AtomNameRow{"LongerThan255Bytes", std::string(256, 'x'), nullptr, false, 0,
                                                       ERROR_INVALID_PARAMETER},
                                           AtomNameRow{"Of255Bytes", std::string(255, 'x'), nullptr, true, 0, 0},
                                           AtomNameRow{"NotAllDigits", "#12a", nullptr, true, 0, 0},
                                           AtomNameRow{"Plain", "AtomTestPlain", nullptr, true, 0, 0}),
                         [](const auto& row) { return row.param.name; });

// Every add of a name, in any case and either form, is one more reference to one atom, and the name keeps the
// spelling it was first added with.
TEST_F(AtomTest, AddsOfOneNameShareAnAtomUntilEachIsDeleted)
{
    const ATOM atom = GlobalAddAtomA("AtomTestShared");
    ASSERT_GE(atom, MAXINTATOM);
    EXPECT_EQ(GlobalAddAtomA("ATOMTESTSHARED"), atom);
    EXPECT_EQ(GlobalAddAtomW(L"atomtestshared"), atom);
    EXPECT_EQ(GlobalFindAtomW(L"AtomTestSHARED"), atom);
    char narrow[64] = {};
    EXPECT_EQ(GlobalGetAtomNameA(atom, narrow, sizeof narrow), 14u);
    EXPECT_STREQ(narrow, "AtomTestShared");
    wchar_t wide[64] = {};
    EXPECT_EQ(GlobalGetAtomNameW(atom, wide, 64), 14u);
    EXPECT_STREQ(wide, L"AtomTestShared");

    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtomA("AtomTestShared"), atom) << "one reference is left";
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GlobalFindAtomA("AtomTestShared"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GlobalDeleteAtom(atom), atom) << "an atom no longer there cannot be deleted";
    EXPECT_EQ(GlobalGetAtomNameA(atom, narrow, sizeof narrow), 0u);
}

TEST_F(AtomTest, NamesReadBackCutToTheBuffer)
{
    const ATOM atom = GlobalAddAtomA("AtomTestLong");
    char name[5] = {};
    EXPECT_EQ(GlobalGetAtomNameA(atom, name, sizeof name), 4u);
    EXPECT_STREQ(name, "Atom");
    EXPECT_EQ(GlobalGetAtomNameA(0x04D2, name, sizeof name), 4u);
    EXPECT_STREQ(name, "#123");
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GlobalGetAtomNameA(atom, name, 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    GlobalDeleteAtom(atom);
}

// The table holds 16,384 string atoms; past them an add fails and adds nothing, and a deleted one makes room.
TEST_F(AtomTest, AFullTableRefusesANewName)
{
    std::vector<ATOM> atoms;
    ATOM atom = 0;
    while (atoms.size() < 20000) {
        SetLastError(ERROR_SUCCESS);
        atom = GlobalAddAtomA(("AtomTestFill" + std::to_string(atoms.size())).c_str());
        if (atom == 0) {
            break;
        }
        atoms.push_back(atom);
    }
    EXPECT_EQ(atom, 0) << "more than 16,384 string atoms at once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_LE(atoms.size(), 16384u);
    const std::string refused = "AtomTestFill" + std::to_string(atoms.size());
    EXPECT_EQ(GlobalFindAtomA(refused.c_str()), 0);
    EXPECT_EQ(GlobalAddAtomA("AtomTestFill0"), atoms.front()) << "a name already there is only counted again";
    GlobalDeleteAtom(atoms.front());

    ASSERT_EQ(GlobalDeleteAtom(atoms.back()), 0);
    atoms.pop_back();
    const ATOM again = GlobalAddAtomA(refused.c_str());
    EXPECT_GE(again, MAXINTATOM);
    atoms.push_back(again);
    for (const ATOM a : atoms) {
        GlobalDeleteAtom(a);
    }
}

} // namespace
} // namespace thinwin::test
