// Resources: icons, cursors and bitmaps, the system's standard ones and the program's from its module or from files,
// shared or as copies of their own; choosing an image of a group for a size; and the simple beep.
#include "backend/Backend.h"
#include "core/HandleTable.h"
#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "gdi/BitmapFile.h"
#include "core/ResourceReader.h"
#include "gdi/IconPicture.h"
#include "kernel/ModulePath.h"
#include "kernel/ResourceTable.h"
#include "user/Resources.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <thinwin/beeps.h>

#include <windows.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace thinwin {
namespace {

enum class Sharing { Shared, OwnCopy };

// A standard image is its resource number; any other carries its own picture, the size it is drawn at when no size
// is asked for, and a cursor's hot spot.
struct SharedImage {
    int resourceId;
    bool icon;
    Sharing sharing;
    std::shared_ptr<const IconPicture> picture;
    SIZE size{};
    POINT hotspot{};
};

struct ImageTable {
    HandleTable<SharedImage, HandleKind::Cursor> table;
    std::map<std::pair<int, bool>, std::uintptr_t> byId;
    // A shared image of the module: the bytes of the image chosen, the size made, and which kind.
    std::map<std::tuple<const void*, int, int, bool>, std::uintptr_t> byResource;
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
        const std::uintptr_t copy = images.table.Insert(
            std::make_unique<SharedImage>(SharedImage{id, icon, sharing, nullptr, SIZE{}, POINT{}}));
        if (!copy) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        }
        return reinterpret_cast<HANDLE>(copy);
    }
    auto [at, inserted] = images.byId.try_emplace({id, icon}, 0);
    if (inserted) {
        at->second = images.table.Insert(
            std::make_unique<SharedImage>(SharedImage{id, icon, sharing, nullptr, SIZE{}, POINT{}}));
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
    if (!image || (!image->icon && !image->picture)) {
        SetLastError(image ? ERROR_INVALID_CURSOR_HANDLE : ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (cx < 0 || cy < 0 || !(flags & DI_NORMAL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const IconPicture* picture = image->picture ? image->picture.get() : IconPicture::Standard(image->resourceId);
    if (!picture) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    const int ownWidth = image->picture ? image->size.cx : IconPicture::kSize;
    const int ownHeight = image->picture ? image->size.cy : IconPicture::kSize;
    if (cx == 0) {
        cx = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : ownWidth;
    }
    if (cy == 0) {
        cy = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : ownHeight;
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

// The colour depth the choice of an image aims at: the screen's, or one bit for a monochrome load.
int DisplayBits(UINT flags)
{
    return (flags & LR_MONOCHROME) ? 1 : 32;
}

int DefaultWidth(bool icon)
{
    return GetSystemMetrics(icon ? SM_CXICON : SM_CXCURSOR);
}

int DefaultHeight(bool icon)
{
    return GetSystemMetrics(icon ? SM_CYICON : SM_CYCURSOR);
}

// One image of a group or a file, as its directory describes it.
struct Candidate {
    int width;
    int height;
    int bits;
    std::size_t index;
};

// The documented choice: the largest image no larger than the size asked for (the smallest, when every one is
// larger), and of that size the one of the display's depth, else the deepest below it, else the shallowest.
const Candidate* Choose(const std::vector<Candidate>& candidates, int cx, int cy, int displayBits)
{
    if (candidates.empty()) {
        return nullptr;
    }
    const auto area = [](const Candidate& c) { return static_cast<long long>(c.width) * c.height; };
    const Candidate* sized = nullptr;
    for (const Candidate& c : candidates) {
        if (c.width <= cx && c.height <= cy && (!sized || area(c) > area(*sized))) {
            sized = &c;
        }
    }
    if (!sized) {
        sized = &*std::min_element(candidates.begin(), candidates.end(),
                                   [&area](const Candidate& a, const Candidate& b) { return area(a) < area(b); });
    }
    const Candidate* best = nullptr;
    const auto rank = [displayBits](const Candidate& c) {
        // Exact first, then deeper ones below the display's, then shallower ones above it.
        if (c.bits == displayBits) {
            return std::numeric_limits<int>::max();
        }
        return c.bits < displayBits ? 1000 + c.bits : 1000 - c.bits;
    };
    for (const Candidate& c : candidates) {
        if (c.width == sized->width && c.height == sized->height && (!best || rank(c) > rank(*best))) {
            best = &c;
        }
    }
    return best;
}

// An icon directory's entry gives 0 for 256 pixels, and its depth as bits or, in older files, as a colour count.
int EntryBits(int bitCount, int colorCount)
{
    if (bitCount) {
        return bitCount;
    }
    return colorCount == 2 ? 1 : colorCount == 16 ? 4 : 8;
}

// A group resource: a reserved word, the type (1 icons, 2 cursors), the count, then 14 bytes an image: an icon's
// width, height, colour count, a reserved byte, planes, bits, its size and its number; a cursor's width and doubled
// height as words, planes, bits, its size and its number.
bool ReadGroup(const BYTE* bytes, std::size_t size, bool icon, std::vector<Candidate>& candidates,
               std::vector<WORD>& ids)
{
    ResourceReader reader(bytes, size);
    const WORD reserved = reader.Word();
    const WORD type = reader.Word();
    const WORD count = reader.Word();
    if (reader.Failed() || reserved != 0 || type != (icon ? 1 : 2)) {
        return false;
    }
    for (WORD i = 0; i < count; ++i) {
        int width = 0;
        int height = 0;
        int colors = 0;
        if (icon) {
            width = reader.Byte();
            height = reader.Byte();
            colors = reader.Byte();
            reader.Byte();
        } else {
            width = reader.Word();
            height = reader.Word() / 2;
        }
        reader.Word();
        const int bits = reader.Word();
        reader.Dword();
        const WORD id = reader.Word();
        if (reader.Failed()) {
            return false;
        }
        candidates.push_back({width ? width : 256, height ? height : 256, EntryBits(bits, colors), ids.size()});
        ids.push_back(id);
    }
    return !candidates.empty();
}

int LookupInDirectory(const BYTE* bytes, std::size_t size, bool icon, int cx, int cy, UINT flags)
{
    std::vector<Candidate> candidates;
    std::vector<WORD> ids;
    if (!bytes || !ReadGroup(bytes, size, icon, candidates, ids)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Candidate* chosen =
        Choose(candidates, cx > 0 ? cx : DefaultWidth(icon), cy > 0 ? cy : DefaultHeight(icon), DisplayBits(flags));
    return ids[chosen->index];
}

HANDLE InsertImage(std::unique_ptr<SharedImage> image)
{
    const std::uintptr_t handle = Images().table.Insert(std::move(image));
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return reinterpret_cast<HANDLE>(handle);
}

// An image's bits as an icon or cursor of the size asked for: 0 takes the image's own, or with LR_DEFAULTSIZE the
// system's. A cursor's bits begin with its hot spot. A shared load of the same bits at the same size is one handle.
HANDLE ImageFromBits(const BYTE* bits, std::size_t size, bool icon, POINT hotspot, int cx, int cy, UINT flags,
                     const void* sharedKey)
{
    if (cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ImageTable& images = Images();
    const auto key = std::make_tuple(sharedKey, cx, cy, icon);
    if (sharedKey) {
        if (auto at = images.byResource.find(key); at != images.byResource.end()) {
            return reinterpret_cast<HANDLE>(at->second);
        }
    }
    std::shared_ptr<const IconPicture> picture = IconPicture::FromDib(bits, size);
    if (!picture) {
        return nullptr;
    }
    auto image = std::make_unique<SharedImage>();
    image->icon = icon;
    image->sharing = sharedKey ? Sharing::Shared : Sharing::OwnCopy;
    image->hotspot = hotspot;
    image->size.cx = cx ? cx : (flags & LR_DEFAULTSIZE) ? DefaultWidth(icon) : picture->Width();
    image->size.cy = cy ? cy : (flags & LR_DEFAULTSIZE) ? DefaultHeight(icon) : picture->Height();
    image->picture = std::move(picture);
    const HANDLE handle = InsertImage(std::move(image));
    if (handle && sharedKey) {
        images.byResource[key] = reinterpret_cast<std::uintptr_t>(handle);
    }
    return handle;
}

HANDLE FromResourceBits(const BYTE* bits, DWORD size, BOOL icon, DWORD version, int cx, int cy, UINT flags,
                        const void* sharedKey)
{
    constexpr DWORD kVersion2 = 0x00020000;
    constexpr DWORD kVersion3 = 0x00030000;
    if (!bits || (version != kVersion2 && version != kVersion3)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    POINT hotspot{};
    if (!icon) {
        ResourceReader reader(bits, size);
        hotspot.x = reader.Word();
        hotspot.y = reader.Word();
        if (reader.Failed()) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        bits += 4;
        size -= 4;
    }
    return ImageFromBits(bits, size, icon != FALSE, hotspot, cx, cy, flags, sharedKey);
}

// The group of that name in the module, the image of it that suits the size, and that image made.
template <typename Char>
HANDLE LoadModuleImage(HINSTANCE instance, const Char* name, bool icon, int cx, int cy, UINT flags)
{
    const auto find = [instance](const Char* what, WORD type) {
        if constexpr (sizeof(Char) == 1) {
            return FindResourceA(instance, what, MAKEINTRESOURCEA(type));
        } else {
            return FindResourceW(instance, what, MAKEINTRESOURCEW(type));
        }
    };
    constexpr WORD kCursor = 1;
    constexpr WORD kIcon = 3;
    constexpr WORD kGroupOffset = 11;
    const WORD imageType = icon ? kIcon : kCursor;
    const HRSRC group = find(name, static_cast<WORD>(imageType + kGroupOffset));
    if (!group) {
        return nullptr;
    }
    const auto* groupBytes = static_cast<const BYTE*>(LockResource(LoadResource(instance, group)));
    const int chooseWidth = cx > 0 ? cx : DefaultWidth(icon);
    const int chooseHeight = cy > 0 ? cy : DefaultHeight(icon);
    const int id =
        LookupInDirectory(groupBytes, SizeofResource(instance, group), icon, chooseWidth, chooseHeight, flags);
    if (!id) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    const HRSRC image = find(reinterpret_cast<const Char*>(static_cast<ULONG_PTR>(id)), imageType);
    if (!image) {
        return nullptr;
    }
    const auto* bits = static_cast<const BYTE*>(LockResource(LoadResource(instance, image)));
    return FromResourceBits(bits, SizeofResource(instance, image), icon, 0x00030000, cx, cy, flags,
                            (flags & LR_SHARED) ? bits : nullptr);
}

// An .ico or .cur file: its directory (a cursor's entries hold the hot spot where an icon's hold planes and bits),
// then the images at the offsets the entries give.
HANDLE LoadImageFile(const std::string& path, bool icon, int cx, int cy, UINT flags)
{
    std::vector<BYTE> file;
    if (!ReadImageFile(path, file)) {
        return nullptr;
    }
    ResourceReader reader(file.data(), file.size());
    const WORD reserved = reader.Word();
    const WORD type = reader.Word();
    const WORD count = reader.Word();
    if (reader.Failed() || reserved != 0 || type != (icon ? 1 : 2)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    struct Entry {
        POINT hotspot;
        DWORD size;
        DWORD offset;
    };
    std::vector<Candidate> candidates;
    std::vector<Entry> entries;
    for (WORD i = 0; i < count; ++i) {
        const int width = reader.Byte();
        const int height = reader.Byte();
        const int colors = reader.Byte();
        reader.Byte();
        const WORD planesOrX = reader.Word();
        const WORD bitsOrY = reader.Word();
        const DWORD size = reader.Dword();
        const DWORD offset = reader.Dword();
        if (reader.Failed()) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        candidates.push_back(
            {width ? width : 256, height ? height : 256, icon ? EntryBits(bitsOrY, colors) : 0, entries.size()});
        entries.push_back({icon ? POINT{} : POINT{planesOrX, bitsOrY}, size, offset});
    }
    const Candidate* chosen = Choose(candidates, cx > 0 ? cx : DefaultWidth(icon), cy > 0 ? cy : DefaultHeight(icon),
                                     icon ? DisplayBits(flags) : 0);
    if (!chosen) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    const Entry& entry = entries[chosen->index];
    if (entry.offset > file.size() || entry.size > file.size() - entry.offset) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return ImageFromBits(file.data() + entry.offset, entry.size, icon, entry.hotspot, cx, cy, flags, nullptr);
}

template <typename Char>
HBITMAP LoadModuleBitmap(HINSTANCE instance, const Char* name, int cx, int cy, UINT flags)
{
    constexpr WORD kBitmap = 2;
    HRSRC found = nullptr;
    if constexpr (sizeof(Char) == 1) {
        found = FindResourceA(instance, name, MAKEINTRESOURCEA(kBitmap));
    } else {
        found = FindResourceW(instance, name, MAKEINTRESOURCEW(kBitmap));
    }
    if (!found) {
        return nullptr;
    }
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(instance, found)));
    return BitmapFromPackedDib(bytes, SizeofResource(instance, found), cx, cy, flags);
}

// Both forms of LoadImage: the system's images with no module, the module's otherwise, or a file.
template <typename Char>
HANDLE LoadAnyImage(HINSTANCE instance, const Char* name, UINT type, int cx, int cy, UINT flags)
{
    if (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool icon = type == IMAGE_ICON;
    if (flags & LR_LOADFROMFILE) {
        if (!name || IS_INTRESOURCE(name)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        std::string path;
        if constexpr (sizeof(Char) == 1) {
            path = Utf8FromAnsi(name);
        } else {
            path = Utf8FromWide(name);
        }
        return type == IMAGE_BITMAP ? LoadBitmapFile(path, cx, cy, flags) : LoadImageFile(path, icon, cx, cy, flags);
    }
    if (!instance) {
        if (type == IMAGE_BITMAP || !IS_INTRESOURCE(name)) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return LoadStandard(nullptr, reinterpret_cast<LPCSTR>(name), icon,
                            (flags & LR_SHARED) ? Sharing::Shared : Sharing::OwnCopy);
    }
    if (type == IMAGE_BITMAP) {
        return LoadModuleBitmap(instance, name, cx, cy, flags);
    }
    return LoadModuleImage(instance, name, icon, cx, cy, flags);
}

template <typename Char>
HANDLE LoadSharedImage(HINSTANCE instance, const Char* name, bool icon)
{
    if (!instance) {
        if (!IS_INTRESOURCE(name)) {
            // The system's images have numbers only.
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return LoadStandard(nullptr, reinterpret_cast<LPCSTR>(name), icon, Sharing::Shared);
    }
    return LoadModuleImage(instance, name, icon, DefaultWidth(icon), DefaultHeight(icon), LR_SHARED);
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

bool WindowIconPixels(const Window& w, Surface& argb)
{
    const IconPicture* picture = nullptr;
    if (const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(w.windowClass->info.hIcon))) {
        picture = image->picture ? image->picture.get() : IconPicture::Standard(image->resourceId);
    }
    if (!picture) {
        const ResourceRecord* first = nullptr;
        for (const ResourceRecord* group : ResourceTable::Program().OfType(ResourceName::Number(14))) {
            const bool better = !first || (group->name.IsNumber() && !first->name.IsNumber()) ||
                                (group->name.IsNumber() == first->name.IsNumber() &&
                                 (group->name.IsNumber() ? group->name.number < first->name.number
                                                         : group->name.folded < first->name.folded));
            if (better) {
                first = group;
            }
        }
        if (!first) {
            return false;
        }
        const DWORD error = GetLastError();
        const HICON icon = LoadIconW(ProgramModule(), first->name.IsNumber() ? MAKEINTRESOURCEW(first->name.number)
                                                                             : first->name.folded.c_str());
        SetLastError(error);
        const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(icon));
        picture = image ? image->picture.get() : nullptr;
        if (!picture) {
            return false;
        }
    }
    // Where the mask lets the background through and the picture adds nothing the icon is clear; elsewhere opaque.
    argb = Surface(picture->Width(), picture->Height());
    for (int y = 0; y < argb.Height(); ++y) {
        for (int x = 0; x < argb.Width(); ++x) {
            const Pixel color = picture->Image().At(x, y);
            const bool clear = picture->Mask().At(x, y) != 0 && color == 0;
            argb.Row(y)[x] = clear ? 0 : 0xFF000000u | color;
        }
    }
    return true;
}

int CursorResourceId(HCURSOR cursor)
{
    const SharedImage* image = Images().table.Find(reinterpret_cast<std::uintptr_t>(cursor));
    if (!image || image->icon) {
        return 0;
    }
    // The backends show only the standard shapes: a program's own cursor shows as the arrow, never as none.
    constexpr int kArrow = 32512;
    return image->picture ? kArrow : image->resourceId;
}

} // namespace thinwin

using thinwin::Beeps;
using thinwin::CurrentBackend;
using thinwin::DestroyImage;
using thinwin::DrawImage;
using thinwin::FromResourceBits;
using thinwin::LoadAnyImage;
using thinwin::LoadSharedImage;
using thinwin::LookupInDirectory;

extern "C" {

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    return static_cast<HICON>(LoadSharedImage(hInstance, lpIconName, true));
}

HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName)
{
    return static_cast<HICON>(LoadSharedImage(hInstance, lpIconName, true));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    return static_cast<HCURSOR>(LoadSharedImage(hInstance, lpCursorName, false));
}

HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName)
{
    return static_cast<HCURSOR>(LoadSharedImage(hInstance, lpCursorName, false));
}

// The system's own icons are drawn at whatever size they are shown, so the size asked for picks the same one; a
// module's or a file's is the image of its group that suits the size. A bitmap is stretched to the size asked for.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    return LoadAnyImage(hInst, name, type, cx, cy, fuLoad);
}

HANDLE WINAPI LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    return LoadAnyImage(hInst, name, type, cx, cy, fuLoad);
}

// The system's bitmaps (a null module) are not held; a module's is a bitmap of its own size in the screen's colour.
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName)
{
    return static_cast<HBITMAP>(LoadAnyImage(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}

HBITMAP WINAPI LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName)
{
    return static_cast<HBITMAP>(LoadAnyImage(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}

HICON WINAPI CreateIconFromResourceEx(PBYTE presbits, DWORD dwResSize, BOOL fIcon, DWORD dwVer, int cxDesired,
                                      int cyDesired, UINT uFlags)
{
    return static_cast<HICON>(
        FromResourceBits(presbits, dwResSize, fIcon, dwVer, cxDesired, cyDesired, uFlags & ~LR_SHARED, nullptr));
}

HICON WINAPI CreateIconFromResource(PBYTE presbits, DWORD dwResSize, BOOL fIcon, DWORD dwVer)
{
    return static_cast<HICON>(FromResourceBits(presbits, dwResSize, fIcon, dwVer, 0, 0, LR_DEFAULTSIZE, nullptr));
}

// The directory's size is not given: it is as long as its count says, as on the platform.
int WINAPI LookupIconIdFromDirectoryEx(PBYTE presbits, BOOL fIcon, int cxDesired, int cyDesired, UINT uFlags)
{
    constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max() / 2;
    return LookupInDirectory(presbits, kUnbounded, fIcon != FALSE, cxDesired, cyDesired, uFlags);
}

int WINAPI LookupIconIdFromDirectory(PBYTE presbits, BOOL fIcon)
{
    return LookupIconIdFromDirectoryEx(presbits, fIcon, 0, 0, LR_DEFAULTCOLOR);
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
