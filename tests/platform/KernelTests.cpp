// KernelTests: the module path as the platform spells it, and the arithmetic helpers.
#include "PlatformTest.h"

#include <cstring>
#include <string>

namespace thinwin::test {
namespace {

using KernelTest = PlatformTest;

std::string ModulePath()
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

// A drive-letter path with backslashes; the Linux executable has no extension, so ".exe" is added.
TEST_F(KernelTest, ModuleFileNameIsAWindowsPathEndingInExe)
{
    char path[MAX_PATH] = {};
    SetLastError(ERROR_SUCCESS);
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    ASSERT_GT(length, 3u);
    EXPECT_EQ(length, std::strlen(path)) << "the answer is the length without the NUL";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    std::string p(path);
    EXPECT_TRUE((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) << p;
    EXPECT_EQ(p.substr(1, 2), ":\\") << p;
    EXPECT_EQ(p.find('/'), std::string::npos) << p;
    ASSERT_GE(p.size(), 19u);
    EXPECT_EQ(p.substr(p.size() - 19), "\\platform_tests.exe") << p;

    char again[MAX_PATH] = {};
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), again, MAX_PATH), length);
    EXPECT_STREQ(again, path);
}

// A buffer too small gets the first n - 1 characters and a NUL, the call answers n and
// ERROR_INSUFFICIENT_BUFFER.
TEST_F(KernelTest, ModuleFileNameIntoASmallBufferIsTruncatedWithNul)
{
    const std::string full = ModulePath();
    ASSERT_GT(full.size(), 8u);
    for (DWORD size : {1u, 5u, static_cast<DWORD>(full.size())}) {
        std::string buffer(size + 4, '#');
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), size), size) << "size " << size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER)) << "size " << size;
        EXPECT_EQ(buffer[size - 1], '\0') << "size " << size;
        EXPECT_EQ(buffer.substr(0, size - 1), full.substr(0, size - 1)) << "size " << size;
        EXPECT_EQ(buffer[size], '#') << "nothing is written past the buffer";
    }
    // One more character than the path leaves room for the NUL, so that is success.
    std::string exact(full.size() + 1, '#');
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetModuleFileNameA(nullptr, exact.data(), static_cast<DWORD>(exact.size())), full.size());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(exact.substr(0, full.size()), full);
}

TEST_F(KernelTest, LastErrorKeepsWhatWasSet)
{
    SetLastError(ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

struct MulDivCase {
    const char* name;
    int number;
    int numerator;
    int denominator;
    int result;
    friend void PrintTo(const MulDivCase& row, std::ostream* out) { *out << row.name; }
};

class MulDivTest : public PlatformTest, public ::testing::WithParamInterface<MulDivCase> {};

// MulDiv keeps the 64-bit product, rounds half away from zero, and answers -1 for a zero divisor or overflow.
TEST_P(MulDivTest, RoundsAndGuards)
{
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{"Exact", 10, 6, 3, 20}, MulDivCase{"HalfUp", 5, 3, 2, 8},
                                           MulDivCase{"HalfAwayFromZero", -5, 3, 2, -8},
                                           MulDivCase{"RoundsDown", 7, 1, 3, 2},
                                           MulDivCase{"WideProduct", 100000, 100000, 1000, 10000000},
                                           MulDivCase{"ScreenEdge", 1023, 65535, 1023, 65535},
                                           MulDivCase{"ZeroDivisor", 1, 1, 0, -1},
                                           MulDivCase{"Overflow", 0x7FFFFFFF, 4, 1, -1}),
                         RowName());

// docs/stand-in.md: the module handle is fixed, and the program's own name, in any of its forms, names it.
TEST_F(KernelTest, ModuleHandleAnswersForTheProgramsOwnName)
{
    HMODULE self = GetModuleHandleA(nullptr);
    ASSERT_NE(self, nullptr);
    const std::string path = ModulePath();
    const std::string file = path.substr(path.rfind('\\') + 1);
    const std::string base = file.substr(0, file.rfind('.'));
    for (const std::string& name : {path, file, base}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetModuleHandleA(name.c_str()), self) << name;
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetModuleHandleA("no_such_module.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

// docs/stand-in.md: a shell passes no show command, so SW_SHOWDEFAULT shows a window normally.
TEST_F(KernelTest, StartupInfoCarriesNoShowCommand)
{
    STARTUPINFOA info{};
    info.cb = sizeof info;
    GetStartupInfoA(&info);
    EXPECT_EQ(info.cb, sizeof info);
    EXPECT_EQ(info.dwFlags & STARTF_USESHOWWINDOW, 0u);

    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(ShowWindow(w, SW_SHOWDEFAULT));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), w);
}

} // namespace
} // namespace thinwin::test
