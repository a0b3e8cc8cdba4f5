// TextApi: DrawText, TextOut, GetTextExtentPoint32 and GetTextMetrics, both forms, over the font engine.
#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "gdi/DeviceContext.h"
#include "gdi/ColorRef.h"
#include "gdi/FontEngine.h"
#include "gdi/TextLayout.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

namespace thinwin {
namespace {

// The platform keeps logical coordinates within 27 bits; holding ours there keeps every sum in range.
constexpr long long kMaxCoordinate = 1 << 27;

LONG ClampCoordinate(long long value)
{
    return static_cast<LONG>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

RECT ClampRect(const RECT& r)
{
    return RECT{ClampCoordinate(r.left), ClampCoordinate(r.top), ClampCoordinate(r.right), ClampCoordinate(r.bottom)};
}

// Fills a surface rectangle within the clip and widens what was touched.
void FillClipped(Surface& surface, const RECT& rect, const RECT& clip, Pixel pixel, RECT& touched)
{
    const RECT r = Intersect(Intersect(rect, clip), surface.Bounds());
    if (IsEmpty(r)) {
        return;
    }
    surface.Fill(r, clip, pixel);
    touched = Union(touched, r);
}

// The font's own underline and strike-out, drawn across a cell of text at (x, top) in surface coordinates.
void DrawFontLines(const FontEngine::Face& face, Surface& surface, long long x, long long top, int width,
                   const RECT& clip, Pixel pixel, RECT& touched)
{
    const TEXTMETRICA& tm = face.Metrics();
    const int thickness = face.LineThickness();
    if (tm.tmUnderlined) {
        const long long y = top + face.UnderlineTop();
        FillClipped(surface, SaturatedRect(x, y, x + width, y + thickness), clip, pixel, touched);
    }
    if (tm.tmStruckOut) {
        const long long y = top + face.StrikeOutTop();
        FillClipped(surface, SaturatedRect(x, y, x + width, y + thickness), clip, pixel, touched);
    }
}

template <typename Char>
bool IsBadString(const Char* text, int count)
{
    return count < 0 || (!text && count > 0);
}

// A null handle fails like a stale one.
DeviceContext* FindDC(HDC hdc)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

// Both forms of DrawText and TextOut draw from code points, the narrow ones read through the code page, so that
// text the code page holds comes out the same either way.
int DrawCodePoints(DeviceContext* dc, Surface* target, std::u32string_view text, LPRECT lprc, UINT format)
{
    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    const RECT rect = ClampRect(*lprc);
    const TextLayout layout(text, rect, format, face, face.Metrics());
    const UINT applied = layout.Format();
    if (applied & DT_CALCRECT) {
        lprc->right = layout.Bounds().right;
        lprc->bottom = layout.Bounds().bottom;
        return layout.Result();
    }

    Surface& surface = *target;
    // The layout stays within the clamped range, but the viewport origin may be anywhere: surface positions are
    // taken in 64 bits and held to the coordinate range.
    const long long dx = SurfaceX(*dc, 0);
    const long long dy = SurfaceY(*dc, 0);
    auto at = [dx, dy](long long left, long long top, long long right, long long bottom) {
        return SaturatedRect(left + dx, top + dy, right + dx, bottom + dy);
    };
    RECT clip = dc->clip;
    if (!(applied & DT_NOCLIP)) {
        clip = Intersect(clip, at(rect.left, rect.top, rect.right, rect.bottom));
    }
    const Pixel ink = PixelFromColor(dc->textColor);
    const int lineHeight = layout.LineHeight();
    RECT touched{};

    if (layout.DrawsText()) {
        if (dc->bkMode == OPAQUE) {
            const Pixel paper = PixelFromColor(dc->bkColor);
            for (const auto& line : layout.Lines()) {
                FillClipped(surface,
                            at(line.x, line.y, static_cast<long long>(line.x) + line.width,
                               static_cast<long long>(line.y) + lineHeight),
                            clip, paper, touched);
            }
        }
        const std::u32string_view all(layout.Text());
        for (const auto& run : layout.Runs()) {
            touched = Union(touched, face.Draw(surface, Saturate(run.x + dx), Saturate(run.y + dy),
                                               all.substr(run.start, run.length), ink, clip));
        }
        for (const auto& line : layout.Lines()) {
            DrawFontLines(face, surface, line.x + dx, line.y + dy, line.width, clip, ink, touched);
        }
    }
    const int underlineTop = face.UnderlineTop();
    const int thickness = face.LineThickness();
    for (const auto& mark : layout.Underlines()) {
        const long long top = static_cast<long long>(mark.y) + underlineTop;
        FillClipped(surface, at(mark.x, top, static_cast<long long>(mark.x) + mark.width, top + thickness), clip, ink,
                    touched);
    }
    if (!IsEmpty(touched)) {
        MarkDrawn(*dc, touched);
    }
    return layout.Result();
}

BOOL OutputCodePoints(DeviceContext* dc, Surface* target, int x, int y, std::u32string_view text)
{
    if (text.empty()) {
        return TRUE;
    }

    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    const TEXTMETRICA& tm = face.Metrics();
    const int width = face.Width(text);
    // The reference point is where the alignment puts it on the text's cell; TA_UPDATECP has no current position
    // to follow here, so the given point always applies.
    long long left = ClampCoordinate(x);
    long long top = ClampCoordinate(y);
    const UINT align = dc->textAlign;
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if (align & TA_RIGHT) {
        left -= width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        top -= tm.tmAscent;
    } else if (align & TA_BOTTOM) {
        top -= tm.tmHeight;
    }
    const long long sx = SurfaceX(*dc, left);
    const long long sy = SurfaceY(*dc, top);

    Surface& surface = *target;
    const Pixel ink = PixelFromColor(dc->textColor);
    RECT touched{};
    if (dc->bkMode == OPAQUE) {
        FillClipped(surface, SaturatedRect(sx, sy, sx + width, sy + tm.tmHeight), dc->clip, PixelFromColor(dc->bkColor),
                    touched);
    }
    touched = Union(touched, face.Draw(surface, Saturate(sx), Saturate(sy), text, ink, dc->clip));
    DrawFontLines(face, surface, sx, sy, width, dc->clip, ink, touched);
    if (!IsEmpty(touched)) {
        MarkDrawn(*dc, touched);
    }
    return TRUE;
}

// The narrow and wide forms of each call share one body: only the reading of the text into characters differs.
std::u32string CodePointsOf(std::string_view text)
{
    return CodePointsFromAnsi(text);
}

std::u32string CodePointsOf(std::wstring_view text)
{
    return CodePointsFromWide(text);
}

// The first count units of text, none for a count of 0 or less: a NULL text with no units is an empty one.
template <typename Char>
std::u32string CodePointsOf(const Char* text, int count)
{
    return count > 0 ? CodePointsOf(std::basic_string_view<Char>(text, static_cast<std::size_t>(count)))
                     : std::u32string();
}

template <typename Char>
int DrawTextIn(HDC hdc, const Char* text, int count, LPRECT rect, UINT format)
{
    Surface* target;
    DeviceContext* dc = LookupDrawingDC(hdc, target);
    if (!dc) {
        return 0;
    }
    if (!rect || (!text && count != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A count of -1 means the text runs to its NUL.
    const int length = count < 0 ? static_cast<int>(std::char_traits<Char>::length(text)) : count;
    const std::u32string codePoints = CodePointsOf(text, length);
    // Each part of the clip draws from the rectangle as given; DT_CALCRECT's answer is the same from every run.
    const RECT given = *rect;
    return DrawInClip(*dc, [&] {
        *rect = given;
        return DrawCodePoints(dc, target, codePoints, rect, format);
    });
}

template <typename Char>
BOOL TextOutIn(HDC hdc, int x, int y, const Char* text, int count)
{
    Surface* target;
    DeviceContext* dc = LookupDrawingDC(hdc, target);
    if (!dc) {
        return FALSE;
    }
    if (IsBadString(text, count)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::u32string codePoints = CodePointsOf(text, count);
    return DrawInClip(*dc, [&] { return OutputCodePoints(dc, target, x, y, codePoints); });
}

template <typename Char>
BOOL TextExtentIn(HDC hdc, const Char* text, int count, LPSIZE size)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!size || IsBadString(text, count)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    size->cx = face.Width(CodePointsOf(text, count));
    size->cy = face.Metrics().tmHeight;
    return TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::DeviceContext;
using thinwin::DrawTextIn;
using thinwin::FindDC;
using thinwin::FontEngine;
using thinwin::TextExtentIn;
using thinwin::TextOutIn;
using thinwin::UnicodeFromAnsi;

extern "C" {

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    return DrawTextIn(hdc, lpchText, cchText, lprc, format);
}

int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    return DrawTextIn(hdc, lpchText, cchText, lprc, format);
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c)
{
    return TextOutIn(hdc, x, y, lpString, c);
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c)
{
    return TextOutIn(hdc, x, y, lpString, c);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl)
{
    return TextExtentIn(hdc, lpString, c, psizl);
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl)
{
    return TextExtentIn(hdc, lpString, c, psizl);
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!lptm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lptm = FontEngine::FaceFor(dc->font).Metrics();
    return TRUE;
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!lptm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    const TEXTMETRICA& tm = face.Metrics();
    *lptm = TEXTMETRICW{tm.tmHeight,
                        tm.tmAscent,
                        tm.tmDescent,
                        tm.tmInternalLeading,
                        tm.tmExternalLeading,
                        tm.tmAveCharWidth,
                        tm.tmMaxCharWidth,
                        tm.tmWeight,
                        tm.tmOverhang,
                        tm.tmDigitizedAspectX,
                        tm.tmDigitizedAspectY,
                        static_cast<WCHAR>(UnicodeFromAnsi(tm.tmFirstChar)),
                        static_cast<WCHAR>(face.LastCharacter()),
                        static_cast<WCHAR>(UnicodeFromAnsi(tm.tmDefaultChar)),
                        static_cast<WCHAR>(UnicodeFromAnsi(tm.tmBreakChar)),
                        tm.tmItalic,
                        tm.tmUnderlined,
                        tm.tmStruckOut,
                        tm.tmPitchAndFamily,
                        tm.tmCharSet};
    return TRUE;
}

} // extern "C"
