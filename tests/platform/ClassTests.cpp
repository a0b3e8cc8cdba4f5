// ClassTests: registering, finding and unregistering window classes, by name in any case or by atom.
#include "PlatformTest.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Registers window classes through the Win32 calls and checks what comes back: atoms, last-error
// codes, class records and windows made from the class. Both fixtures register against the
// process's own module, mostly under one fixed name each, so a test must give the name up before
// it can be registered again, and a class can go only once its windows are destroyed. Where an
// error code is checked, the last error is cleared just before the call, so the code read
// afterwards belongs to that call.
class ClassTest : public PlatformTest {
protected:
    // The result of unregistering is ignored: a test that removed the class itself, or never
    // registered it, makes the call fail harmlessly.
    void TearDown() override
    {
        // A test that failed half-way may leave its class; a leftover would break the next run of the name.
        UnregisterClassA(kName, GetModuleHandleA(nullptr));
        PlatformTest::TearDown();
    }

    // Nothing is asserted here. A refusal comes back as atom 0 with the last error untouched, so
    // tests can expect failure as well as success.
    static ATOM Register(const char* name = kName)
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = MessageLog::WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
        // A system colour is passed as its index plus one, because index 0 would otherwise look
        // like no brush: COLOR_BTNFACE is 15, so the field holds 16.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = name;
        return RegisterClassA(&wc);
    }

    // The class may be given as a string or as an atom wrapped by MAKEINTATOM. Without WS_VISIBLE
    // the window stays hidden, and failure is a null handle that the caller checks.
    static HWND Create(const char* className)
    {
        return CreateWindowExA(0, className, "class test", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

    // The mixed case matters: tests look the class up in other cases and expect exactly this
    // spelling back.
    static constexpr const char* kName = "ClassTestWindow";
};

// The system's own classes exist before any window of theirs is made, in a process that has made none: a program
// may ask for the dialog or menu class first.
TEST(SystemClassTest, EveryPredefinedClassExistsFromTheFirstCall)
{
    // The body runs in a death-test child process, where a failed EXPECT would not reach the
    // parent. The outcome therefore travels as the exit code: 0 when the four classes are found
    // with a window procedure, 1 otherwise. _Exit ends the child without running exit handlers or
    // static destructors.
    EXPECT_EXIT(
        {
            int missing = 0;
            for (const char* name : {"#32770", "#32768", "BUTTON", "STATIC"}) {
                WNDCLASSA info{};
                if (!GetClassInfoA(nullptr, name, &info) || !info.lpfnWndProc) {
                    missing |= 1;
                }
            }
            std::_Exit(missing);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ClassTest, NamesIgnoreCaseAndRegisteringTwiceFails)
{
    ASSERT_NE(Register(), 0);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(Register("CLASSTESTWINDOW"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    HWND w = Create("classtestwindow");
    Track(w);
    ASSERT_NE(w, nullptr);
    char name[64] = {};
    // The answer is the length without the terminator, 15 here, although the size passed in counts
    // the terminator's room.
    EXPECT_EQ(GetClassNameA(w, name, sizeof name), static_cast<int>(std::strlen(kName)));
    EXPECT_STREQ(name, kName) << "the class keeps the spelling it was registered with";
    DestroyWindow(w);
}

TEST_F(ClassTest, TheAtomNamesTheClassToo)
{
    const ATOM atom = Register();
    ASSERT_NE(atom, 0);
    // MAKEINTATOM puts the 16-bit atom in the pointer's low word with the rest zero, which is how
    // the call tells it from the address of a string.
    HWND w = Create(MAKEINTATOM(atom));
    Track(w);
    ASSERT_NE(w, nullptr);
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    EXPECT_STREQ(name, kName);
    DestroyWindow(w);
}

// Class atoms are a table of 16,384: a program that registers and unregisters classes for all its life gets
// every unregistered class's atom back in time, and each registration answers an atom of that range.
TEST_F(ClassTest, AtomsOfUnregisteredClassesAreGivenOutAgain)
{
    // 20,000 rounds are 3,616 more than the table has atoms, so atoms that were never given back
    // would run out before the loop ends.
    for (int i = 0; i < 20000; ++i) {
        SetLastError(ERROR_SUCCESS);
        const ATOM atom = Register();
        // Class atoms run from 0xC000 to 0xFFFF, which is 0x4000 or 16,384 values. A failed
        // registration answers 0 and fails this check too.
        ASSERT_GE(atom, 0xC000) << "registration " << i << ", last error " << GetLastError();
        WNDCLASSA info{};
        // On success the call answers the class's atom, not just TRUE. Looking it up by atom shows
        // that a reused atom leads to the class registered in this round.
        ASSERT_EQ(GetClassInfoA(GetModuleHandleA(nullptr), MAKEINTATOM(atom), &info), atom) << "registration " << i;
        ASSERT_TRUE(UnregisterClassA(kName, GetModuleHandleA(nullptr))) << "registration " << i;
    }
}

// With every atom taken, one more registration fails as the platform's full table does and registers nothing;
// unregistering any class makes room again.
TEST_F(ClassTest, RegisteringPastTheLastAtomFailsAndRegistersNothing)
{
    std::vector<std::string> names;
    ATOM atom = 0;
    // The limit only stops the loop if the table never fills; atom is then still nonzero and the
    // check after the loop fails.
    while (names.size() < 20000) {
        // The name is stored before it is tried, so after the break names.back() is the refused
        // one and the names before it are registered.
        names.push_back("ClassTestAtom" + std::to_string(names.size()));
        SetLastError(ERROR_SUCCESS);
        atom = Register(names.back().c_str());
        if (atom == 0) {
            break;
        }
        ASSERT_GE(atom, 0xC000) << names.back();
    }
    EXPECT_EQ(atom, 0) << "more than 16,384 classes at once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    WNDCLASSA info{};
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), names.back().c_str(), &info));
    HWND w = Create(names.back().c_str());
    Track(w);
    EXPECT_EQ(w, nullptr);

    // This frees exactly one atom, which the name refused above then takes.
    ASSERT_TRUE(UnregisterClassA(names.front().c_str(), GetModuleHandleA(nullptr)));
    EXPECT_GE(Register(names.back().c_str()), 0xC000) << "an unregistered class's atom did not come back";
    // TearDown knows only kName, so these classes must be removed here or the table would stay
    // full for later tests in the process. The first name is already gone, and its failed call is
    // ignored.
    for (const std::string& name : names) {
        UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr));
    }
}

TEST_F(ClassTest, UnknownClassCannotMakeAWindow)
{
    SetLastError(ERROR_SUCCESS);
    HWND w = Create("NoSuchClassAnywhere");
    Track(w);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(ClassTest, ClassWithWindowsCannotBeUnregistered)
{
    ASSERT_NE(Register(), 0);
    HWND w = Create(kName);
    Track(w);
    ASSERT_NE(w, nullptr);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(UnregisterClassA(kName, GetModuleHandleA(nullptr)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    EXPECT_TRUE(IsWindow(w));

    DestroyWindow(w);
    // DestroyWindow finishes before it returns, so the class has no windows left by now.
    // Unregistering once more must then report a missing class, not one in use.
    EXPECT_TRUE(UnregisterClassA(kName, GetModuleHandleA(nullptr)));
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(UnregisterClassA(kName, GetModuleHandleA(nullptr)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

TEST_F(ClassTest, ClassInfoGivesBackTheRegistration)
{
    ASSERT_NE(Register(), 0);
    WNDCLASSA info{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "CLASSTESTWINDOW", &info));
    EXPECT_EQ(info.lpfnWndProc, &MessageLog::WindowProc);
    // Predefined cursors are shared, so loading the same one again answers the same handle and the
    // two can be compared directly.
    EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    EXPECT_TRUE(UnregisterClassA(kName, GetModuleHandleA(nullptr)));
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), kName, &info));
}

// The platform gives a class and each of its windows the extra bytes it asks for up to what its heap can give
// (docs/stand-in.md: 64 KiB each here; the 40-byte limit of old systems is gone), refuses more with
// ERROR_NOT_ENOUGH_MEMORY and a negative size as an invalid parameter; a refused class is not registered.
TEST_F(ClassTest, ExtraByteSizesBeyondWhatCanBeGivenAreRefused)
{
    // The error field is both the last error expected and the switch between the two halves of the
    // loop: refused, or registered and used.
    struct Row {
        const char* name;
        int classExtra;
        int windowExtra;
        DWORD error; // ERROR_SUCCESS: registered
    };
    constexpr int kMax = 64 * 1024;
    // Each size is tried at 65,536, which is accepted, and at 65,537, which is not. In the refused
    // rows the other size is 0, so the refusal can come from one field only. INT_MAX would
    // overflow an int if anything were added to it before the check.
    const Row rows[] = {
        {"none", 0, 0, ERROR_SUCCESS},
        {"past the old 40-byte limit", 41, 48, ERROR_SUCCESS},
        {"the most either can have", kMax, kMax, ERROR_SUCCESS},
        {"class bytes one too many", kMax + 1, 0, ERROR_NOT_ENOUGH_MEMORY},
        {"window bytes one too many", 0, kMax + 1, ERROR_NOT_ENOUGH_MEMORY},
        {"class bytes INT_MAX", INT_MAX, 0, ERROR_NOT_ENOUGH_MEMORY},
        {"window bytes INT_MAX", 0, INT_MAX, ERROR_NOT_ENOUGH_MEMORY},
        {"negative class bytes", -1, 0, ERROR_INVALID_PARAMETER},
        {"negative window bytes", 0, INT_MIN, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = MessageLog::WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.cbClsExtra = row.classExtra;
        wc.cbWndExtra = row.windowExtra;
        wc.lpszClassName = kName;
        SetLastError(ERROR_SUCCESS);
        const ATOM atom = RegisterClassA(&wc);
        EXPECT_EQ(GetLastError(), row.error) << row.name;
        if (row.error != ERROR_SUCCESS) {
            EXPECT_EQ(atom, 0) << row.name;
            WNDCLASSA info{};
            EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), kName, &info)) << row.name;
            // A refused row leaves nothing to unregister, so the next row can use the same name at
            // once.
            continue;
        }
        ASSERT_NE(atom, 0) << row.name;
        HWND w = Create(kName);
        Track(w);
        ASSERT_NE(w, nullptr) << row.name;
        // Writes the last pointer-sized slot, to show the bytes exist up to the end. With 8-byte
        // pointers, 48 extra bytes give offset 40 and 65,536 give 65,528. The write answers the
        // old value, 0, because extra bytes start zeroed. Rows with no room for a slot skip this.
        if (row.windowExtra >= static_cast<int>(sizeof(LONG_PTR))) {
            const int last = row.windowExtra - static_cast<int>(sizeof(LONG_PTR));
            EXPECT_EQ(SetWindowLongPtrA(w, last, 9), 0) << row.name;
            EXPECT_EQ(GetWindowLongPtrA(w, last), 9) << row.name;
        }
        DestroyWindow(w);
        EXPECT_TRUE(UnregisterClassA(kName, GetModuleHandleA(nullptr))) << row.name;
    }
}

} // namespace
} // namespace thinwin::test

namespace thinwin::test {
namespace {

// Covers the extended records, which add cbSize and a small icon. Its class name differs from the
// other fixture's, so the two cannot collide.
class ClassExTest : public PlatformTest {
protected:
    void TearDown() override
    {
        UnregisterClassA(kName, GetModuleHandleA(nullptr));
        PlatformTest::TearDown();
    }

    // A record that registers as it stands. hIconSm stays null, which the small-icon test relies
    // on, and a test that changes one field knows a refusal comes from that field.
    static WNDCLASSEXA Filled()
    {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(WNDCLASSEXA);
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = MessageLog::WindowProc;
        wc.cbWndExtra = 8;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kName;
        return wc;
    }

    static constexpr const char* kName = "ClassExTestWindow";
};

TEST_F(ClassExTest, RegistersAClassThatMakesWindowsAndGivesItBack)
{
    WNDCLASSEXA wc = Filled();
    wc.hIconSm = LoadIconA(nullptr, IDI_WINLOGO);
    const ATOM atom = RegisterClassExA(&wc);
    ASSERT_NE(atom, 0);

    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    // Asked for in lower case; the name checked below must still be the registered spelling, not
    // the one asked with.
    EXPECT_EQ(GetClassInfoExA(GetModuleHandleA(nullptr), "classextestwindow", &info), atom);
    EXPECT_EQ(info.cbSize, sizeof info);
    EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info.lpfnWndProc, &MessageLog::WindowProc);
    EXPECT_EQ(info.cbWndExtra, 8);
    EXPECT_EQ(info.hIcon, wc.hIcon);
    EXPECT_EQ(info.hIconSm, wc.hIconSm);
    EXPECT_EQ(info.hCursor, wc.hCursor);
    EXPECT_STREQ(info.lpszClassName, kName);

    WNDCLASSA plain{};
    EXPECT_EQ(GetClassInfoA(GetModuleHandleA(nullptr), kName, &plain), atom) << "one class, whichever call asks";
    EXPECT_EQ(plain.hIcon, wc.hIcon);

    HWND w = CreateWindowExA(0, kName, "ex", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(DestroyWindow(w));
}

// Without a small icon of its own, the class shows its large one small.
TEST_F(ClassExTest, NoSmallIconTakesTheLargeOne)
{
    WNDCLASSEXA wc = Filled();
    ASSERT_NE(RegisterClassExA(&wc), 0);
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), kName, &info));
    EXPECT_EQ(info.hIconSm, wc.hIcon);

    // A class registered the old way has no small icon either.
    UnregisterClassA(kName, GetModuleHandleA(nullptr));
    WNDCLASSA old{};
    old.lpfnWndProc = MessageLog::WindowProc;
    old.hInstance = GetModuleHandleA(nullptr);
    old.lpszClassName = kName;
    ASSERT_NE(RegisterClassA(&old), 0);
    // info still holds the icons of the first class, so the null checks also show that the call
    // overwrites both fields. With no large icon to fall back on, the small one is null too.
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), kName, &info));
    EXPECT_EQ(info.hIcon, nullptr);
    EXPECT_EQ(info.hIconSm, nullptr);
}

// The wide form registers the same kind of class, Unicode, and each form reads it back with its own strings.
TEST_F(ClassExTest, TheWideFormRegistersAUnicodeClassBothFormsRead)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hIconSm = LoadIconA(nullptr, IDI_WINLOGO);
    wc.lpszClassName = L"ClassExTestWindow";
    const ATOM atom = RegisterClassExW(&wc);
    ASSERT_NE(atom, 0);

    WNDCLASSEXW wide{};
    wide.cbSize = sizeof wide;
    EXPECT_EQ(GetClassInfoExW(GetModuleHandleA(nullptr), L"CLASSEXTESTWINDOW", &wide), atom);
    EXPECT_EQ(wide.lpfnWndProc, &DefWindowProcW);
    EXPECT_EQ(wide.hIconSm, wc.hIconSm);
    EXPECT_STREQ(wide.lpszClassName, L"ClassExTestWindow");
    WNDCLASSEXA ansi{};
    ansi.cbSize = sizeof ansi;
    EXPECT_EQ(GetClassInfoExA(GetModuleHandleA(nullptr), kName, &ansi), atom);
    EXPECT_EQ(ansi.hIconSm, wc.hIconSm);
    EXPECT_STREQ(ansi.lpszClassName, kName);

    HWND w = CreateWindowExW(0, L"ClassExTestWindow", L"ex", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsWindowUnicode(w));
    EXPECT_TRUE(DestroyWindow(w));

    // The two records differ only in string pointer types, so their sizes normally match and 0
    // serves as the wrong size. The name is still registered here, so ERROR_INVALID_PARAMETER
    // rather than ERROR_CLASS_ALREADY_EXISTS shows that the size is checked first.
    wc.cbSize = sizeof(WNDCLASSEXA) == sizeof(WNDCLASSEXW) ? 0 : static_cast<UINT>(sizeof(WNDCLASSEXA));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(RegisterClassExW(&wc), 0) << "a size that is not the wide record's";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ClassExTest, AWrongSizeOrNoRecordIsRefused)
{
    // No size, the older record's size and one slightly too large: 0, 72 and 84 in a 64-bit build,
    // where 80 is right. The size must match exactly, not merely be big enough.
    for (UINT size : {0u, static_cast<UINT>(sizeof(WNDCLASSA)), static_cast<UINT>(sizeof(WNDCLASSEXA) + 4)}) {
        WNDCLASSEXA wc = Filled();
        wc.cbSize = size;
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(RegisterClassExA(&wc), 0) << size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << size;
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(RegisterClassExA(nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    SetLastError(ERROR_SUCCESS);
    // The refused records carried this name, so failing to find it shows that none of them left a
    // class behind.
    EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), kName, &info)) << "nothing was registered";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

} // namespace
} // namespace thinwin::test
