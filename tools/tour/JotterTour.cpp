// JotterTour: runs Jotter on the headless screen: lines typed through the keyboard, a selection, the Edit menu
// open and the question before a changed text is dropped.
#include "Tour.h"
#include "input/SendInputHelpers.h"
#include "jotter/JotterProgram.h"
#include "jotter/JotterWindow.h"

#include <windows.h>

namespace {

namespace input = thinwin::input;
namespace jotter = thinwin::jotter;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The last line is longer than the window is wide, so the picture shows it wrapped between words.
constexpr char kTyped[] = "Jotter keeps a plain text.\n"
                          "Each line ends where Enter was pressed,\n"
                          "and a line longer than the window is wide wraps at its edge, between its words.";

HWND Main()
{
    return FindWindowA(jotter::kJotterClass, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    thinwin::tour::Tour tour("JotterTour",
                             "Tours Jotter on a headless screen and writes jotter.png, jotter-selection.png,\n"
                             "jotter-edit-menu.png and jotter-question.png into FOLDER.");
    if (const auto exitCode = tour.Start(argc, argv, kScreenWidth, kScreenHeight)) {
        return *exitCode;
    }
    thinwin::tour::Tour::RunStepsWhenIdle({
        [] { input::TypeText(kTyped); },
        [&] {
            tour.SaveWindow(Main(), "jotter.png");
            // From the end of the text up a line and back to the start of the word there.
            input::Chord(VK_SHIFT, VK_UP);
            input::KeyDown(VK_SHIFT);
            input::Chord(VK_CONTROL, VK_LEFT);
            input::KeyUp(VK_SHIFT);
        },
        [&] {
            tour.SaveWindow(Main(), "jotter-selection.png");
            input::Tap(VK_MENU);
            input::Tap('E');
        },
        [&] {
            tour.SaveScreen("jotter-edit-menu.png");
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
        [] { PostMessageA(Main(), WM_CLOSE, 0, 0); },
        [&] {
            tour.SaveScreen("jotter-question.png");
            // No: the typed text goes with the window.
            input::Tap('N');
        },
    });
    return jotter::JotterMain(GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
}
