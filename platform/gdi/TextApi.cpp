// TextApi: DrawText, TextOut and ExtTextOut, both forms, over the font engine: positions, rectangles and spacing in
// logical units, the text itself drawn upright at the size its font is realised at on the device.
#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "gdi/DeviceContext.h"
#include "gdi/ColorRef.h"
#include "gdi/FontEngine.h"
#include "gdi/TextContext.h"
#include "gdi/TextLayout.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thinwin {
namespace {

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

// The face as DrawText measures it: every character followed by the context's character extra.
class SpacedMeasurer : public TextMeasurer {
public:
    SpacedMeasurer(const FontEngine::Face& face, int extra)
        : m_face(face)
        , m_extra(extra)
    {
    }
    int Advance(char32_t c) const override { return m_face.Advance(c) + m_extra; }

private:
    const FontEngine::Face& m_face;
    int m_extra;
};

// DT_CALCRECT's answer in logical units: along each axis the edge at the device's left (or top) stays as given and
// the other moves to the text's far edge. Where the mapping turns an axis round, that edge may be either of the two.
void AnswerCalculatedRect(const DeviceContext& dc, const RECT& device, LPRECT lprc)
{
    const bool leftNear = !TurnsX(dc) || DeviceX(dc, lprc->left) <= DeviceX(dc, lprc->right);
    const bool topNear = !TurnsY(dc) || DeviceY(dc, lprc->top) <= DeviceY(dc, lprc->bottom);
    (leftNear ? lprc->right : lprc->left) = ClampCoordinate(LogicalX(dc, device.right));
    (topNear ? lprc->bottom : lprc->top) = ClampCoordinate(LogicalY(dc, device.bottom));
}

// Both forms of DrawText and TextOut draw from code points, the narrow ones read through the code page, so that
// text the code page holds comes out the same either way. The text is laid out on the device, in the rectangle
// its logical one covers there, with the font realised at device size.
// shortened receives the text as an ellipsis shortened it, for DT_MODIFYSTRING: only a text of one line has it.
int DrawCodePoints(DeviceContext* dc, Surface* target, std::u32string_view text, LPRECT lprc, UINT format,
                   std::u32string& shortened)
{
    // DT_INTERNAL measures and draws with the system font, whatever the context holds.
    const FontEngine::Face& face = DeviceFace(*dc, (format & DT_INTERNAL) ? nullptr : dc->font);
    const RECT rect = ClampRect(DeviceRect(*dc, ClampRect(*lprc)));
    const int extra = DeviceCharacterExtra(*dc);
    const SpacedMeasurer measurer(face, extra);
    const TextLayout layout(text, rect, format, measurer, face.Metrics());
    const UINT applied = layout.Format();
    shortened = layout.LineCount() == 1 ? layout.Shortened() : std::u32string();
    // The height answered is in logical units, as the rectangle is.
    const int result = ClampCoordinate(LogicalHeight(*dc, layout.Result()));
    if (applied & DT_CALCRECT) {
        AnswerCalculatedRect(*dc, layout.Bounds(), lprc);
        return result;
    }

    Surface& surface = *target;
    // The layout stays within the clamped range, but the context's origin may be anywhere: surface positions are
    // taken in 64 bits and held to the coordinate range.
    const long long dx = dc->origin.x;
    const long long dy = dc->origin.y;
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
                                               all.substr(run.start, run.length), ink, clip, extra));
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
    return result;
}

// Where one text output's characters go, in device pixels: each cell's advance, the whole width, and the surface
// position of the reference point the alignment applies to. logicalWidth is how far the text moves the current
// position, in logical units.
struct TextPlacement {
    std::vector<int> advances;
    long long width = 0;
    long long x = 0;
    long long y = 0;
    long long logicalWidth = 0;
};

// A program's spacing gives the distance, in logical units, from each character cell to the next; without one each
// character takes its own advance and the context's character extra. Spacing is scaled as running sums, so the
// cells land where their logical positions map, with no rounding piling up along the text.
TextPlacement PlaceText(const DeviceContext& dc, const FontEngine::Face& face, int x, int y, std::u32string_view text,
                        const std::vector<int>* spacing)
{
    TextPlacement placement;
    placement.advances.reserve(text.size());
    const int extra = DeviceCharacterExtra(dc);
    long long logicalSum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        long long advance = 0;
        if (spacing) {
            const long long before = DeviceWidth(dc, logicalSum);
            logicalSum = std::clamp(logicalSum + (*spacing)[i], -kMaxTextCoordinate, kMaxTextCoordinate);
            advance = DeviceWidth(dc, logicalSum) - before;
        } else {
            advance = face.Advance(text[i]) + extra;
        }
        placement.advances.push_back(ClampCoordinate(advance));
        placement.width += placement.advances.back();
    }
    placement.width = std::clamp(placement.width, -kMaxTextCoordinate, kMaxTextCoordinate);
    placement.logicalWidth = spacing ? logicalSum : LogicalWidth(dc, placement.width);
    const bool fromCurrent = (dc.textAlign & TA_UPDATECP) != 0;
    placement.x = SurfaceX(dc, ClampCoordinate(fromCurrent ? dc.position.x : x));
    placement.y = SurfaceY(dc, ClampCoordinate(fromCurrent ? dc.position.y : y));
    return placement;
}

// With TA_UPDATECP the text leaves the current position at its far end: right of left-aligned text, left of
// right-aligned text, and where it was for centred text. Text runs rightwards on the device, which is leftwards in
// logical units where the mapping turns x round.
void MoveCurrentPosition(DeviceContext& dc, const TextPlacement& placement)
{
    if (!(dc.textAlign & TA_UPDATECP)) {
        return;
    }
    const UINT align = dc.textAlign;
    if ((align & TA_CENTER) == TA_CENTER) {
        return;
    }
    const long long rightwards = TurnsX(dc) ? -placement.logicalWidth : placement.logicalWidth;
    const long long moved = (align & TA_RIGHT) ? dc.position.x - rightwards : dc.position.x + rightwards;
    dc.position.x = ClampCoordinate(moved);
}

// The surface position of the text's cell's top-left corner: where the alignment puts it about the reference point,
// measured on the device, where the text stands upright whichever way the mapping turns.
std::pair<long long, long long> CellCorner(const DeviceContext& dc, const TextPlacement& placement,
                                           const TEXTMETRICA& tm)
{
    long long sx = placement.x;
    long long sy = placement.y;
    const UINT align = dc.textAlign;
    if ((align & TA_CENTER) == TA_CENTER) {
        sx -= placement.width / 2;
    } else if (align & TA_RIGHT) {
        sx -= placement.width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        sy -= tm.tmAscent;
    } else if (align & TA_BOTTOM) {
        sy -= tm.tmHeight;
    }
    return {sx, sy};
}

// The most of the surface a text output can touch: its cell (the opaque background, the underline and strike-out),
// its glyphs' ink, which may overhang the cell, and its rectangle.
RECT TextReach(const DeviceContext& dc, const TextPlacement& placement, const FontEngine::Face& face,
               std::u32string_view text, const RECT* rect)
{
    const TEXTMETRICA& tm = face.Metrics();
    const auto [sx, sy] = CellCorner(dc, placement, tm);
    const long long left = std::min(sx, sx + placement.width);
    const long long right = std::max(sx, sx + placement.width);
    RECT reach =
        Union(SaturatedRect(left, sy, right, sy + tm.tmHeight), face.SpacedInk(sx, sy, text, placement.advances));
    if (rect) {
        reach = Union(reach, ToSurface(dc, ClampRect(*rect)));
    }
    return reach;
}

BOOL OutputCodePoints(DeviceContext* dc, Surface* target, const TextPlacement& placement, UINT options,
                      const RECT* rect, std::u32string_view text)
{
    Surface& surface = *target;
    RECT touched{};
    RECT clip = dc->clip;
    if (rect) {
        const RECT box = ToSurface(*dc, ClampRect(*rect));
        if (options & ETO_OPAQUE) {
            FillClipped(surface, box, clip, PixelFromColor(dc->bkColor), touched);
        }
        if (options & ETO_CLIPPED) {
            clip = box;
        }
    }
    if (!text.empty()) {
        const FontEngine::Face& face = DeviceFace(*dc, dc->font);
        const TEXTMETRICA& tm = face.Metrics();
        const auto [sx, sy] = CellCorner(*dc, placement, tm);
        const long long width = placement.width;
        const Pixel ink = PixelFromColor(dc->textColor);
        if (dc->bkMode == OPAQUE) {
            FillClipped(surface, SaturatedRect(sx, sy, sx + width, sy + tm.tmHeight), clip, PixelFromColor(dc->bkColor),
                        touched);
        }
        touched =
            Union(touched, face.DrawSpaced(surface, Saturate(sx), Saturate(sy), text, placement.advances, ink, clip));
        DrawFontLines(face, surface, sx, sy, static_cast<int>(width), clip, ink, touched);
    }
    if (!IsEmpty(touched)) {
        MarkDrawn(*dc, touched);
    }
    return TRUE;
}

// Writes text back into a program's buffer of room units, ending it with a NUL.
void ModifyString(char* buffer, std::size_t room, std::u32string_view text)
{
    std::size_t at = 0;
    for (const char32_t c : text) {
        if (at + 1 >= room) {
            break;
        }
        buffer[at++] = AnsiFromUnicode(c);
    }
    buffer[at] = '\0';
}

void ModifyString(wchar_t* buffer, std::size_t room, std::u32string_view text)
{
    constexpr char32_t kFirstSupplementary = 0x10000;
    constexpr char32_t kHighFirst = 0xD800;
    constexpr char32_t kLowFirst = 0xDC00;
    constexpr int kPairShift = 10;
    constexpr char32_t kLowMask = 0x3FF;
    std::size_t at = 0;
    for (const char32_t c : text) {
        const std::size_t units = c >= kFirstSupplementary ? 2 : 1;
        if (at + units >= room) {
            break;
        }
        if (units == 2) {
            buffer[at++] = static_cast<wchar_t>(kHighFirst + ((c - kFirstSupplementary) >> kPairShift));
            buffer[at++] = static_cast<wchar_t>(kLowFirst + ((c - kFirstSupplementary) & kLowMask));
        } else {
            buffer[at++] = static_cast<wchar_t>(c);
        }
    }
    buffer[at] = L'\0';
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
    std::u32string shortened;
    // Clipped to its rectangle, the text draws nowhere else.
    const RECT reach = (format & DT_NOCLIP) ? dc->clip : ToSurface(*dc, ClampRect(given));
    const int result = DrawInClip(*dc, reach, [&] {
        *rect = given;
        return DrawCodePoints(dc, target, codePoints, rect, format, shortened);
    });
    if (text && (format & DT_MODIFYSTRING) && (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) && !shortened.empty()) {
        // The platform lets the text grow by up to four units, the terminating NUL among them.
        ModifyString(const_cast<Char*>(text), static_cast<std::size_t>(length) + 4, shortened);
    }
    return result;
}

template <typename Char>
BOOL ExtTextOutIn(HDC hdc, int x, int y, UINT options, const RECT* rect, const Char* text, UINT count,
                  const INT* spacing)
{
    Surface* target;
    DeviceContext* dc = LookupDrawingDC(hdc, target);
    if (!dc) {
        return FALSE;
    }
    constexpr UINT kMaxCount = 1U << 30;
    if (count > kMaxCount || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int units = static_cast<int>(count);
    const std::u32string codePoints = CodePointsOf(text, units);
    // The spacing has one entry a unit; a character of two units moves by both.
    std::vector<int> advances;
    if (spacing) {
        advances.reserve(codePoints.size());
        std::size_t unit = 0;
        for (const int taken : UnitsPerCharacter(text, units)) {
            long long advance = 0;
            for (int i = 0; i < taken; ++i) {
                advance += spacing[unit++];
            }
            advances.push_back(ClampCoordinate(advance));
        }
    }
    const FontEngine::Face& face = DeviceFace(*dc, dc->font);
    const TextPlacement placement = PlaceText(*dc, face, x, y, codePoints, spacing ? &advances : nullptr);
    const RECT reach = TextReach(*dc, placement, face, codePoints, rect);
    const BOOL drawn =
        DrawInClip(*dc, reach, [&] { return OutputCodePoints(dc, target, placement, options, rect, codePoints); });
    MoveCurrentPosition(*dc, placement);
    return drawn;
}

template <typename Char>
BOOL TextOutIn(HDC hdc, int x, int y, const Char* text, int count)
{
    Surface* target;
    if (!LookupDrawingDC(hdc, target)) {
        return FALSE;
    }
    if (IsBadString(text, count)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOutIn(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

} // namespace
} // namespace thinwin

using thinwin::DrawTextIn;
using thinwin::ExtTextOutIn;
using thinwin::TextOutIn;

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

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                        const INT* lpDx)
{
    return ExtTextOutIn(hdc, x, y, options, lprect, lpString, c, lpDx);
}

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                        const INT* lpDx)
{
    return ExtTextOutIn(hdc, x, y, options, lprect, lpString, c, lpDx);
}

} // extern "C"
