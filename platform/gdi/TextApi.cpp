// TextApi: DrawText, TextOut, ExtTextOut, the extents, widths, metrics and face of text, both forms, over the font
// engine.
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
#include <vector>

namespace thinwin {
namespace {

// The platform keeps logical coordinates within 27 bits; holding ours there keeps every sum in range.
constexpr long long kMaxCoordinate = 1 << 27;

// Beyond any screen, and small enough that no sum of advances over a string overflows.
constexpr int kMaxCharacterExtra = 1 << 12;

int CharacterExtra(const DeviceContext& dc)
{
    return std::clamp(dc.textCharacterExtra, -kMaxCharacterExtra, kMaxCharacterExtra);
}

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

// Both forms of DrawText and TextOut draw from code points, the narrow ones read through the code page, so that
// text the code page holds comes out the same either way.
// shortened receives the text as an ellipsis shortened it, for DT_MODIFYSTRING: only a text of one line has it.
int DrawCodePoints(DeviceContext* dc, Surface* target, std::u32string_view text, LPRECT lprc, UINT format,
                   std::u32string& shortened)
{
    // DT_INTERNAL measures and draws with the system font, whatever the context holds.
    const FontEngine::Face& face = FontEngine::FaceFor((format & DT_INTERNAL) ? nullptr : dc->font);
    const RECT rect = ClampRect(*lprc);
    const SpacedMeasurer measurer(face, CharacterExtra(*dc));
    const TextLayout layout(text, rect, format, measurer, face.Metrics());
    const UINT applied = layout.Format();
    shortened = layout.LineCount() == 1 ? layout.Shortened() : std::u32string();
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
                                               all.substr(run.start, run.length), ink, clip, CharacterExtra(*dc)));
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

// Where one text output's characters go: each cell's advance, and the reference point the alignment applies to.
struct TextPlacement {
    std::vector<int> advances;
    long long width = 0;
    long long x = 0;
    long long y = 0;
};

// A program's spacing gives the distance from each character cell to the next; without one each character takes
// its own advance and the context's character extra.
TextPlacement PlaceText(const DeviceContext& dc, const FontEngine::Face& face, int x, int y, std::u32string_view text,
                        const std::vector<int>* spacing)
{
    TextPlacement placement;
    placement.advances.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int advance = spacing ? (*spacing)[i] : face.Advance(text[i]) + CharacterExtra(dc);
        placement.advances.push_back(advance);
        placement.width += advance;
    }
    placement.width = std::clamp(placement.width, -kMaxCoordinate, kMaxCoordinate);
    const bool fromCurrent = (dc.textAlign & TA_UPDATECP) != 0;
    placement.x = ClampCoordinate(fromCurrent ? dc.position.x : x);
    placement.y = ClampCoordinate(fromCurrent ? dc.position.y : y);
    return placement;
}

// With TA_UPDATECP the text leaves the current position at its far end: right of left-aligned text, left of
// right-aligned text, and where it was for centred text.
void MoveCurrentPosition(DeviceContext& dc, const TextPlacement& placement)
{
    if (!(dc.textAlign & TA_UPDATECP)) {
        return;
    }
    const UINT align = dc.textAlign;
    if ((align & TA_CENTER) == TA_CENTER) {
        return;
    }
    const long long moved = (align & TA_RIGHT) ? placement.x - placement.width : placement.x + placement.width;
    dc.position.x = ClampCoordinate(moved);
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
        const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
        const TEXTMETRICA& tm = face.Metrics();
        // The reference point is where the alignment puts it on the text's cell.
        long long left = placement.x;
        long long top = placement.y;
        const long long width = placement.width;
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

// How many units of the text each of its characters takes: one a byte, two for a surrogate pair.
std::vector<int> UnitsPerCharacter(std::string_view text)
{
    return std::vector<int>(text.size(), 1);
}

std::vector<int> UnitsPerCharacter(std::wstring_view text)
{
    constexpr char32_t kHighFirst = 0xD800;
    constexpr char32_t kLowFirst = 0xDC00;
    constexpr char32_t kLowEnd = 0xE000;
    const auto unit = [](wchar_t c) { return static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c)); };
    std::vector<int> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = unit(text[i]);
        if (c >= kHighFirst && c < kLowFirst && i + 1 < text.size() && unit(text[i + 1]) >= kLowFirst &&
            unit(text[i + 1]) < kLowEnd) {
            units.push_back(2);
            ++i;
        } else {
            units.push_back(1);
        }
    }
    return units;
}

template <typename Char>
std::vector<int> UnitsPerCharacter(const Char* text, int count)
{
    return count > 0 ? UnitsPerCharacter(std::basic_string_view<Char>(text, static_cast<std::size_t>(count)))
                     : std::vector<int>();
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
    const int result = DrawInClip(*dc, [&] {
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
    const TextPlacement placement =
        PlaceText(*dc, FontEngine::FaceFor(dc->font), x, y, codePoints, spacing ? &advances : nullptr);
    const BOOL drawn =
        DrawInClip(*dc, [&] { return OutputCodePoints(dc, target, placement, options, rect, codePoints); });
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
    const std::u32string codePoints = CodePointsOf(text, count);
    const long long extra = static_cast<long long>(CharacterExtra(*dc)) * static_cast<long long>(codePoints.size());
    size->cx = ClampCoordinate(face.Width(codePoints) + extra);
    size->cy = face.Metrics().tmHeight;
    return TRUE;
}

// Partial extents are given per unit of the text: both units of a pair end where their character does.
template <typename Char>
BOOL TextExtentExIn(HDC hdc, const Char* text, int count, int maxExtent, LPINT fit, LPINT partial, LPSIZE size)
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
    const std::u32string codePoints = CodePointsOf(text, count);
    const std::vector<int> units = UnitsPerCharacter(text, count);
    // Without somewhere to put the fit count the limit does not apply and every unit's extent is given.
    const bool limited = fit != nullptr;
    long long extent = 0;
    int fitting = 0;
    bool full = false;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        extent = std::min(extent + face.Advance(codePoints[i]) + CharacterExtra(*dc), kMaxCoordinate);
        if (limited && !full && extent > maxExtent) {
            full = true;
        }
        for (int u = 0; u < units[i]; ++u) {
            if (!full) {
                if (partial) {
                    partial[fitting] = static_cast<int>(extent);
                }
                ++fitting;
            }
        }
    }
    if (fit) {
        *fit = fitting;
    }
    size->cx = static_cast<LONG>(extent);
    size->cy = face.Metrics().tmHeight;
    return TRUE;
}

// The narrow form reads each value as a byte of the code page, the wide one as a character.
char32_t CharacterOf(UINT value, char /*form*/)
{
    constexpr UINT kLastByte = 0xFF;
    return value <= kLastByte ? UnicodeFromAnsi(static_cast<unsigned char>(value)) : static_cast<char32_t>(value);
}

char32_t CharacterOf(UINT value, wchar_t /*form*/)
{
    return static_cast<char32_t>(value);
}

// A range past the last character there can be is refused rather than walked.
template <typename Char, typename Out, typename Measure>
BOOL CharWidthsIn(HDC hdc, UINT first, UINT last, Out* out, Measure&& measure)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    constexpr UINT kLastCharacter = 0x10FFFF;
    if (!out || last < first || last > kLastCharacter) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = FontEngine::FaceFor(dc->font);
    for (UINT c = first; c <= last; ++c) {
        out[c - first] = measure(face, CharacterOf(c, Char{}));
    }
    return TRUE;
}

template <typename Char>
int TextFaceIn(HDC hdc, int size, Char* name)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return 0;
    }
    if (name && size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::u32string face = UnicodeFromUtf8(FontEngine::FaceFor(dc->font).FaceName());
    std::basic_string<Char> text;
    for (const char32_t c : face) {
        if constexpr (sizeof(Char) == 1) {
            text.push_back(AnsiFromUnicode(c));
        } else {
            text.push_back(static_cast<Char>(c));
        }
    }
    // Both answers count the terminating NUL, which a buffer too small for the name still gets.
    if (!name) {
        return static_cast<int>(text.size()) + 1;
    }
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::copy_n(text.begin(), copied, name);
    name[copied] = Char{};
    return static_cast<int>(copied) + 1;
}

} // namespace
} // namespace thinwin

using thinwin::CharWidthsIn;
using thinwin::DeviceContext;
using thinwin::DrawTextIn;
using thinwin::ExtTextOutIn;
using thinwin::FindDC;
using thinwin::FontEngine;
using thinwin::TextExtentExIn;
using thinwin::TextExtentIn;
using thinwin::TextFaceIn;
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

BOOL WINAPI GetTextExtentExPointA(HDC hdc, LPCSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit, LPINT lpnDx,
                                  LPSIZE lpSize)
{
    return TextExtentExIn(hdc, lpszString, cchString, nMaxExtent, lpnFit, lpnDx, lpSize);
}

BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit, LPINT lpnDx,
                                  LPSIZE lpSize)
{
    return TextExtentExIn(hdc, lpszString, cchString, nMaxExtent, lpnFit, lpnDx, lpSize);
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName)
{
    return TextFaceIn(hdc, c, lpName);
}

int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName)
{
    return TextFaceIn(hdc, c, lpName);
}

BOOL WINAPI GetCharWidth32A(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer)
{
    return CharWidthsIn<char>(hdc, iFirst, iLast, lpBuffer,
                              [](const FontEngine::Face& face, char32_t ch) { return face.Advance(ch); });
}

BOOL WINAPI GetCharWidth32W(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer)
{
    return CharWidthsIn<wchar_t>(hdc, iFirst, iLast, lpBuffer,
                                 [](const FontEngine::Face& face, char32_t ch) { return face.Advance(ch); });
}

BOOL WINAPI GetCharABCWidthsA(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC)
{
    return CharWidthsIn<char>(hdc, wFirst, wLast, lpABC,
                              [](const FontEngine::Face& face, char32_t ch) { return face.Abc(ch); });
}

BOOL WINAPI GetCharABCWidthsW(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC)
{
    return CharWidthsIn<wchar_t>(hdc, wFirst, wLast, lpABC,
                                 [](const FontEngine::Face& face, char32_t ch) { return face.Abc(ch); });
}

// The platform answers 0x80000000 for a handle it does not know.
int WINAPI SetTextCharacterExtra(HDC hdc, int extra)
{
    constexpr int kFailed = static_cast<int>(0x80000000U);
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return kFailed;
    }
    const int previous = dc->textCharacterExtra;
    dc->textCharacterExtra = extra;
    return previous;
}

int WINAPI GetTextCharacterExtra(HDC hdc)
{
    constexpr int kFailed = static_cast<int>(0x80000000U);
    const DeviceContext* dc = FindDC(hdc);
    return dc ? dc->textCharacterExtra : kFailed;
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
