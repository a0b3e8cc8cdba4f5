// TextContext: the font realised at device size, its measures in logical units, and text read into characters.
#include "gdi/TextContext.h"

#include "core/CodePage.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <type_traits>

namespace thinwin {
namespace {

// Beyond any screen, and small enough that no sum of advances over a string overflows.
constexpr int kMaxCharacterExtra = 1 << 12;

bool Unscaled(const DeviceContext& dc)
{
    return dc.windowExt.cx == dc.viewportExt.cx && dc.windowExt.cy == dc.viewportExt.cy;
}

LONG LogicalAcross(const DeviceContext& dc, LONG width)
{
    return ClampCoordinate(LogicalWidth(dc, width));
}

LONG LogicalDown(const DeviceContext& dc, LONG height)
{
    return ClampCoordinate(LogicalHeight(dc, height));
}

} // namespace

LONG ClampCoordinate(long long value)
{
    return static_cast<LONG>(std::clamp(value, -kMaxTextCoordinate, kMaxTextCoordinate));
}

RECT ClampRect(const RECT& r)
{
    return RECT{ClampCoordinate(r.left), ClampCoordinate(r.top), ClampCoordinate(r.right), ClampCoordinate(r.bottom)};
}

const FontEngine::Face& DeviceFace(const DeviceContext& dc, HFONT font)
{
    if (Unscaled(dc)) {
        return FontEngine::FaceFor(font);
    }
    const LOGFONTA* given = font ? FontDescription(font) : nullptr;
    if (!given) {
        given = FontDescription(SystemFont());
    }
    if (!given) {
        return FontEngine::FaceFor(font);
    }
    // lfHeight keeps its sign, which says whether it measures the cell or the character; 0 asks for the default
    // height, which is the same on every device.
    LOGFONTA device = *given;
    device.lfHeight = ClampCoordinate(DeviceHeight(dc, given->lfHeight));
    device.lfWidth = ClampCoordinate(DeviceWidth(dc, given->lfWidth));
    // A size that scales to less than a pixel is still the smallest face, not the default one.
    if (given->lfHeight != 0 && device.lfHeight == 0) {
        device.lfHeight = given->lfHeight < 0 ? -1 : 1;
    }
    if (given->lfWidth != 0 && device.lfWidth == 0) {
        device.lfWidth = 1;
    }
    return FontEngine::FaceFor(device);
}

TEXTMETRICA LogicalMetrics(const DeviceContext& dc, const TEXTMETRICA& device)
{
    if (Unscaled(dc)) {
        return device;
    }
    TEXTMETRICA tm = device;
    tm.tmHeight = LogicalDown(dc, device.tmHeight);
    tm.tmAscent = LogicalDown(dc, device.tmAscent);
    tm.tmDescent = LogicalDown(dc, device.tmDescent);
    tm.tmInternalLeading = LogicalDown(dc, device.tmInternalLeading);
    tm.tmExternalLeading = LogicalDown(dc, device.tmExternalLeading);
    tm.tmAveCharWidth = LogicalAcross(dc, device.tmAveCharWidth);
    tm.tmMaxCharWidth = LogicalAcross(dc, device.tmMaxCharWidth);
    tm.tmOverhang = LogicalAcross(dc, device.tmOverhang);
    return tm;
}

int DeviceCharacterExtra(const DeviceContext& dc)
{
    const int extra = std::clamp(dc.textCharacterExtra, -kMaxCharacterExtra, kMaxCharacterExtra);
    return static_cast<int>(DeviceWidth(dc, extra));
}

DeviceContext* FindTextDC(HDC hdc)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

std::u32string CodePointsOf(std::string_view text)
{
    return CodePointsFromAnsi(text);
}

std::u32string CodePointsOf(std::wstring_view text)
{
    return CodePointsFromWide(text);
}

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

} // namespace thinwin
