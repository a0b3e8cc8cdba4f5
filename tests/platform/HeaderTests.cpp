// HeaderTests: what each header of the stand-in declares, as the platform's headers divide it.
#include <windows.h>
// Programs written on Windows spell it with a capital; it must add nothing and break nothing after the first.
#include <Windows.h>

// As on the platform, <windows.h> brings the annotations in.
#ifndef _In_reads_
#error "<windows.h> includes <sal.h>"
#endif
// The min and max macros are C's alone: in C++ they would break the standard library headers included after.
#if defined(min) || defined(max)
#error "min and max are no macros in C++, so <algorithm> and <functional> still build after <windows.h>"
#endif

// A program that uses the coordinate helpers with <windows.h> alone would build here and not on Windows.
#ifdef GET_X_LPARAM
#error "GET_X_LPARAM comes from <windowsx.h>, not from <windows.h>"
#endif

#include <windowsx.h>
#include <sal.h>
#include <Windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

namespace thinwin::test {
namespace {

TEST(Headers, WindowsxGivesTheSignedCoordinatesOfAnLParam)
{
    const LPARAM point = MAKELPARAM(-5, 300);
    EXPECT_EQ(GET_X_LPARAM(point), -5);
    EXPECT_EQ(GET_Y_LPARAM(point), 300);
    EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(0, 0xFFFF)), -1);
}

// A function annotated as programs annotate theirs: every annotation compiles away.
_Success_(return != 0) _Check_return_
    int CopyAnnotated(_Out_writes_(size) char* out, _In_ int size, _In_z_ const char* in, _Inout_opt_ int* count,
                      _Outptr_opt_result_maybenull_ const char** rest)
{
    if (size <= 0) {
        return 0;
    }
    lstrcpynA(out, in, size);
    if (count) {
        *count += lstrlenA(out);
    }
    if (rest) {
        *rest = in + lstrlenA(out);
    }
    return 1;
}

_Use_decl_annotations_ _Ret_maybenull_ const char* Annotated(_In_opt_ _Printf_format_string_ const char* format)
{
    return format;
}

TEST(Headers, AnnotatedFunctionsBuildAndRun)
{
    char out[4];
    int count = 1;
    const char* rest = nullptr;
    EXPECT_EQ(CopyAnnotated(out, 4, "abcdef", &count, &rest), 1);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(count, 4);
    EXPECT_STREQ(rest, "def");
    EXPECT_EQ(Annotated(nullptr), nullptr);
}

TEST(Headers, SmallMacrosWorkAsDocumented)
{
    int values[7] = {};
    static_assert(ARRAYSIZE(values) == 7);
    FillMemory(values, sizeof values, 0xFF);
    EXPECT_EQ(values[6], -1);
    ZeroMemory(values, sizeof values);
    EXPECT_EQ(values[3], 0);
    int source[3] = {1, 2, 3};
    CopyMemory(values, source, sizeof source);
    MoveMemory(values + 1, values, 3 * sizeof(int));
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[3], 3);
    char secret[5] = "key!";
    EXPECT_EQ(SecureZeroMemory(secret, sizeof secret), secret);
    EXPECT_EQ(std::memcmp(secret, "\0\0\0\0\0", 5), 0);

    UNREFERENCED_PARAMETER(values);
    EXPECT_EQ(MAKELONG(0x1234, 0xABCD), static_cast<LONG>(0xABCD1234u));
    EXPECT_EQ(LOWORD(0xABCD1234u), 0x1234);
    EXPECT_EQ(HIWORD(0xABCD1234u), 0xABCD);
    EXPECT_EQ(LOBYTE(0x1234), 0x34);
    EXPECT_EQ(HIBYTE(0x1234), 0x12);
    EXPECT_EQ(MAKEWPARAM(1, 2), static_cast<WPARAM>(0x00020001));
    EXPECT_EQ(MAKELRESULT(0xFFFF, 0), static_cast<LRESULT>(0xFFFF));
    EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
    EXPECT_TRUE(IS_INTRESOURCE(MAKEINTATOM(0xC001)));
    EXPECT_FALSE(IS_INTRESOURCE("name"));
    EXPECT_EQ(INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA)), -WHEEL_DELTA);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA)), MK_SHIFT);
    static_assert(sizeof(INT64) == 8 && sizeof(UINT32) == 4 && sizeof(LARGE_INTEGER) == 8);
    ULARGE_INTEGER big{};
    big.QuadPart = 0x1122334455667788ULL;
    EXPECT_EQ(big.LowPart, 0x55667788u);
    EXPECT_EQ(big.u.HighPart, 0x11223344u);
}

// Built without UNICODE, as this suite is, the generic names are the ANSI calls and records.
static_assert(std::is_same_v<WNDCLASS, WNDCLASSA> && std::is_same_v<CREATESTRUCT, CREATESTRUCTA>);
static_assert(std::is_same_v<decltype(MAKEINTATOM(1)), LPSTR>);

TEST(Headers, GenericNamesAreTheAnsiCallsWithoutUnicode)
{
    EXPECT_EQ(&CreateWindowEx, &CreateWindowExA);
    EXPECT_EQ(&DefWindowProc, &DefWindowProcA);
    EXPECT_EQ(&GetMessage, &GetMessageA);
    EXPECT_EQ(&SetWindowLongPtr, &SetWindowLongPtrA);
}

} // namespace
} // namespace thinwin::test
