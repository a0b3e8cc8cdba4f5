// GdiObjects: the handle table of brushes, pens, fonts, bitmaps and regions, the stock objects and the object-level
// GDI calls.
#include "gdi/GdiObjects.h"

#include "core/CodePage.h"
#include "core/HandleTable.h"
#include "gdi/DeviceContext.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace thinwin {
namespace {

using GdiTable = HandleTable<GdiObject, HandleKind::GdiObject>;

struct GdiState {
    GdiTable table;
    std::array<HGDIOBJ, DC_PEN + 1> stock{};
    std::array<HBRUSH, 31> sysColorBrushes{};
    int deviceContexts = 0;
    HBITMAP defaultBitmap = nullptr;
};

GdiState& State()
{
    static GdiState state;
    return state;
}

HGDIOBJ ToHandle(std::uintptr_t value)
{
    return reinterpret_cast<HGDIOBJ>(value);
}

std::uintptr_t ToValue(HGDIOBJ handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

HGDIOBJ InsertObject(GdiObject object)
{
    return ToHandle(State().table.Insert(std::make_unique<GdiObject>(std::move(object))));
}

GdiObject MakeBrush(COLORREF color, bool stock)
{
    GdiObject o{GdiObjectType::Brush};
    o.color = color;
    o.stock = stock;
    return o;
}

GdiObject MakeFont(LONG height, LONG weight, const char* face, bool stock)
{
    GdiObject o{GdiObjectType::Font};
    o.stock = stock;
    o.logFont.lfHeight = height;
    o.logFont.lfWeight = weight;
    std::strncpy(o.logFont.lfFaceName, face, LF_FACESIZE - 1);
    return o;
}

HGDIOBJ MakeStock(int index)
{
    // The platform's 8-point interface font at 96 dots per inch is 11 pixels to the em.
    constexpr LONG kGuiFontHeight = -11;
    // The system font is bold and sans, 16 pixels from the cell's top to its bottom: its description asks for
    // the cell (a positive height), as the platform's does.
    constexpr LONG kSystemFontCell = 16;
    switch (index) {
    case WHITE_BRUSH: return InsertObject(MakeBrush(RGB(255, 255, 255), true));
    case LTGRAY_BRUSH: return InsertObject(MakeBrush(RGB(192, 192, 192), true));
    case GRAY_BRUSH: return InsertObject(MakeBrush(RGB(128, 128, 128), true));
    case DKGRAY_BRUSH: return InsertObject(MakeBrush(RGB(64, 64, 64), true));
    case BLACK_BRUSH: return InsertObject(MakeBrush(RGB(0, 0, 0), true));
    case DC_BRUSH: return InsertObject(MakeBrush(RGB(255, 255, 255), true));
    case NULL_BRUSH: {
        GdiObject o = MakeBrush(0, true);
        o.hollow = true;
        return InsertObject(o);
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
    case DC_PEN: {
        GdiObject o{GdiObjectType::Pen};
        o.stock = true;
        o.color = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        o.hollow = index == NULL_PEN;
        return InsertObject(o);
    }
    case DEFAULT_GUI_FONT:
    case ANSI_VAR_FONT: return InsertObject(MakeFont(kGuiFontHeight, FW_NORMAL, "sans-serif", true));
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: {
        GdiObject o = MakeFont(kSystemFontCell, FW_BOLD, "System", true);
        o.logFont.lfCharSet = ANSI_CHARSET;
        o.logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        return InsertObject(o);
    }
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return InsertObject(MakeFont(kGuiFontHeight, FW_NORMAL, "monospace", true));
    default: return nullptr;
    }
}

} // namespace

GdiObject* LookupGdiObject(HGDIOBJ handle)
{
    return State().table.Find(ToValue(handle));
}

HGDIOBJ CreateGdiObject(GdiObject object)
{
    HGDIOBJ h = InsertObject(std::move(object));
    if (!h) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return h;
}

Bitmap* LookupBitmap(HGDIOBJ handle)
{
    const GdiObject* o = LookupGdiObject(handle);
    return o && o->type == GdiObjectType::Bitmap ? o->bitmap.get() : nullptr;
}

HBITMAP DefaultBitmap()
{
    HBITMAP& h = State().defaultBitmap;
    if (!h) {
        GdiObject o{GdiObjectType::Bitmap};
        o.stock = true;
        o.bitmap = std::make_shared<Bitmap>(1, 1, 1);
        h = static_cast<HBITMAP>(InsertObject(o));
    }
    return h;
}

Bitmap* BrushPattern(HBRUSH brush)
{
    const GdiObject* o = LookupGdiObject(brush);
    return o && o->type == GdiObjectType::Brush ? o->bitmap.get() : nullptr;
}

bool BrushColor(HBRUSH brush, COLORREF& color)
{
    const auto value = ToValue(brush);
    // A class background may name a system colour as its index plus one instead of a brush.
    if (value > 0 && value <= State().sysColorBrushes.size() && IsSysColorIndex(static_cast<int>(value - 1))) {
        color = GetSysColor(static_cast<int>(value - 1));
        return true;
    }
    const GdiObject* o = LookupGdiObject(brush);
    if (!o || o->type != GdiObjectType::Brush || o->hollow) {
        return false;
    }
    color = o->sysColorIndex >= 0 ? GetSysColor(o->sysColorIndex) : o->color;
    return true;
}

HBRUSH SysColorBrush(int index)
{
    HBRUSH& brush = State().sysColorBrushes[static_cast<std::size_t>(index)];
    if (!brush) {
        GdiObject o = MakeBrush(0, true);
        o.sysColorIndex = index;
        brush = static_cast<HBRUSH>(InsertObject(o));
    }
    return brush;
}

HRGN CreateRegionObject(Region region)
{
    GdiObject o{GdiObjectType::Region};
    o.region = std::move(region);
    return static_cast<HRGN>(CreateGdiObject(std::move(o)));
}

Region* LookupRegion(HRGN handle)
{
    GdiObject* o = LookupGdiObject(handle);
    if (!o || o->type != GdiObjectType::Region) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &o->region;
}

HFONT SystemFont()
{
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

const LOGFONTA* FontDescription(HFONT font)
{
    const GdiObject* o = LookupGdiObject(font);
    return o && o->type == GdiObjectType::Font ? &o->logFont : nullptr;
}

std::size_t LiveGdiObjectCount()
{
    // Counted from the table rather than at each creation call, so every kind of object is counted however it was
    // made.
    std::size_t made = 0;
    State().table.ForEach([&made](std::uintptr_t, const GdiObject& o) { made += o.stock ? 0 : 1; });
    return made + static_cast<std::size_t>(State().deviceContexts);
}

void CountDeviceContext(int delta)
{
    State().deviceContexts += delta;
}

// The wide description of a font: the face name as the wide call gave it, or as the code page reads the narrow one.
LOGFONTW WideLogFont(const GdiObject& o)
{
    const LOGFONTA& a = o.logFont;
    LOGFONTW w{
        a.lfHeight,    a.lfWidth,   a.lfEscapement,   a.lfOrientation,   a.lfWeight,  a.lfItalic,         a.lfUnderline,
        a.lfStrikeOut, a.lfCharSet, a.lfOutPrecision, a.lfClipPrecision, a.lfQuality, a.lfPitchAndFamily, {}};
    if (o.wideFaceName) {
        std::memcpy(w.lfFaceName, o.faceNameW, sizeof w.lfFaceName);
        return w;
    }
    for (std::size_t i = 0; i + 1 < LF_FACESIZE && a.lfFaceName[i] != '\0'; ++i) {
        w.lfFaceName[i] = static_cast<WCHAR>(UnicodeFromAnsi(static_cast<unsigned char>(a.lfFaceName[i])));
    }
    return w;
}

// A bitmap as BITMAP, or for a DIB section given room for it, as DIBSECTION. Asked for the size alone, a bitmap of
// either kind answers a BITMAP's.
int DescribeBitmap(Bitmap& bitmap, int c, LPVOID pv)
{
    if (!pv) {
        return sizeof(BITMAP);
    }
    if (c < static_cast<int>(sizeof(BITMAP))) {
        return 0;
    }
    BITMAP bm{};
    bm.bmWidth = bitmap.Width();
    bm.bmHeight = bitmap.Height();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(bitmap.BitsPerPixel());
    if (bitmap.IsDibSection()) {
        bm.bmWidthBytes = static_cast<LONG>(bitmap.Layout().stride);
        bm.bmBits = bitmap.Bits();
    } else {
        // A device-dependent bitmap's rows are a whole number of 16-bit words.
        bm.bmWidthBytes = ((bitmap.Width() * bitmap.BitsPerPixel() + 15) / 16) * 2;
    }
    if (bitmap.IsDibSection() && c >= static_cast<int>(sizeof(DIBSECTION))) {
        DIBSECTION ds{};
        ds.dsBm = bm;
        ds.dsBmih = bitmap.DibHeader();
        std::memcpy(pv, &ds, sizeof ds);
        return sizeof(DIBSECTION);
    }
    std::memcpy(pv, &bm, sizeof bm);
    return sizeof(BITMAP);
}

// What both forms of GetObject answer; only a font's description differs between them.
template <typename LogFont>
int DescribeObject(const GdiObject* o, int c, LPVOID pv, const LogFont& font)
{
    if (!o) {
        return 0;
    }
    if (o->type == GdiObjectType::Font) {
        if (!pv) {
            return sizeof(LogFont);
        }
        if (c < static_cast<int>(sizeof(LogFont))) {
            return 0;
        }
        std::memcpy(pv, &font, sizeof(LogFont));
        return sizeof(LogFont);
    }
    if (o->type == GdiObjectType::Pen) {
        if (!pv) {
            return sizeof(LOGPEN);
        }
        if (c < static_cast<int>(sizeof(LOGPEN))) {
            return 0;
        }
        const LOGPEN pen{o->hollow ? static_cast<UINT>(PS_NULL) : o->penStyle, POINT{o->penWidth, 0}, o->color};
        std::memcpy(pv, &pen, sizeof(pen));
        return sizeof(LOGPEN);
    }
    if (o->type == GdiObjectType::Brush) {
        if (!pv) {
            return sizeof(LOGBRUSH);
        }
        if (c < static_cast<int>(sizeof(LOGBRUSH))) {
            return 0;
        }
        UINT style = o->hollow ? BS_NULL : (o->hatch >= 0 ? BS_HATCHED : BS_SOLID);
        LOGBRUSH lb{style, o->sysColorIndex >= 0 ? GetSysColor(o->sysColorIndex) : o->color,
                    static_cast<ULONG_PTR>(o->hatch >= 0 ? o->hatch : 0)};
        if (o->bitmap) {
            lb = LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(o->patternSource)};
        }
        std::memcpy(pv, &lb, sizeof(lb));
        return sizeof(LOGBRUSH);
    }
    if (o->type == GdiObjectType::Bitmap) {
        return DescribeBitmap(*o->bitmap, c, pv);
    }
    // Pens are described by a LOGPEN here once they carry a style and width.
    return 0;
}

// The request CreateFont makes of CreateFontIndirect, in either form. The platform keeps only the low byte of each
// byte-sized field, and a face name as long as the field or longer is cut to leave its terminator.
template <typename LogFont, typename Char>
LogFont FontRequest(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                    DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                    DWORD pitchAndFamily, const Char* face)
{
    LogFont font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    for (std::size_t i = 0; face && i + 1 < LF_FACESIZE && face[i] != 0; ++i) {
        font.lfFaceName[i] = face[i];
    }
    return font;
}

} // namespace thinwin

using thinwin::AnsiFromUnicode;
using thinwin::CodePointsFromWide;
using thinwin::CreateGdiObject;
using thinwin::DescribeObject;
using thinwin::DeviceContext;
using thinwin::FontRequest;
using thinwin::GdiObject;
using thinwin::GdiObjectType;
using thinwin::InsertObject;
using thinwin::LookupDC;
using thinwin::LookupGdiObject;
using thinwin::MakeBrush;
using thinwin::MakeStock;
using thinwin::State;
using thinwin::ToValue;
using thinwin::WideLogFont;

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color)
{
    HGDIOBJ h = InsertObject(MakeBrush(color, false));
    if (!h) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HBRUSH>(h);
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color)
{
    if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    GdiObject o = MakeBrush(color, false);
    o.hatch = iHatch;
    return static_cast<HBRUSH>(CreateGdiObject(o));
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf)
{
    if (!lplf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    GdiObject o{GdiObjectType::Font};
    o.logFont = *lplf;
    o.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    HGDIOBJ h = InsertObject(o);
    if (!h) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HFONT>(h);
}

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf)
{
    if (!lplf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const LOGFONTW& w = *lplf;
    LOGFONTA a{
        w.lfHeight,    w.lfWidth,   w.lfEscapement,   w.lfOrientation,   w.lfWeight,  w.lfItalic,         w.lfUnderline,
        w.lfStrikeOut, w.lfCharSet, w.lfOutPrecision, w.lfClipPrecision, w.lfQuality, w.lfPitchAndFamily, {}};
    std::size_t length = 0;
    while (length + 1 < LF_FACESIZE && w.lfFaceName[length] != L'\0') {
        ++length;
    }
    // A pair of surrogates is one character, so the narrow name is never longer than the wide one.
    const std::u32string face = CodePointsFromWide(std::wstring_view(w.lfFaceName, length));
    for (std::size_t i = 0; i < face.size(); ++i) {
        a.lfFaceName[i] = AnsiFromUnicode(face[i]);
    }
    const HFONT font = CreateFontIndirectA(&a);
    if (GdiObject* made = LookupGdiObject(font)) {
        made->wideFaceName = true;
        std::memcpy(made->faceNameW, w.lfFaceName, length * sizeof(WCHAR));
    }
    return font;
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName)
{
    const LOGFONTA font =
        FontRequest<LOGFONTA>(cHeight, cWidth, cEscapement, cOrientation, cWeight, bItalic, bUnderline, bStrikeOut,
                              iCharSet, iOutPrecision, iClipPrecision, iQuality, iPitchAndFamily, pszFaceName);
    return CreateFontIndirectA(&font);
}

HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName)
{
    const LOGFONTW font =
        FontRequest<LOGFONTW>(cHeight, cWidth, cEscapement, cOrientation, cWeight, bItalic, bUnderline, bStrikeOut,
                              iCharSet, iOutPrecision, iClipPrecision, iQuality, iPitchAndFamily, pszFaceName);
    return CreateFontIndirectW(&font);
}

BOOL WINAPI DeleteObject(HGDIOBJ ho)
{
    GdiObject* o = LookupGdiObject(ho);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Stock objects are shared by everyone; deleting one is harmless and changes nothing.
    if (o->stock) {
        return TRUE;
    }
    // An object still selected into a context stays alive, as the platform documents.
    if (o->selections > 0) {
        return FALSE;
    }
    State().table.Remove(ToValue(ho));
    return TRUE;
}

HGDIOBJ WINAPI GetStockObject(int i)
{
    if (i < 0 || i >= static_cast<int>(State().stock.size())) {
        return nullptr;
    }
    HGDIOBJ& h = State().stock[static_cast<std::size_t>(i)];
    if (!h) {
        h = MakeStock(i);
    }
    return h;
}

DWORD WINAPI GetObjectType(HGDIOBJ h)
{
    if (const DeviceContext* dc = LookupDC(static_cast<HDC>(h))) {
        return dc->memory ? OBJ_MEMDC : OBJ_DC;
    }
    const GdiObject* o = LookupGdiObject(h);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (o->type) {
    case GdiObjectType::Brush: return OBJ_BRUSH;
    case GdiObjectType::Pen: return OBJ_PEN;
    case GdiObjectType::Font: return OBJ_FONT;
    case GdiObjectType::Bitmap: return OBJ_BITMAP;
    case GdiObjectType::Region: return OBJ_REGION;
    }
    return 0;
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv)
{
    const GdiObject* o = LookupGdiObject(h);
    return DescribeObject(o, c, pv, o ? o->logFont : LOGFONTA{});
}

int WINAPI GetObjectW(HANDLE h, int c, LPVOID pv)
{
    const GdiObject* o = LookupGdiObject(h);
    return DescribeObject(o, c, pv, o ? WideLogFont(*o) : LOGFONTW{});
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h)
{
    DeviceContext* dc = LookupDC(hdc);
    GdiObject* o = LookupGdiObject(h);
    if (!dc || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A region is not held: the context clips to a copy of it, and the answer is the new clip's kind.
    if (o->type == GdiObjectType::Region) {
        const int kind = SelectClipRgn(hdc, static_cast<HRGN>(h));
        return kind == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(kind));
    }
    HGDIOBJ previous = nullptr;
    switch (o->type) {
    case GdiObjectType::Brush:
        previous = dc->brush;
        dc->brush = static_cast<HBRUSH>(h);
        break;
    case GdiObjectType::Pen:
        previous = dc->pen;
        dc->pen = static_cast<HPEN>(h);
        break;
    case GdiObjectType::Font:
        previous = dc->font;
        dc->font = static_cast<HFONT>(h);
        break;
    case GdiObjectType::Bitmap:
        // Only a memory context holds a bitmap, and a bitmap draws for one context at a time.
        if (!dc->memory || (o->selections > 0 && !o->stock && h != dc->bitmap)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        previous = dc->bitmap;
        dc->bitmap = static_cast<HBITMAP>(h);
        dc->clip = o->bitmap->Pixels().Bounds();
        break;
    case GdiObjectType::Region: break;
    }
    ++o->selections;
    if (GdiObject* old = LookupGdiObject(previous)) {
        --old->selections;
    }
    return previous;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return nullptr;
    }
    switch (type) {
    case OBJ_BRUSH: return dc->brush;
    case OBJ_PEN: return dc->pen;
    case OBJ_FONT: return dc->font;
    case OBJ_BITMAP: return dc->bitmap;
    default: return nullptr;
    }
}

} // extern "C"
