// GalleryProgram: the gallery's start and shutdown, and its one main window.
#include "gallery/GalleryProgram.h"

#include "control/TSubClass.h"
#include "gallery/GalleryCommand.h"
#include "gallery/GallerySetup.h"
#include "gallery/GalleryState.h"
#include "util/MessageLoop.h"
#include "util/StartupValues.h"

#include <windows.h>

#include <cstdio>

namespace thinwin::gallery {
namespace {

constexpr UINT kCreationFailedExitCode = 1;

void SetTitle(TWindowCreateParams& params)
{
    params.WindowName = kGalleryTitle;
}

void GalleryDestroy(TMessageRec&)
{
    PostQuitMessage(0);
}

} // namespace

bool OpenGalleryWindow()
{
    GalleryWindow = new TSDIMainWindow(nullptr, kGalleryClass);
    // Every hook is attached before Execute: the create hook runs inside it.
    GalleryWindow->OnCreateParams = SetTitle;
    GalleryWindow->OnCreate = GalleryCreate;
    GalleryWindow->OnDestroy = GalleryDestroy;
    GalleryWindow->OnCommand = GalleryCommand;
    return GalleryWindow->Execute();
}

void GalleryEntry()
{
    // The module instance and the show command are read at process start, before the window asks for them.
    Startup();
    // Nothing would ever post the quit message for a window that does not exist, so the loop would wait forever.
    if (!OpenGalleryWindow()) {
        std::fprintf(stderr, "%s: the main window could not be created\n", kGalleryClass);
        ExitProcess(kCreationFailedExitCode);
    }
    const std::int32_t exitCode = MessageLoop();
    // The main window, and with it every subclassed window, is gone by the time the loop returns.
    FreeDispatcher();
    ExitProcess(static_cast<UINT>(exitCode));
}

} // namespace thinwin::gallery
