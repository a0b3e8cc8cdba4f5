// GdiObjects: brushes, pens, fonts, bitmaps and regions behind GDI handles, the stock objects, and the count of live
// objects.
#pragma once

#include "core/Region.h"
#include "gdi/Bitmap.h"

#include <windows.h>

#include <cstddef>

namespace thinwin {

enum class GdiObjectType { Brush, Pen, Font, Bitmap, Region };

struct GdiObject {
    GdiObjectType type;
    bool stock = false;     // stock objects and system colour brushes: never deleted, never counted
    COLORREF color = 0;     // brushes and pens
    bool hollow = false;    // NULL_BRUSH, NULL_PEN
    int sysColorIndex = -1; // system colour brushes follow their colour
    int hatch = -1;         // a hatched brush's HS_ style
    UINT penStyle = PS_SOLID;
    int penWidth = 0;   // logical units; 0 is one pixel whatever the mapping
    LOGFONTA logFont{}; // fonts
    // A font made by the wide call keeps its face name as given, which the code page may not hold; the narrow
    // description above, '?' for what it lacks, is what finds the face.
    bool wideFaceName = false;
    WCHAR faceNameW[LF_FACESIZE]{};
    int selections = 0; // how many device contexts hold it selected
    // Bitmaps, and the copy of its bitmap a pattern brush tiles (a brush outlives the bitmap it was made from).
    BitmapPtr bitmap{};
    HBITMAP patternSource = nullptr; // pattern brushes: the bitmap they were made from, as GetObject tells it
    Region region{};                 // regions, in the units of the call that uses them
};

GdiObject* LookupGdiObject(HGDIOBJ handle);

// Stores an object a program created and counts it as live; null, with ERROR_NOT_ENOUGH_MEMORY, when the table is
// full.
HGDIOBJ CreateGdiObject(GdiObject object);

// The bitmap behind a handle, or null for anything else.
Bitmap* LookupBitmap(HGDIOBJ handle);

// The 1 by 1 monochrome bitmap every new memory context holds: stock, so any number of contexts may hold it.
HBITMAP DefaultBitmap();

// The bitmap a pattern brush tiles, or null for a solid, hollow or unknown brush.
Bitmap* BrushPattern(HBRUSH brush);

// A new region object (counted as a live object), null with ERROR_NOT_ENOUGH_MEMORY when the table is full; and the
// region behind a handle, null with ERROR_INVALID_HANDLE for anything but a live region.
HRGN CreateRegionObject(Region region);
Region* LookupRegion(HRGN handle);

// The colour a brush paints with, accepting the class-brush form COLOR_x + 1; false for no brush or a hollow one.
bool BrushColor(HBRUSH brush, COLORREF& color);

// The font a new context holds and a control draws with until WM_SETFONT, and the description of any font handle.
HFONT SystemFont();
const LOGFONTA* FontDescription(HFONT font);

// System colours: whether an index names one, and its shared brush (created on first use, never counted).
bool IsSysColorIndex(int index);
HBRUSH SysColorBrush(int index);

// Objects a program created and has not deleted yet, device contexts included: what GetGuiResources reports.
std::size_t LiveGdiObjectCount();
void CountDeviceContext(int delta);

} // namespace thinwin
