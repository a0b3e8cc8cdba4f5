// StaticDemoTour: runs the program on the headless screen through each of its states, saving a picture of each.
#include "Tour.h"
#include "app/Program.h"
#include "demo/DemoState.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <windows.h>

namespace {

namespace input = thinwin::input;

// Big enough for the window, its menu and the About box, small enough that the pictures are mostly program.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

HWND Main()
{
    return MainWindow->Handle;
}

void ClickButton(int index)
{
    input::ClickAt(input::WindowCentre(reinterpret_cast<HWND>(BtnGroup->Controls.Get(index))));
    // The pointer moves off afterwards, so the pictures show no button under it.
    input::MoveTo(POINT{0, 0});
}

void ClickBarItem(int index)
{
    input::ClickAt(input::MenuBarItemCentre(Main(), index));
}

void ClickPopupItem(int index)
{
    input::ClickAt(input::PopupItemCentre(index));
}

} // namespace

int main(int argc, char** argv)
{
    // The tour's file is called StaticDemo, as the program's is, so it says so in its messages too.
    thinwin::tour::Tour tour("StaticDemo", "Tours the program on a headless screen and writes a picture of each state "
                                           "into FOLDER.");
    if (const auto exitCode = tour.Start(argc, argv, kScreenWidth, kScreenHeight)) {
        return *exitCode;
    }
    thinwin::tour::Tour::RunStepsWhenIdle({
        [&] {
            tour.SaveWindow(Main(), "main-window.png");
            ClickButton(0);
        },
        [&] {
            tour.SaveWindow(Main(), "ss-left.png");
            ClickButton(1);
        },
        [&] {
            tour.SaveWindow(Main(), "ss-right.png");
            ClickButton(2);
        },
        [&] {
            tour.SaveWindow(Main(), "ss-center.png");
            ClickButton(3);
        },
        [&] {
            tour.SaveWindow(Main(), "edge-on.png");
            ClickButton(4);
        },
        [&] {
            tour.SaveWindow(Main(), "text-plus.png");
            ClickButton(5);
        },
        [&] {
            tour.SaveWindow(Main(), "border-on.png");
            ClickButton(6);
        },
        [&] {
            tour.SaveWindow(Main(), "change-color.png");
            ClickBarItem(0);
        },
        [&] {
            tour.SaveScreen("file-menu.png");
            // The first Escape closes the pop-up back to the bar, the second leaves the menu.
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
        [] { ClickBarItem(2); },
        [] { ClickPopupItem(0); },
        [&] {
            tour.SaveScreen("about-box.png");
            input::Tap(VK_RETURN);
        },
        [] { ClickBarItem(0); },
        [] { ClickPopupItem(0); },
    });
    thinwin::ProgramEntry();
}
