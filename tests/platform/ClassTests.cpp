// ClassTests: registering, finding and unregistering window classes, by name in any case or by atom.
#include "PlatformTest.h"

#include <cstring>

namespace thinwin::test {
namespace {

class ClassTest : public PlatformTest {
protected:
    void TearDown() override
    {
        // A test that failed half-way may leave its class; a leftover would break the next run of the name.
        UnregisterClassA(kName, GetModuleHandleA(nullptr));
        PlatformTest::TearDown();
    }

    static ATOM Register(const char* name = kName)
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = MessageLog::WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = name;
        return RegisterClassA(&wc);
    }

    static HWND Create(const char* className)
    {
        return CreateWindowExA(0, className, "class test", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

    static constexpr const char* kName = "ClassTestWindow";
};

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
    EXPECT_EQ(GetClassNameA(w, name, sizeof name), static_cast<int>(std::strlen(kName)));
    EXPECT_STREQ(name, kName) << "the class keeps the spelling it was registered with";
    DestroyWindow(w);
}

TEST_F(ClassTest, TheAtomNamesTheClassToo)
{
    const ATOM atom = Register();
    ASSERT_NE(atom, 0);
    HWND w = Create(MAKEINTATOM(atom));
    Track(w);
    ASSERT_NE(w, nullptr);
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    EXPECT_STREQ(name, kName);
    DestroyWindow(w);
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
    EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    EXPECT_TRUE(UnregisterClassA(kName, GetModuleHandleA(nullptr)));
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), kName, &info));
}

} // namespace
} // namespace thinwin::test
