// Program: the program's start and shutdown, and its one main window.
#include "app/Program.h"

#include "app/MainCommand.h"
#include "app/MainDestroy.h"
#include "control/TSubClass.h"
#include "demo/DemoSetup.h"
#include "util/MessageLoop.h"
#include "util/ProgramName.h"
#include "util/StartupValues.h"

#include <windows.h>

#include <cstdio>
#include <string>

TSDIMainWindow* MainWindow = nullptr;

namespace thinwin {
namespace {

constexpr UINT kCreationFailedExitCode = 1;

// Every hook the program gives its main window is attached here, before Execute: the create hook runs inside it.
void AttachMainHooks(TSDIMainWindow& window)
{
    window.OnCreate = MainCreate;
    window.OnDestroy = MainDestroy;
    window.OnCommand = MainCommand;
}

} // namespace

void ProgramEntry()
{
    // The module instance and the show command are read at process start, before the window asks for them.
    Startup();

    const std::string name = ProgramName();
    MainWindow = new TSDIMainWindow(nullptr, name);
    AttachMainHooks(*MainWindow);

    // Nothing would ever post the quit message for a window that does not exist, so the loop would wait forever.
    if (!MainWindow->Execute()) {
        std::fprintf(stderr, "%s: the main window could not be created\n", name.empty() ? "thinwin" : name.c_str());
        ExitProcess(kCreationFailedExitCode);
    }

    const std::int32_t exitCode = MessageLoop();
    // The main window, and with it every subclassed window, is gone by the time the loop returns.
    FreeDispatcher();
    ExitProcess(static_cast<UINT>(exitCode));
}

} // namespace thinwin
