// StartupValues: the module instance and the start-up show command, read once per process.
#include "util/StartupValues.h"

namespace thinwin {
namespace {

StartupValues ReadStartupValues()
{
    STARTUPINFOA startupInfo{};
    startupInfo.cb = sizeof(startupInfo);
    GetStartupInfoA(&startupInfo);
    const bool launcherChoseShow = (startupInfo.dwFlags & STARTF_USESHOWWINDOW) != 0;
    return StartupValues{GetModuleHandleA(nullptr), launcherChoseShow ? startupInfo.wShowWindow : SW_SHOWDEFAULT};
}

} // namespace

const StartupValues& Startup()
{
    static const StartupValues kValues = ReadStartupValues();
    return kValues;
}

} // namespace thinwin
