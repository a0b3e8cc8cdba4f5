// Resources: the standard icons and cursors behind their shared handles, and the simple beep.
#include "backend/Backend.h"
#include "core/HandleTable.h"
#include "user/Resources.h"

#include <thinwin/beeps.h>

#include <windows.h>

#include <map>
#include <memory>

namespace thinwin {
namespace {

struct SharedImage {
    int resourceId;
    bool icon;
};

struct ImageTable {
    HandleTable<SharedImage, HandleKind::Cursor> table;
    std::map<std::pair<int, bool>, std::uintptr_t> byId;
};

ImageTable& Images()
{
    static ImageTable images;
    return images;
}

bool IsStandardCursor(int id)
{
    return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651);
}

bool IsStandardIcon(int id)
{
    return id >= 32512 && id <= 32518;
}

// Standard images are shared: every load of one gives the same handle, and it is never destroyed.
HANDLE LoadShared(HINSTANCE instance, LPCSTR name, bool icon)
{
    if (instance || !IS_INTRESOURCE(name)) {
        // The program has no resources of its own, only the system's standard ones.
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    if (icon ? !IsStandardIcon(id) : !IsStandardCursor(id)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    ImageTable& images = Images();
    auto [at, inserted] = images.byId.try_emplace({id, icon}, 0);
    if (inserted) {
        at->second = images.table.Insert(std::make_unique<SharedImage>(SharedImage{id, icon}));
    }
    return reinterpret_cast<HANDLE>(at->second);
}

} // namespace

std::vector<UINT>& Beeps()
{
    static std::vector<UINT> beeps;
    return beeps;
}

std::vector<UINT> BeepLog()
{
    return Beeps();
}

void ClearBeepLog()
{
    Beeps().clear();
}

int CursorResourceId(HCURSOR cursor)
{
    const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(cursor));
    return image && !image->icon ? image->resourceId : 0;
}

} // namespace thinwin

using thinwin::Beeps;
using thinwin::CurrentBackend;
using thinwin::Images;
using thinwin::LoadShared;

extern "C" {

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    return static_cast<HICON>(LoadShared(hInstance, lpIconName, true));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    return static_cast<HCURSOR>(LoadShared(hInstance, lpCursorName, false));
}

// Only numbered resources exist, and a number reads the same in either form; a wide name fails as a narrow one does.
HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName)
{
    return static_cast<HICON>(LoadShared(hInstance, reinterpret_cast<LPCSTR>(lpIconName), true));
}

HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName)
{
    return static_cast<HCURSOR>(LoadShared(hInstance, reinterpret_cast<LPCSTR>(lpCursorName), false));
}

// Every image is a shared standard one, which stays: destroying it is allowed and does nothing. Cursors and icons
// are one kind of object, so either call takes either.
BOOL WINAPI DestroyCursor(HCURSOR hCursor)
{
    if (!Images().table.Find(reinterpret_cast<std::uintptr_t>(hCursor))) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI DestroyIcon(HICON hIcon)
{
    if (!Images().table.Find(reinterpret_cast<std::uintptr_t>(hIcon))) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI MessageBeep(UINT uType)
{
    Beeps().push_back(uType);
    CurrentBackend().Beep();
    return TRUE;
}

} // extern "C"
