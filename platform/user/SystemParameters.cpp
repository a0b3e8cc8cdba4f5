// SystemParameters: SystemParametersInfo for the settings the stand-in has, held for the life of the process.
#include <windows.h>

#include <atomic>

namespace thinwin {
namespace {

// What a new user profile holds: three lines and three characters a notch of the wheel.
constexpr UINT kDefaultWheelLines = 3;
constexpr UINT kDefaultWheelChars = 3;

std::atomic<UINT> g_wheelLines{kDefaultWheelLines};
std::atomic<UINT> g_wheelChars{kDefaultWheelChars};

BOOL Refuse()
{
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

BOOL Answer(PVOID pvParam, UINT value)
{
    if (!pvParam) {
        return Refuse();
    }
    *static_cast<UINT*>(pvParam) = value;
    return TRUE;
}

// There is no profile to write to, so SPIF_UPDATEINIFILE changes nothing; SPIF_SENDCHANGE tells every top-level
// window, as the platform does once a setting has changed.
BOOL Change(std::atomic<UINT>& setting, UINT value, UINT action, UINT fWinIni)
{
    setting.store(value, std::memory_order_relaxed);
    if (fWinIni & SPIF_SENDCHANGE) {
        SendMessageA(HWND_BROADCAST, WM_SETTINGCHANGE, action, 0);
    }
    return TRUE;
}

BOOL SystemParameter(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    switch (uiAction) {
    case SPI_GETWHEELSCROLLLINES: return Answer(pvParam, g_wheelLines.load(std::memory_order_relaxed));
    case SPI_SETWHEELSCROLLLINES: return Change(g_wheelLines, uiParam, uiAction, fWinIni);
    case SPI_GETWHEELSCROLLCHARS: return Answer(pvParam, g_wheelChars.load(std::memory_order_relaxed));
    case SPI_SETWHEELSCROLLCHARS: return Change(g_wheelChars, uiParam, uiAction, fWinIni);
    default: return Refuse();
    }
}

} // namespace
} // namespace thinwin

using thinwin::SystemParameter;

extern "C" {

// No setting here holds text, so both forms are the same call.
BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    return SystemParameter(uiAction, uiParam, pvParam, fWinIni);
}

BOOL WINAPI SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    return SystemParameter(uiAction, uiParam, pvParam, fWinIni);
}

} // extern "C"
