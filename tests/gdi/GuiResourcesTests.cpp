// GuiResourcesTests: GetGuiResources counting the GDI and user objects the process makes and ends.
#include "HeadlessWindowTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace thinwin::test {
namespace {

class GuiResources : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = TrackClass("GuiResourcesTest");
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
};

DWORD Count(DWORD flags)
{
    return GetGuiResources(GetCurrentProcess(), flags);
}

// Each kind of object counts once while it lives, on its own side of the count.
TEST_F(GuiResources, EachKindCountsFromCreationToItsEnd)
{
    HWND window = OpenTopLevel("GuiResourcesTest", "counted", WS_POPUP, 0, 0, 50, 50);
    ASSERT_NE(window, nullptr);

    struct KindCase {
        const char* name;
        DWORD counted;
        std::function<HANDLE()> make;
        std::function<BOOL(HANDLE)> end;
    };
    const KindCase cases[] = {
        {"brush", GR_GDIOBJECTS, [] { return static_cast<HANDLE>(CreateSolidBrush(RGB(1, 2, 3))); },
         [](HANDLE h) { return DeleteObject(h); }},
        {"font", GR_GDIOBJECTS,
         [] {
             LOGFONTA lf{};
             lf.lfHeight = -12;
             return static_cast<HANDLE>(CreateFontIndirectA(&lf));
         },
         [](HANDLE h) { return DeleteObject(h); }},
        {"device context", GR_GDIOBJECTS, [window] { return static_cast<HANDLE>(GetDC(window)); },
         [window](HANDLE h) { return static_cast<BOOL>(ReleaseDC(window, static_cast<HDC>(h))); }},
        {"window", GR_USEROBJECTS,
         [] {
             return static_cast<HANDLE>(CreateWindowExA(0, "GuiResourcesTest", "one more", WS_POPUP, 0, 0, 10, 10,
                                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
         },
         [](HANDLE h) { return DestroyWindow(static_cast<HWND>(h)); }},
        {"menu", GR_USEROBJECTS, [] { return static_cast<HANDLE>(CreateMenu()); },
         [](HANDLE h) { return DestroyMenu(static_cast<HMENU>(h)); }},
        {"popup menu", GR_USEROBJECTS, [] { return static_cast<HANDLE>(CreatePopupMenu()); },
         [](HANDLE h) { return DestroyMenu(static_cast<HMENU>(h)); }},
    };
    for (const KindCase& c : cases) {
        const DWORD other = c.counted == GR_GDIOBJECTS ? GR_USEROBJECTS : GR_GDIOBJECTS;
        const DWORD before = Count(c.counted);
        const DWORD otherBefore = Count(other);
        HANDLE made = c.make();
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(Count(c.counted), before + 1) << c.name;
        EXPECT_EQ(Count(other), otherBefore) << c.name;
        EXPECT_TRUE(c.end(made)) << c.name;
        EXPECT_EQ(Count(c.counted), before) << c.name;
    }
}

TEST_F(GuiResources, StockObjectsAndFailedDeletionsChangeNothing)
{
    const DWORD before = Count(GR_GDIOBJECTS);
    GetStockObject(GRAY_BRUSH);
    GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_EQ(Count(GR_GDIOBJECTS), before);
    HWND window = OpenTopLevel("GuiResourcesTest", "counted", WS_POPUP, 0, 0, 50, 50);
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    SelectObject(dc, brush);
    EXPECT_FALSE(DeleteObject(brush)); // still selected
    EXPECT_EQ(Count(GR_GDIOBJECTS), before + 2);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
    ReleaseDC(window, dc);
    EXPECT_EQ(Count(GR_GDIOBJECTS), before);
}

TEST_F(GuiResources, OnlyTheCurrentProcessAndKnownKindsAnswer)
{
    SetLastError(0);
    EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 7), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
} // namespace thinwin::test
