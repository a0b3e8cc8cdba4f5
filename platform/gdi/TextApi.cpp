// TextApi: DrawTextA, TextOutA, GetTextExtentPoint32A and GetTextMetricsA over the font engine.
#include "gdi/DeviceContext.h"
#include "gdi/ColorRef.h"
#include "gdi/FontEngine.h"
#include "gdi/TextLayout.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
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
    if (IsEmpty(r))
        return;
    surface.Fill(r, clip, pixel);
    touched = Union(touched, r);
}

// The font's own underline and strike-out, drawn across a cell of text at (x, top) in surface coordinates.
void DrawFontLines(const FontEngine::Face& face, Surface& surface, int x, int top, int width, const RECT& clip,
                   Pixel pixel, RECT& touched)
{
    const TEXTMETRICA& tm = face.Metrics();
    const int thickness = face.LineThickness();
    if (tm.tmUnderlined)
        FillClipped(surface, RECT{x, top + face.UnderlineTop(), x + width, top + face.UnderlineTop() + thickness}, clip,
                    pixel, touched);
    if (tm.tmStruckOut)
        FillClipped(surface, RECT{x, top + face.StrikeOutTop(), x + width, top + face.StrikeOutTop() + thickness}, clip,
                    pixel, touched);
}

bool IsBadString(LPCSTR text, int count)
{
    return count < 0 || (!text && count > 0);
}

// A null handle fails like a stale one.
DeviceContext* FindDC(HDC hdc)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc)
        SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

} // namespace
} // namespace thinwin

using thinwin::FontEngine;

extern "C" {

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    thinwin::DeviceContext* dc = thinwin::FindDC(hdc);
    if (!dc)
        return 0;
    if (!lprc || (!lpchText && cchText != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t length = cchText < 0 ? std::strlen(lpchText) : static_cast<std::size_t>(cchText);
    const std::string_view text = length ? std::string_view(lpchText, length) : std::string_view();

    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    const RECT rect = thinwin::ClampRect(*lprc);
    const thinwin::TextLayout layout(text, rect, format, face, face.Metrics());
    const UINT applied = layout.Format();
    if (applied & DT_CALCRECT) {
        lprc->right = layout.Bounds().right;
        lprc->bottom = layout.Bounds().bottom;
        return layout.Result();
    }
    if (!dc->surface)
        return layout.Result();

    thinwin::Surface& surface = *dc->surface;
    const int dx = dc->origin.x;
    const int dy = dc->origin.y;
    RECT clip = dc->clip;
    if (!(applied & DT_NOCLIP))
        clip = thinwin::Intersect(clip, thinwin::Offset(rect, dx, dy));
    const thinwin::Pixel ink = thinwin::PixelFromColor(dc->textColor);
    const int lineHeight = layout.LineHeight();
    RECT touched{};

    if (layout.DrawsText()) {
        if (dc->bkMode == OPAQUE) {
            const thinwin::Pixel paper = thinwin::PixelFromColor(dc->bkColor);
            for (const auto& line : layout.Lines())
                thinwin::FillClipped(surface,
                                     RECT{line.x + dx, line.y + dy, line.x + line.width + dx, line.y + lineHeight + dy},
                                     clip, paper, touched);
        }
        const std::string_view all(layout.Text());
        for (const auto& run : layout.Runs())
            touched = thinwin::Union(
                touched, face.Draw(surface, run.x + dx, run.y + dy, all.substr(run.start, run.length), ink, clip));
        for (const auto& line : layout.Lines())
            thinwin::DrawFontLines(face, surface, line.x + dx, line.y + dy, line.width, clip, ink, touched);
    }
    const int underlineTop = face.UnderlineTop();
    const int thickness = face.LineThickness();
    for (const auto& mark : layout.Underlines()) {
        const int top = mark.y + dy + underlineTop;
        thinwin::FillClipped(surface, RECT{mark.x + dx, top, mark.x + mark.width + dx, top + thickness}, clip, ink,
                             touched);
    }
    if (!thinwin::IsEmpty(touched))
        thinwin::MarkDrawn(*dc, touched);
    return layout.Result();
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c)
{
    thinwin::DeviceContext* dc = thinwin::FindDC(hdc);
    if (!dc)
        return FALSE;
    if (thinwin::IsBadString(lpString, c)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (c == 0 || !dc->surface)
        return TRUE;

    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    const TEXTMETRICA& tm = face.Metrics();
    const std::string_view text(lpString, static_cast<std::size_t>(c));
    const int width = face.Width(text);
    // The reference point is where the alignment puts it on the text's cell; TA_UPDATECP has no current position
    // to follow here, so the given point always applies.
    long long left = thinwin::ClampCoordinate(x);
    long long top = thinwin::ClampCoordinate(y);
    const UINT align = dc->textAlign;
    if ((align & TA_CENTER) == TA_CENTER)
        left -= width / 2;
    else if (align & TA_RIGHT)
        left -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top -= tm.tmAscent;
    else if (align & TA_BOTTOM)
        top -= tm.tmHeight;
    const int sx = static_cast<int>(left + dc->origin.x);
    const int sy = static_cast<int>(top + dc->origin.y);

    thinwin::Surface& surface = *dc->surface;
    const thinwin::Pixel ink = thinwin::PixelFromColor(dc->textColor);
    RECT touched{};
    if (dc->bkMode == OPAQUE)
        thinwin::FillClipped(surface, RECT{sx, sy, sx + width, sy + static_cast<int>(tm.tmHeight)}, dc->clip,
                             thinwin::PixelFromColor(dc->bkColor), touched);
    touched = thinwin::Union(touched, face.Draw(surface, sx, sy, text, ink, dc->clip));
    thinwin::DrawFontLines(face, surface, sx, sy, width, dc->clip, ink, touched);
    if (!thinwin::IsEmpty(touched))
        thinwin::MarkDrawn(*dc, touched);
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl)
{
    thinwin::DeviceContext* dc = thinwin::FindDC(hdc);
    if (!dc)
        return FALSE;
    if (!psizl || thinwin::IsBadString(lpString, c)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    psizl->cx = c > 0 ? face.Width(std::string_view(lpString, static_cast<std::size_t>(c))) : 0;
    psizl->cy = face.Metrics().tmHeight;
    return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm)
{
    thinwin::DeviceContext* dc = thinwin::FindDC(hdc);
    if (!dc)
        return FALSE;
    if (!lptm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lptm = FontEngine::FaceFor(dc->font).Metrics();
    return TRUE;
}

} // extern "C"
