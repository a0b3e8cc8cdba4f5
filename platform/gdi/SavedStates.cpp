// SavedStates: SaveDC and RestoreDC, the stack of a device context's saved drawing states.
#include "gdi/DeviceContext.h"

#include <windows.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace thinwin {
namespace {

// A null handle fails like a stale one.
DeviceContext* FindDC(HDC hdc)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

} // namespace
} // namespace thinwin

using thinwin::AdoptDrawingState;
using thinwin::DeviceContext;
using thinwin::FindDC;
using thinwin::HoldSelections;

extern "C" {

int WINAPI SaveDC(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return 0;
    }
    // The whole record is copied, so every part of the drawing state is saved, whoever added it; the stack itself
    // stays out of the copy.
    std::vector<DeviceContext> stack = std::exchange(dc->saved, {});
    DeviceContext state = *dc;
    HoldSelections(state, 1);
    stack.push_back(std::move(state));
    dc->saved = std::move(stack);
    return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    const auto depth = static_cast<long long>(dc->saved.size());
    // A negative level counts back from the latest state, -1 being the latest.
    const long long level = nSavedDC < 0 ? depth + nSavedDC + 1 : nSavedDC;
    if (level < 1 || level > depth) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto index = static_cast<std::size_t>(level - 1);
    // The states saved after the one restored are gone with it; the objects the context holds now are let go, and
    // the restored state's become the context's own.
    for (std::size_t later = index + 1; later < dc->saved.size(); ++later) {
        HoldSelections(dc->saved[later], -1);
    }
    HoldSelections(*dc, -1);
    DeviceContext state = std::move(dc->saved[index]);
    dc->saved.erase(dc->saved.begin() + static_cast<std::ptrdiff_t>(index), dc->saved.end());
    AdoptDrawingState(*dc, std::move(state));
    return TRUE;
}

} // extern "C"
