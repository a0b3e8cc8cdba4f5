// MainMenu: the program's menu bar and the commands chosen on it, for any window.
#include "util/MainMenu.h"

void CreateMainMenu(HWND window)
{
    const HMENU bar = CreateMenu();
    const HMENU file = CreateMenu();
    AppendMenuA(file, MF_STRING, thinwin::kExitCommand, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_STRING, thinwin::kTestCommand, "&Test!");
    const HMENU help = CreateMenu();
    AppendMenuA(help, MF_STRING, thinwin::kAboutCommand, "&About..");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    SetMenu(window, bar);
}

void HandleMenuCommand(const TMessageRec& message, TWindowHandleProc onTest)
{
    // Controls send their notifications as commands too; a menu's carry code 0.
    if (HIWORD(message.WParam) != 0) {
        return;
    }
    const auto window = reinterpret_cast<HWND>(message.Msg);
    switch (LOWORD(message.WParam)) {
    case thinwin::kExitCommand: DestroyWindow(window); break;
    case thinwin::kTestCommand:
        if (onTest != nullptr) {
            onTest(window);
        }
        break;
    case thinwin::kAboutCommand: MessageBoxA(window, thinwin::kAboutText, thinwin::kAboutCaption, MB_OK); break;
    default: break;
    }
}
