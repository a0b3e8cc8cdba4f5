// ImageTests: LoadImageA of the system's icons and cursors, shared or as copies, and what it cannot load.
#define OEMRESOURCE
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

// A shared load is the handle LoadIcon and LoadCursor give, whichever number names it and whatever size is asked.
TEST(ImageTest, SharedLoadsAreTheStandardHandles)
{
    struct Row {
        UINT type;
        LPCSTR name;
        HANDLE standard;
        int size;
        UINT flags;
    };
    // The rows mix system numbers and IDI or IDC names with different sizes: 16 without
    // LR_DEFAULTSIZE and 32 with it must give the same handle as size 0.
    const Row rows[] = {
        {IMAGE_ICON, MAKEINTRESOURCEA(OIC_SAMPLE), LoadIconA(nullptr, IDI_APPLICATION), 0, LR_SHARED},
        {IMAGE_ICON, IDI_QUESTION, LoadIconA(nullptr, IDI_QUESTION), 0, LR_SHARED | LR_DEFAULTSIZE},
        {IMAGE_ICON, MAKEINTRESOURCEA(OIC_WARNING), LoadIconA(nullptr, IDI_WARNING), 16, LR_SHARED},
        {IMAGE_CURSOR, MAKEINTRESOURCEA(OCR_NORMAL), LoadCursorA(nullptr, IDC_ARROW), 0, LR_SHARED},
        {IMAGE_CURSOR, IDC_IBEAM, LoadCursorA(nullptr, IDC_IBEAM), 32, LR_SHARED | LR_DEFAULTSIZE},
        {IMAGE_CURSOR, MAKEINTRESOURCEA(OCR_HAND), LoadCursorA(nullptr, IDC_HAND), 0, LR_SHARED},
    };
    for (const Row& row : rows) {
        // The name is a number carried in a pointer, so it is printed as an integer; streaming the
        // LPCSTR would read memory at that address.
        const auto id = reinterpret_cast<ULONG_PTR>(row.name);
        // Two failed loads would compare equal as null, so the standard handle has to exist before
        // the comparison means anything.
        ASSERT_NE(row.standard, nullptr) << id;
        EXPECT_EQ(LoadImageA(nullptr, row.name, row.type, row.size, row.size, row.flags), row.standard) << id;
    }
}

// Without LR_SHARED each load is a copy of its own, which destroying frees; the shared one stays.
TEST(ImageTest, UnsharedLoadsAreCopiesThatDestroyingFrees)
{
    HICON shared = LoadIconA(nullptr, IDI_HAND);
    auto first = static_cast<HICON>(LoadImageA(nullptr, IDI_HAND, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    auto second = static_cast<HICON>(LoadImageA(nullptr, IDI_HAND, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, shared);
    EXPECT_TRUE(DestroyIcon(first));
    // Clearing the last error first ensures that the code read below was set by the second
    // DestroyIcon and is not a leftover.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(DestroyIcon(first)) << "a freed copy is gone";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ICON_HANDLE));
    // The second copy can still be destroyed, so freeing the first left it alone.
    EXPECT_TRUE(DestroyIcon(second));

    // Flags of 0 leave out LR_DEFAULTSIZE as well as LR_SHARED, and the cursor is still a handle
    // of its own.
    auto cursor = static_cast<HCURSOR>(LoadImageA(nullptr, IDC_WAIT, IMAGE_CURSOR, 0, 0, 0));
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor, LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_TRUE(DestroyCursor(cursor));
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(DestroyCursor(cursor));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));

    // DestroyIcon reports success on the shared icon but must not free it: the next LoadIconA has
    // to return the same handle.
    EXPECT_TRUE(DestroyIcon(shared));
    EXPECT_EQ(LoadIconA(nullptr, IDI_HAND), shared) << "the shared icon outlives DestroyIcon";
}

TEST(ImageTest, WhatTheStandInDoesNotHoldIsNullWithTheReason)
{
    struct Row {
        const char* what;
        HINSTANCE instance;
        LPCSTR name;
        UINT type;
        UINT flags;
        DWORD error;
    };
    // The last row uses a name that does load as an icon, so type 7 alone causes the refusal; the
    // valid types are IMAGE_BITMAP, IMAGE_ICON and IMAGE_CURSOR, 0 to 2.
    const Row rows[] = {
        {"a file", nullptr, "C:\\icons\\app.ico", IMAGE_ICON, LR_LOADFROMFILE, ERROR_FILE_NOT_FOUND},
        {"a cursor file", nullptr, "arrow.cur", IMAGE_CURSOR, LR_LOADFROMFILE | LR_SHARED, ERROR_FILE_NOT_FOUND},
        {"the own resource of a program built without any", GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101),
         IMAGE_ICON, 0, ERROR_RESOURCE_DATA_NOT_FOUND},
        {"a named resource", nullptr, "APPICON", IMAGE_ICON, LR_SHARED, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"an icon number no system icon has", nullptr, MAKEINTRESOURCEA(32600), IMAGE_ICON, LR_SHARED,
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a bitmap", nullptr, MAKEINTRESOURCEA(32754), IMAGE_BITMAP, 0, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"an unknown kind of image", nullptr, IDI_APPLICATION, 7, LR_SHARED, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        // Reset for each row, because neighbouring rows expect the same code and a leftover could
        // satisfy the next one.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadImageA(row.instance, row.name, row.type, 0, 0, row.flags), nullptr) << row.what;
        EXPECT_EQ(GetLastError(), row.error) << row.what;
    }
}

} // namespace
} // namespace thinwin::test
