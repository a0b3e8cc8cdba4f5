// DemoSetup: the main window's create hook, which builds the demonstration, and its static control.
#include "demo/DemoSetup.h"

#include "app/MainWindow.h"
#include "control/TBtnGroup.h"
#include "demo/DemoState.h"
#include "demo/RandomColor.h"
#include "demo/StaticActions.h"
#include "demo/StaticColors.h"
#include "util/MainMenu.h"
#include "util/StartupValues.h"

#include <algorithm>
#include <array>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr int kStaticX = 10;
constexpr int kStaticY = 10;
constexpr int kStaticWidth = 150;
constexpr int kStaticHeight = 35;

// Seven buttons of 34 pixels with the group's spacing of 2 fill the 250 exactly.
constexpr int kButtonsX = 70;
constexpr int kButtonsY = 50;
constexpr int kButtonsWidth = 200;
constexpr int kButtonsHeight = 250;

constexpr int kClientWidth = 360;
constexpr int kClientHeight = 310;

// In the order of the button indices.
constexpr std::array<const char*, 7> kCaptions = {
    "SS_LEFT", "SS_RIGHT", "SS_CENTER", "Change EdgeStyle", "Text = Text+", "Border On/Off", "Change Color",
};

} // namespace

void MainCreate(TMessageRec&)
{
    const HWND main = MainWindow->Handle;
    CreateMainMenu(main);
    TextColor = kBlack;
    SetBackColor(kWhite);
    StaticHandle = CreateStaticControl();

    BtnGroup = NewBtnGroup(main, true, kButtonsX, kButtonsY, kButtonsWidth, kButtonsHeight,
                           static_cast<std::int32_t>(kCaptions.size()), ButtonClick);
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        BtnGroup->SetCaption(static_cast<std::int32_t>(i), kCaptions[i]);
    }
    thinwin::SeedRandomColor();

    // The menu bar is in place by now, so the pair sizes the client exactly; centring comes last, at the final
    // size.
    MainWindow->SetClientWidth(kClientWidth);
    MainWindow->SetClientHeight(kClientHeight);
    MainWindow->AddMessageProc(WM_CTLCOLORSTATIC, CtlColorStatic);
    MainWindow->CenterOnScreen();
}

HWND CreateStaticControl()
{
    return CreateWindowExA(0, "STATIC", "Static Control", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER, kStaticX,
                           kStaticY, kStaticWidth, kStaticHeight, MainWindow->Handle,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(thinwin::kStaticControlId)),
                           thinwin::Startup().Instance, nullptr);
}

std::string GetStaticText()
{
    const int length = std::max(GetWindowTextLengthA(StaticHandle), 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The length answered may be more than the text copied, so the copy's own count decides.
    const int copied = GetWindowTextA(StaticHandle, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
    return text;
}
