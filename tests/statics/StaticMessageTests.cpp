// StaticMessageTests: the class itself and the messages a static control answers or sends besides its drawing.
#include "StaticTest.h"

namespace thinwin::test {
namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

using StaticMessageTest = StaticTest;

// Double clicks reach it; a resize does not ask for a full repaint; it paints its own background.
TEST_F(StaticMessageTest, ClassIsFoundByAnyCaseAndErasesNothingItself)
{
    WNDCLASSA info{};
    ASSERT_NE(GetClassInfoA(nullptr, "static", &info), 0);
    EXPECT_STREQ(info.lpszClassName, "STATIC");
    EXPECT_TRUE(info.style & CS_DBLCLKS);
    EXPECT_FALSE(info.style & (CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info.hbrBackground, nullptr);
}

TEST_F(StaticMessageTest, DefaultAnswers)
{
    HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER);
    EXPECT_EQ(SendMessageA(control, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessageA(control, WM_GETFONT, 0, 0), 0);

    // Erasing is left to the paint, which fills with the parent's brush.
    HDC dc = GetDC(control);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 150, 35};
    FillRect(dc, &all, red);
    EXPECT_NE(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    ReleaseDC(control, dc);
    DeleteObject(red);
}

// Every paint asks the parent once, with the control's own handle; the context it passes is a live one.
TEST_F(StaticMessageTest, PaintAsksTheParentForColoursWithItsContext)
{
    HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER);
    DWORD contextKind = 0;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_CTLCOLORSTATIC) {
            contextKind = GetObjectType(reinterpret_cast<HGDIOBJ>(wParam));
        }
        return std::nullopt;
    });
    log.Only({WM_CTLCOLORSTATIC});
    log.Clear();
    InvalidateRect(control, nullptr, TRUE);
    UpdateWindow(control);
    EXPECT_TRUE(log.Matches({Msg(WM_CTLCOLORSTATIC).To(parent).LParam(reinterpret_cast<LPARAM>(control))}));
    EXPECT_EQ(contextKind, static_cast<DWORD>(OBJ_DC));
}

struct EnableRow {
    const char* name;
    DWORD style;
    bool notifies;
    friend void PrintTo(const EnableRow& row, std::ostream* out) { *out << row.name; }
};

class StaticEnableTest : public StaticTest, public ::testing::WithParamInterface<EnableRow> {};

TEST_P(StaticEnableTest, EnablingNotifiesOnlyWithNotifyStyle)
{
    HWND control = CreateStatic("Static Control", kChildStyle | GetParam().style);
    log.Only({WM_COMMAND});
    log.Clear();
    EnableWindow(control, FALSE);
    EnableWindow(control, TRUE);
    const auto self = reinterpret_cast<LPARAM>(control);
    if (GetParam().notifies) {
        EXPECT_TRUE(log.Matches({
            Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kId, STN_DISABLE)).LParam(self),
            Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kId, STN_ENABLE)).LParam(self),
        }));
    } else {
        EXPECT_TRUE(log.Matches({}));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticEnableTest,
                         ::testing::Values(EnableRow{"Notify", SS_NOTIFY | SS_CENTER, true},
                                           EnableRow{"Plain", SS_CENTER, false}),
                         RowName());

} // namespace
} // namespace thinwin::test
