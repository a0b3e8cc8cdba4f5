// Kernel: last error, process and thread identity, time, start-up information and process exit.
#include "core/TickClock.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <unistd.h>

namespace thinwin {
namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

// The pseudo handle the platform gives for "the current process"; it needs no closing.
HANDLE const kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

} // namespace
} // namespace thinwin

using thinwin::kCurrentProcess;
using thinwin::t_lastError;
using thinwin::TickCount;

extern "C" {

DWORD WINAPI GetLastError(void)
{
    return t_lastError;
}

void WINAPI SetLastError(DWORD dwErrCode)
{
    t_lastError = dwErrCode;
}

HANDLE WINAPI GetCurrentProcess(void)
{
    return kCurrentProcess;
}

DWORD WINAPI GetCurrentProcessId(void)
{
    return static_cast<DWORD>(getpid());
}

DWORD WINAPI GetCurrentThreadId(void)
{
    return static_cast<DWORD>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

DWORD WINAPI GetTickCount(void)
{
    return static_cast<DWORD>(TickCount());
}

void WINAPI Sleep(DWORD dwMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

void WINAPI GetStartupInfoA(LPSTARTUPINFOA lpStartupInfo)
{
    if (!lpStartupInfo) {
        return;
    }
    // A program started from a Linux shell gets no show command from its launcher.
    std::memset(lpStartupInfo, 0, sizeof(*lpStartupInfo));
    lpStartupInfo->cb = sizeof(*lpStartupInfo);
}

void WINAPI GetStartupInfoW(LPSTARTUPINFOW lpStartupInfo)
{
    if (!lpStartupInfo) {
        return;
    }
    std::memset(lpStartupInfo, 0, sizeof(*lpStartupInfo));
    lpStartupInfo->cb = sizeof(*lpStartupInfo);
}

void WINAPI ExitProcess(UINT uExitCode)
{
    std::fflush(nullptr);
    std::exit(static_cast<int>(uExitCode));
}

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0) {
        return -1;
    }
    const long long product = static_cast<long long>(nNumber) * nNumerator;
    const long long divisor = nDenominator < 0 ? -static_cast<long long>(nDenominator) : nDenominator;
    const bool negative = (product < 0) != (nDenominator < 0);
    // Rounds half away from zero, as the platform does.
    const long long magnitude = ((product < 0 ? -product : product) + divisor / 2) / divisor;
    const long long result = negative ? -magnitude : magnitude;
    if (result > 0x7FFFFFFF || result < -0x7FFFFFFFLL - 1) {
        return -1;
    }
    return static_cast<int>(result);
}

int WINAPI lstrlenA(LPCSTR lpString)
{
    return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

} // extern "C"
