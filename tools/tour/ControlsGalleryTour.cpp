// ControlsGalleryTour: runs the controls gallery on the headless screen, saving the whole window, a menu open, the
// message box and the drop-down list open.
#include "Tour.h"
#include "gallery/GalleryProgram.h"
#include "gallery/GallerySetup.h"
#include "gallery/GalleryState.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <windows.h>

namespace {

namespace input = thinwin::input;
namespace gallery = thinwin::gallery;

// The gallery's window and the File menu with its cascade fit, with little else around them.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

// The Exit item of the File menu, counting the cascade, Print... and the separator before it.
constexpr int kExitItem = 3;

HWND Main()
{
    return gallery::GalleryWindow->Handle;
}

} // namespace

int main(int argc, char** argv)
{
    thinwin::tour::Tour tour(
        "ControlsGalleryTour",
        "Tours the controls gallery on a headless screen and writes gallery.png, gallery-menu.png,\n"
        "gallery-message-box.png and gallery-drop-down.png into FOLDER.");
    if (const auto exitCode = tour.Start(argc, argv, kScreenWidth, kScreenHeight)) {
        return *exitCode;
    }
    thinwin::tour::Tour::RunStepsWhenIdle({
        [&] {
            tour.SaveWindow(Main(), "gallery.png");
            input::ClickAt(input::MenuBarItemCentre(Main(), 0));
        },
        // Down picks Recent files, Right opens its cascade.
        [] { input::Tap(VK_DOWN); },
        [] { input::Tap(VK_RIGHT); },
        [&] {
            tour.SaveScreen("gallery-menu.png");
            // The cascade, then the File menu, then the bar.
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
        [] {
            input::ClickAt(input::WindowCentre(GetDlgItem(Main(), gallery::kAskButtonId)));
            input::MoveTo(POINT{0, 0});
        },
        [&] {
            tour.SaveScreen("gallery-message-box.png");
            input::Tap(VK_ESCAPE);
        },
        // A click anywhere on the drop-down list opens its list; the pointer then rests on an item, which the
        // list highlights.
        [] { input::ClickAt(input::WindowCentre(GetDlgItem(Main(), gallery::kDropDownListId))); },
        [] {
            COMBOBOXINFO info{};
            info.cbSize = sizeof(info);
            GetComboBoxInfo(GetDlgItem(Main(), gallery::kDropDownListId), &info);
            input::MoveTo(input::WindowCentre(info.hwndList));
        },
        [&] {
            tour.SaveScreen("gallery-drop-down.png");
            input::Tap(VK_ESCAPE);
        },
        [] { input::ClickAt(input::MenuBarItemCentre(Main(), 0)); },
        [] { input::ClickAt(input::PopupItemCentre(kExitItem)); },
    });
    gallery::GalleryEntry();
}
