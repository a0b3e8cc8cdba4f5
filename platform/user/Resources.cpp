// Resources: the standard icons and cursors, shared or as a program's own copies, and the simple beep.
#include "backend/Backend.h"
#include "core/HandleTable.h"
#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "gdi/BitmapFile.h"
#include "gdi/IconPicture.h"
#include "user/Resources.h"

#include <thinwin/beeps.h>

#include <windows.h>

#include <map>
#include <memory>

namespace thinwin {
namespace {

enum class Sharing { Shared, OwnCopy };

struct SharedImage {
    int resourceId;
    bool icon;
    Sharing sharing;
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

// A shared standard image has one handle that every shared load gives and that is never destroyed; a copy (LoadImageA
// without LR_SHARED) is a handle of its own, which DestroyIcon or DestroyCursor frees.
HANDLE LoadStandard(HINSTANCE instance, LPCSTR name, bool icon, Sharing sharing)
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
    if (sharing == Sharing::OwnCopy) {
        const std::uintptr_t copy = images.table.Insert(std::make_unique<SharedImage>(SharedImage{id, icon, sharing}));
        if (!copy) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        }
        return reinterpret_cast<HANDLE>(copy);
    }
    auto [at, inserted] = images.byId.try_emplace({id, icon}, 0);
    if (inserted) {
        at->second = images.table.Insert(std::make_unique<SharedImage>(SharedImage{id, icon, sharing}));
    }
    return reinterpret_cast<HANDLE>(at->second);
}

// Cursors and icons are one kind of object, so either destroying call takes either kind of image.
BOOL DestroyImage(HANDLE image, DWORD invalidError)
{
    const auto handle = reinterpret_cast<std::uintptr_t>(image);
    const SharedImage* found = Images().table.Find(handle);
    if (!found) {
        SetLastError(invalidError);
        return FALSE;
    }
    if (found->sharing == Sharing::OwnCopy) {
        Images().table.Remove(handle);
    }
    return TRUE;
}

// Cursors have no pictures here, only icons: a cursor handle draws nothing.
BOOL DrawImage(HDC hdc, int x, int y, HICON icon, int cx, int cy, HBRUSH background, UINT flags)
{
    const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(icon));
    if (!image || !image->icon) {
        SetLastError(image ? ERROR_INVALID_CURSOR_HANDLE : ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (cx < 0 || cy < 0 || !(flags & DI_NORMAL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const IconPicture* picture = IconPicture::Standard(image->resourceId);
    if (!picture) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    const int ownSize = IconPicture::kSize;
    if (cx == 0) {
        cx = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : ownSize;
    }
    if (cy == 0) {
        cy = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : ownSize;
    }
    // The flicker-free brush is the background of the bitmap the icon is drawn into before it is copied, so where
    // the mask lets the background through, the brush shows rather than what was there.
    if (background) {
        const RECT area{x, y, Saturate(static_cast<long long>(x) + cx), Saturate(static_cast<long long>(y) + cy)};
        if (!FillRect(hdc, &area, background)) {
            return FALSE;
        }
    }
    return picture->Draw(hdc, x, y, cx, cy, flags);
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

std::size_t LiveImageCount()
{
    return Images().table.LiveCount();
}

int CursorResourceId(HCURSOR cursor)
{
    const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(cursor));
    return image && !image->icon ? image->resourceId : 0;
}

} // namespace thinwin

using thinwin::Beeps;
using thinwin::CurrentBackend;
using thinwin::DestroyImage;
using thinwin::DrawImage;
using thinwin::LoadBitmapFile;
using thinwin::LoadStandard;
using thinwin::Sharing;
using thinwin::Utf8FromAnsi;
using thinwin::Utf8FromWide;

extern "C" {

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    return static_cast<HICON>(LoadStandard(hInstance, lpIconName, true, Sharing::Shared));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    return static_cast<HCURSOR>(LoadStandard(hInstance, lpCursorName, false, Sharing::Shared));
}

// Every icon is drawn at whatever size it is shown, so the size asked for (or LR_DEFAULTSIZE) picks the same one; a
// bitmap file is stretched to the size asked for.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (fuLoad & LR_LOADFROMFILE) {
        if (type == IMAGE_BITMAP && name && !IS_INTRESOURCE(name)) {
            return LoadBitmapFile(Utf8FromAnsi(name), cx, cy, fuLoad);
        }
        // Icon and cursor files are not read: the stand-in knows only the system's own icons and cursors.
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (type == IMAGE_BITMAP) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return LoadStandard(hInst, name, type == IMAGE_ICON, (fuLoad & LR_SHARED) ? Sharing::Shared : Sharing::OwnCopy);
}

// Only numbered resources exist, and a number reads the same in either form; a wide name fails as a narrow one does.
HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName)
{
    return static_cast<HICON>(LoadStandard(hInstance, reinterpret_cast<LPCSTR>(lpIconName), true, Sharing::Shared));
}

HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName)
{
    return static_cast<HCURSOR>(
        LoadStandard(hInstance, reinterpret_cast<LPCSTR>(lpCursorName), false, Sharing::Shared));
}

HANDLE WINAPI LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if ((fuLoad & LR_LOADFROMFILE) && type == IMAGE_BITMAP && name && !IS_INTRESOURCE(name)) {
        return LoadBitmapFile(Utf8FromWide(name), cx, cy, fuLoad);
    }
    return LoadImageA(hInst, reinterpret_cast<LPCSTR>(name), type, cx, cy, fuLoad);
}

BOOL WINAPI DestroyCursor(HCURSOR hCursor)
{
    return DestroyImage(hCursor, ERROR_INVALID_CURSOR_HANDLE);
}

BOOL WINAPI DestroyIcon(HICON hIcon)
{
    return DestroyImage(hIcon, ERROR_INVALID_ICON_HANDLE);
}

BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon)
{
    return DrawImage(hDC, X, Y, hIcon, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

// Only the standard icons exist and none is animated, so every step draws the one picture.
BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT,
                       HBRUSH hbrFlickerFreeDraw, UINT diFlags)
{
    return DrawImage(hdc, xLeft, yTop, hIcon, cxWidth, cyWidth, hbrFlickerFreeDraw, diFlags);
}

BOOL WINAPI MessageBeep(UINT uType)
{
    Beeps().push_back(uType);
    CurrentBackend().Beep();
    return TRUE;
}

} // extern "C"
