// StaticIconTests: SS_ICON controls: the icon their text names at creation, the size it gives them, the icon
// messages, and the icon's picture where the style places it.
#include "StaticTest.h"

namespace thinwin::test {
namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr int kX = 10;
constexpr int kY = 10;
constexpr int kGivenWidth = 150;
constexpr int kGivenHeight = 35;
constexpr int kIcon = 32;

enum class Module { Program, None };

class StaticIconTest : public StaticTest {
protected:
    HWND CreateIcon(const char* text, DWORD style, Module module = Module::Program, int width = kGivenWidth,
                    int height = kGivenHeight)
    {
        HWND control = CreateWindowExA(0, "STATIC", text, kChildStyle | SS_ICON | style, kX, kY, width, height, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)),
                                       module == Module::Program ? GetModuleHandleA(nullptr) : nullptr, nullptr);
        EXPECT_NE(control, nullptr) << "CreateWindowExA error " << GetLastError();
        Track(control);
        DispatchPending();
        return control;
    }

    // The control's window rectangle in its parent's client coordinates.
    RECT PlaceOf(HWND control) const
    {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

HICON StandardIcon(LPCSTR id)
{
    return LoadIconA(nullptr, id);
}

struct CreationRow {
    const char* name;
    const char* text;
    DWORD style;
    Module module;
    // The icon it holds, through LoadIconA (or LoadCursorA for a cursor); null for none.
    HICON (*expected)();
    RECT place;
    friend void PrintTo(const CreationRow& row, std::ostream* out) { *out << row.name; }
};

constexpr RECT kSizedToIcon{kX, kY, kX + kIcon, kY + kIcon};
constexpr RECT kAsGiven{kX, kY, kX + kGivenWidth, kY + kGivenHeight};

HICON Information()
{
    return StandardIcon(IDI_INFORMATION);
}
HICON Exclamation()
{
    return StandardIcon(IDI_EXCLAMATION);
}
HICON HandCursor()
{
    return LoadCursorA(nullptr, IDC_HAND);
}
HICON NoIcon()
{
    return nullptr;
}

class StaticIconCreationTest : public StaticIconTest, public ::testing::WithParamInterface<CreationRow> {};

TEST_P(StaticIconCreationTest, TextNamesTheIconAndTheIconSizesTheControl)
{
    const CreationRow& row = GetParam();
    HWND control = CreateIcon(row.text, row.style, row.module);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0)), row.expected());
    const RECT place = PlaceOf(control);
    EXPECT_TRUE(EqualRect(&place, &row.place))
        << "at " << place.left << "," << place.top << " to " << place.right << "," << place.bottom;
}

INSTANTIATE_TEST_SUITE_P(
    Names, StaticIconCreationTest,
    ::testing::Values(
        // The program has no icon of that number, so the system's own image is found.
        CreationRow{"NumberFromTheProgram", "#32516", 0, Module::Program, Information, kSizedToIcon},
        CreationRow{"NumberWithoutAModule", "#32515", 0, Module::None, Exclamation, kSizedToIcon},
        CreationRow{"CursorWhenNoIconHasTheNumber", "#32649", 0, Module::None, HandCursor, kSizedToIcon},
        CreationRow{"CentreImageKeepsTheGivenSize", "#32516", SS_CENTERIMAGE, Module::Program, Information, kAsGiven},
        CreationRow{"RealSizeControlKeepsTheGivenSize", "#32516", SS_REALSIZECONTROL, Module::Program, Information,
                    kAsGiven},
        CreationRow{"RightJustKeepsTheBottomRightCorner", "#32516", SS_RIGHTJUST, Module::Program, Information,
                    RECT{kX + kGivenWidth - kIcon, kY + kGivenHeight - kIcon, kX + kGivenWidth, kY + kGivenHeight}},
        CreationRow{"BorderIsAddedAroundTheIcon", "#32516", WS_BORDER, Module::Program, Information,
                    RECT{kX, kY, kX + kIcon + 2, kY + kIcon + 2}},
        CreationRow{"RealSizeImageFromTheSystem", "#32516", SS_REALSIZEIMAGE, Module::None, Information, kSizedToIcon},
        // SS_REALSIZEIMAGE looks in the module alone, which has no icons of its own.
        CreationRow{"RealSizeImageLooksOnlyInTheModule", "#32516", SS_REALSIZEIMAGE, Module::Program, NoIcon, kAsGiven},
        CreationRow{"UnknownNameLeavesItEmpty", "nosuch", 0, Module::Program, NoIcon, kAsGiven},
        CreationRow{"NumberOutOfRangeIsAName", "#70000", 0, Module::None, NoIcon, kAsGiven}),
    RowName());

// STM_SETICON and STM_SETIMAGE answer the icon they replace and size the control to the new one; the get messages
// answer the one it holds. Bitmaps and controls that show no icon are refused with 0.
TEST_F(StaticIconTest, IconMessagesSwapTheIconAndAnswerThePreviousOne)
{
    HWND control = CreateIcon("", 0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(SendMessageA(control, STM_GETICON, 0, 0), 0);
    RECT place = PlaceOf(control);
    EXPECT_TRUE(EqualRect(&place, &kAsGiven)) << "no icon, so no new size";

    const HICON information = StandardIcon(IDI_INFORMATION);
    const HICON warning = StandardIcon(IDI_WARNING);
    const auto asLParam = [](HICON icon) { return reinterpret_cast<LPARAM>(icon); };
    const auto asWParam = [](HICON icon) { return reinterpret_cast<WPARAM>(icon); };
    EXPECT_EQ(SendMessageA(control, STM_SETICON, asWParam(information), 0), 0);
    EXPECT_EQ(SendMessageA(control, STM_GETICON, 0, 0), asLParam(information));
    place = PlaceOf(control);
    EXPECT_TRUE(EqualRect(&place, &kSizedToIcon));

    EXPECT_EQ(SendMessageA(control, STM_SETIMAGE, IMAGE_ICON, asLParam(warning)), asLParam(information));
    EXPECT_EQ(SendMessageA(control, STM_GETIMAGE, IMAGE_ICON, 0), asLParam(warning));
    EXPECT_EQ(SendMessageA(control, STM_GETIMAGE, IMAGE_CURSOR, 0), asLParam(warning));
    EXPECT_EQ(SendMessageA(control, STM_GETICON, 0, 0), asLParam(warning));
    EXPECT_EQ(SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, asLParam(information)), 0);
    EXPECT_EQ(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_EQ(SendMessageA(control, STM_GETICON, 0, 0), asLParam(warning)) << "a bitmap replaces nothing";

    // A control grown again shrinks back to the icon it is given.
    SetWindowPos(control, nullptr, 0, 0, 90, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(SendMessageA(control, STM_SETICON, asWParam(information), 0), asLParam(warning));
    place = PlaceOf(control);
    EXPECT_TRUE(EqualRect(&place, &kSizedToIcon));

    EXPECT_EQ(SendMessageA(control, STM_SETICON, 0, 0), asLParam(information));
    EXPECT_EQ(SendMessageA(control, STM_GETICON, 0, 0), 0);

    // A text control takes no icon.
    HWND text = CreateStatic("Static", kChildStyle | SS_LEFT, 10, 100, 150, 35, 0, kId + 1);
    EXPECT_EQ(SendMessageA(text, STM_SETICON, asWParam(information), 0), 0);
    EXPECT_EQ(SendMessageA(text, STM_GETICON, 0, 0), 0);
    EXPECT_EQ(ClientSize(text).cx, 150);
}

// The icon stays the program's: destroying the control leaves a copy the program made for it to destroy.
TEST_F(StaticIconTest, DestroyingTheControlLeavesTheProgramsIcon)
{
    HWND control = CreateIcon("", 0);
    const HICON copy = static_cast<HICON>(LoadImageA(nullptr, IDI_QUESTION, IMAGE_ICON, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    SendMessageA(control, STM_SETICON, reinterpret_cast<WPARAM>(copy), 0);
    ASSERT_EQ(reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0)), copy);
    EXPECT_TRUE(DestroyWindow(control));
    EXPECT_TRUE(DestroyIcon(copy));
}

struct PictureRow {
    const char* name;
    DWORD style;
    int width;
    int height;
    RECT icon; // where the icon's picture lies in the client area, at what size
    friend void PrintTo(const PictureRow& row, std::ostream* out) { *out << row.name; }
};

class StaticIconPictureTest : public StaticIconTest, public ::testing::WithParamInterface<PictureRow> {};

// The client shows the icon's picture, as DrawIconEx draws it over the parent's brush, where the style places it,
// and the brush everywhere else.
TEST_P(StaticIconPictureTest, IconIsDrawnWhereTheStylePlacesIt)
{
    constexpr COLORREF kBrush = RGB(255, 255, 0);
    AnswerColors(RGB(0, 0, 0), kBrush, kBrush);
    const PictureRow& row = GetParam();
    HWND control = CreateIcon("#32516", row.style, Module::Program, row.width, row.height);
    ASSERT_NE(control, nullptr);
    const SIZE size = ClientSize(control);

    // The same picture drawn on the parent, away from the control, as the reference.
    constexpr int kRefX = 200;
    constexpr int kRefY = 100;
    HDC dc = GetDC(parent);
    HBRUSH brush = CreateSolidBrush(kBrush);
    const RECT area{kRefX, kRefY, kRefX + size.cx, kRefY + size.cy};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    ASSERT_TRUE(DrawIconEx(dc, kRefX + row.icon.left, kRefY + row.icon.top, Information(),
                           row.icon.right - row.icon.left, row.icon.bottom - row.icon.top, 0, nullptr, DI_NORMAL));
    int differing = 0;
    int iconPixels = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF expected = GetPixel(dc, kRefX + x, kRefY + y);
            iconPixels += expected != kBrush ? 1 : 0;
            differing += ClientPixel(control, x, y) != expected ? 1 : 0;
        }
    }
    ReleaseDC(parent, dc);
    EXPECT_GT(iconPixels, 100) << "the reference shows the picture";
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StaticIconPictureTest,
    ::testing::Values(PictureRow{"TopLeft", 0, kGivenWidth, kGivenHeight, RECT{0, 0, kIcon, kIcon}},
                      PictureRow{"Centred", SS_CENTERIMAGE, 100, 60, RECT{34, 14, 34 + kIcon, 14 + kIcon}},
                      PictureRow{"CentredAndClipped", SS_CENTERIMAGE, 20, 20, RECT{-6, -6, -6 + kIcon, -6 + kIcon}},
                      PictureRow{"Stretched", SS_REALSIZECONTROL, 64, 48, RECT{0, 0, 64, 48}}),
    RowName());

} // namespace
} // namespace thinwin::test
