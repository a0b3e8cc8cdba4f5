// TextMeasureApi: the extents, widths, metrics and face of text, both forms, answered in the context's logical units.
#include "core/CodePage.h"
#include "gdi/DeviceContext.h"
#include "gdi/FontEngine.h"
#include "gdi/TextContext.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace thinwin {
namespace {

// Measured in device pixels on the face realised for the device, then taken back to logical units whole, so a
// string's extent is not the sum of its characters' rounding.
template <typename Char>
BOOL TextExtentIn(HDC hdc, const Char* text, int count, LPSIZE size)
{
    DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!size || IsBadString(text, count)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = DeviceFace(*dc, dc->font);
    const std::u32string codePoints = CodePointsOf(text, count);
    const long long extra =
        static_cast<long long>(DeviceCharacterExtra(*dc)) * static_cast<long long>(codePoints.size());
    size->cx = ClampCoordinate(LogicalWidth(*dc, face.Width(codePoints) + extra));
    size->cy = ClampCoordinate(LogicalHeight(*dc, face.Metrics().tmHeight));
    return TRUE;
}

// Partial extents are given per unit of the text: both units of a pair end where their character does. The limit
// and the extents are logical units.
template <typename Char>
BOOL TextExtentExIn(HDC hdc, const Char* text, int count, int maxExtent, LPINT fit, LPINT partial, LPSIZE size)
{
    DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!size || IsBadString(text, count)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = DeviceFace(*dc, dc->font);
    const std::u32string codePoints = CodePointsOf(text, count);
    const std::vector<int> units = UnitsPerCharacter(text, count);
    const int extra = DeviceCharacterExtra(*dc);
    // Without somewhere to put the fit count the limit does not apply and every unit's extent is given.
    const bool limited = fit != nullptr;
    long long pixels = 0;
    long long extent = 0;
    int fitting = 0;
    bool full = false;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        pixels = std::min(pixels + face.Advance(codePoints[i]) + extra, kMaxTextCoordinate);
        extent = std::min(LogicalWidth(*dc, pixels), kMaxTextCoordinate);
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
    size->cy = ClampCoordinate(LogicalHeight(*dc, face.Metrics().tmHeight));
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
    const DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return FALSE;
    }
    constexpr UINT kLastCharacter = 0x10FFFF;
    if (!out || last < first || last > kLastCharacter) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = DeviceFace(*dc, dc->font);
    for (UINT c = first; c <= last; ++c) {
        out[c - first] = measure(*dc, face, CharacterOf(c, Char{}));
    }
    return TRUE;
}

int LogicalAdvance(const DeviceContext& dc, const FontEngine::Face& face, char32_t c)
{
    return ClampCoordinate(LogicalWidth(dc, face.Advance(c)));
}

ABC LogicalAbc(const DeviceContext& dc, const FontEngine::Face& face, char32_t c)
{
    const ABC device = face.Abc(c);
    return ABC{ClampCoordinate(LogicalWidth(dc, device.abcA)),
               static_cast<UINT>(ClampCoordinate(LogicalWidth(dc, device.abcB))),
               ClampCoordinate(LogicalWidth(dc, device.abcC))};
}

template <typename Char>
int TextFaceIn(HDC hdc, int size, Char* name)
{
    const DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return 0;
    }
    if (name && size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::u32string face = UnicodeFromUtf8(DeviceFace(*dc, dc->font).FaceName());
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
using thinwin::DeviceFace;
using thinwin::FindTextDC;
using thinwin::FontEngine;
using thinwin::LogicalAbc;
using thinwin::LogicalAdvance;
using thinwin::LogicalMetrics;
using thinwin::TextExtentExIn;
using thinwin::TextExtentIn;
using thinwin::TextFaceIn;
using thinwin::UnicodeFromAnsi;

extern "C" {

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl)
{
    return TextExtentIn(hdc, lpString, c, psizl);
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl)
{
    return TextExtentIn(hdc, lpString, c, psizl);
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
    return CharWidthsIn<char>(hdc, iFirst, iLast, lpBuffer, LogicalAdvance);
}

BOOL WINAPI GetCharWidth32W(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer)
{
    return CharWidthsIn<wchar_t>(hdc, iFirst, iLast, lpBuffer, LogicalAdvance);
}

BOOL WINAPI GetCharABCWidthsA(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC)
{
    return CharWidthsIn<char>(hdc, wFirst, wLast, lpABC, LogicalAbc);
}

BOOL WINAPI GetCharABCWidthsW(HDC hdc, UINT wFirst, UINT wLast, LPABC lpABC)
{
    return CharWidthsIn<wchar_t>(hdc, wFirst, wLast, lpABC, LogicalAbc);
}

// The platform answers 0x80000000 for a handle it does not know.
int WINAPI SetTextCharacterExtra(HDC hdc, int extra)
{
    constexpr int kFailed = static_cast<int>(0x80000000U);
    DeviceContext* dc = FindTextDC(hdc);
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
    const DeviceContext* dc = FindTextDC(hdc);
    return dc ? dc->textCharacterExtra : kFailed;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm)
{
    DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!lptm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lptm = LogicalMetrics(*dc, DeviceFace(*dc, dc->font).Metrics());
    return TRUE;
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm)
{
    DeviceContext* dc = FindTextDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!lptm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FontEngine::Face& face = DeviceFace(*dc, dc->font);
    const TEXTMETRICA tm = LogicalMetrics(*dc, face.Metrics());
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
