// StartupValues: the module instance and the start-up show command, read once per process.
#pragma once

#include <windows.h>

namespace thinwin {

struct StartupValues {
    HINSTANCE Instance;
    // The launcher's wShowWindow when it set STARTF_USESHOWWINDOW, otherwise SW_SHOWDEFAULT.
    int ShowCommand;
};

// Read from the platform on the first call, which program entry makes before anything else, and answered
// unchanged afterwards.
const StartupValues& Startup();

} // namespace thinwin
