// PropertyTests: SetPropA, GetPropA and RemovePropA, by string and by atom, and what destruction does with leftovers.
#include "PlatformTest.h"

#include <string>

namespace thinwin::test {
namespace {

using PropertyTest = PlatformTest;

HANDLE Data(std::uintptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

// GetProp answers NULL for a missing entry, SetProp replaces, RemoveProp hands back the data.
TEST_F(PropertyTest, SetReplacesAndRemoveHandsBackTheData)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetPropA(w, "Absent"), nullptr);
    EXPECT_EQ(RemovePropA(w, "Absent"), nullptr);

    EXPECT_TRUE(SetPropA(w, "Colour", Data(0x1111)));
    EXPECT_EQ(GetPropA(w, "Colour"), Data(0x1111));
    EXPECT_TRUE(SetPropA(w, "Colour", Data(0x2222)));
    EXPECT_EQ(GetPropA(w, "Colour"), Data(0x2222));

    EXPECT_EQ(RemovePropA(w, "Colour"), Data(0x2222));
    EXPECT_EQ(GetPropA(w, "Colour"), nullptr);
    EXPECT_EQ(RemovePropA(w, "Colour"), nullptr);
}

// Names are atoms, and atom names compare without regard to case.
TEST_F(PropertyTest, NamesIgnoreCase)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(SetPropA(w, "MyProp", Data(7)));
    EXPECT_EQ(GetPropA(w, "MYPROP"), Data(7));
    EXPECT_EQ(GetPropA(w, "myprop"), Data(7));
    EXPECT_TRUE(SetPropA(w, "mYpRoP", Data(8)));
    EXPECT_EQ(GetPropA(w, "MyProp"), Data(8));
    EXPECT_EQ(RemovePropA(w, "MYPROP"), Data(8));
    EXPECT_EQ(GetPropA(w, "MyProp"), nullptr);
}

TEST_F(PropertyTest, AtomNamesAreTheirOwnEntries)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(SetPropA(w, MAKEINTATOM(0x1234), Data(1)));
    EXPECT_TRUE(SetPropA(w, MAKEINTATOM(0x1235), Data(2)));
    EXPECT_TRUE(SetPropA(w, "Named", Data(3)));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x1234)), Data(1));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x1235)), Data(2));
    EXPECT_EQ(RemovePropA(w, MAKEINTATOM(0x1234)), Data(1));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x1234)), nullptr);
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x1235)), Data(2));
    EXPECT_EQ(GetPropA(w, "Named"), Data(3));
}

// A property's name is the global atom of that name: the atom a program adds for it reaches the property set by
// the string, in any case and either form, and the string reaches one set by the atom.
TEST_F(PropertyTest, ANameAndItsAtomAreOneProperty)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    const ATOM atom = GlobalAddAtomA("PropertyTestNamed");
    ASSERT_GE(atom, MAXINTATOM);
    EXPECT_TRUE(SetPropA(w, "PropertyTestNamed", Data(1)));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(atom)), Data(1));
    EXPECT_EQ(GetPropW(w, L"PROPERTYTESTNAMED"), Data(1));
    EXPECT_TRUE(SetPropW(w, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom)), Data(2)));
    EXPECT_EQ(GetPropA(w, "propertytestnamed"), Data(2));
    EXPECT_EQ(RemovePropA(w, MAKEINTATOM(atom)), Data(2));
    EXPECT_EQ(GetPropA(w, "PropertyTestNamed"), nullptr);
    EXPECT_TRUE(SetPropA(w, "#4660", Data(3)));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x1234)), Data(3)) << "the decimal form names the integer atom";
    GlobalDeleteAtom(atom);
}

// A string name holds its atom for as long as the property stays: removed, or left behind at destruction, the
// property lets it go, and the program's own references are untouched.
TEST_F(PropertyTest, AStringNameHoldsItsAtomWhileThePropertyStays)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(SetPropA(w, "PropertyTestHeld", Data(1)));
    ASSERT_TRUE(SetPropA(w, "PROPERTYTESTHELD", Data(2))) << "set again, it takes no second reference";
    ASSERT_TRUE(SetPropA(other, "PropertyTestHeld", Data(3)));
    const ATOM atom = GlobalFindAtomA("PropertyTestHeld");
    EXPECT_GE(atom, MAXINTATOM);
    EXPECT_EQ(RemovePropA(w, "PropertyTestHeld"), Data(2));
    EXPECT_EQ(GlobalFindAtomA("PropertyTestHeld"), atom) << "the other window's property still holds it";
    DestroyWindow(other);
    EXPECT_EQ(GlobalFindAtomA("PropertyTestHeld"), 0);

    const ATOM own = GlobalAddAtomA("PropertyTestOwn");
    ASSERT_TRUE(SetPropA(w, MAKEINTATOM(own), Data(4)));
    EXPECT_EQ(RemovePropA(w, "PropertyTestOwn"), Data(4));
    EXPECT_EQ(GlobalFindAtomA("PropertyTestOwn"), own) << "a property set by atom took no reference to give back";
    GlobalDeleteAtom(own);
}

TEST_F(PropertyTest, PropertiesBelongToOneWindow)
{
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    HWND b = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(SetPropA(a, "Shared", Data(10)));
    EXPECT_EQ(GetPropA(b, "Shared"), nullptr);
    EXPECT_TRUE(SetPropA(b, "Shared", Data(20)));
    EXPECT_EQ(GetPropA(a, "Shared"), Data(10));
    EXPECT_EQ(GetPropA(b, "Shared"), Data(20));
}

TEST_F(PropertyTest, ManyPropertiesStayApart)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    for (std::uintptr_t i = 1; i <= 200; ++i) {
        ASSERT_TRUE(SetPropA(w, ("Prop" + std::to_string(i)).c_str(), Data(i * 3)));
    }
    for (std::uintptr_t i = 1; i <= 200; i += 2) {
        ASSERT_EQ(RemovePropA(w, ("prop" + std::to_string(i)).c_str()), Data(i * 3));
    }
    for (std::uintptr_t i = 1; i <= 200; ++i) {
        EXPECT_EQ(GetPropA(w, ("PROP" + std::to_string(i)).c_str()), i % 2 ? nullptr : Data(i * 3)) << i;
    }
}

// A program removes its properties by WM_NCDESTROY at the latest, so they must still be there then.
TEST_F(PropertyTest, PropertiesAreStillThereAtNcDestroy)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    SetPropA(w, "Object", Data(0xABCD));
    HANDLE atDestroy = nullptr;
    HANDLE removedAtNcDestroy = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == w && message == WM_DESTROY) {
            atDestroy = GetPropA(hwnd, "Object");
        }
        if (hwnd == w && message == WM_NCDESTROY) {
            removedAtNcDestroy = RemovePropA(hwnd, "Object");
        }
        return std::nullopt;
    });
    DestroyWindow(w);
    EXPECT_EQ(atDestroy, Data(0xABCD));
    EXPECT_EQ(removedAtNcDestroy, Data(0xABCD));
}

// What is left at destruction is dropped silently; none of it may show up on a later window.
TEST_F(PropertyTest, LeftoversAreDroppedAtDestroy)
{
    for (int round = 0; round < 20; ++round) {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(GetPropA(w, "Leftover"), nullptr) << "round " << round;
        EXPECT_EQ(GetPropA(w, MAKEINTATOM(0x2000)), nullptr) << "round " << round;
        SetPropA(w, "Leftover", Data(1));
        SetPropA(w, MAKEINTATOM(0x2000), Data(2));
        SetLastError(ERROR_SUCCESS);
        EXPECT_TRUE(DestroyWindow(w));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetPropA(w, "Leftover"), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
}

} // namespace
} // namespace thinwin::test
