// PatternTile: where a pattern brush's tiles fall and the colours they take on the context drawn on.
#include "gdi/PatternTile.h"

#include "gdi/Bitmap.h"
#include "gdi/ColorRef.h"
#include "gdi/DibFormat.h"
#include "gdi/GdiObjects.h"

namespace thinwin {
namespace {

constexpr Pixel kBlack = 0;
constexpr Pixel kColorBits = 0x00FFFFFFu;

} // namespace

PatternTile::PatternTile(const DeviceContext& dc, HBRUSH brush)
{
    Bitmap* bitmap = BrushPattern(brush);
    if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) {
        return;
    }
    m_tile = &bitmap->Pixels();
    m_onMonochrome = OnMonochrome(dc);
    // A monochrome pattern draws as the text and background colours on colour, as a monochrome source does.
    m_convert = bitmap->Monochrome() && !m_onMonochrome;
    m_text = PixelFromColor(dc.textColor);
    m_back = PixelFromColor(dc.bkColor);
    m_originX = static_cast<long long>(dc.origin.x) + dc.brushOrigin.x;
    m_originY = static_cast<long long>(dc.origin.y) + dc.brushOrigin.y;
}

bool PatternTile::OnMonochrome(const DeviceContext& dc)
{
    const Bitmap* bitmap = dc.memory ? LookupBitmap(dc.bitmap) : nullptr;
    return bitmap && bitmap->Monochrome();
}

Pixel PatternTile::At(long long sx, long long sy) const
{
    const long long w = m_tile->Width();
    const long long h = m_tile->Height();
    const long long tx = ((sx - m_originX) % w + w) % w;
    const long long ty = ((sy - m_originY) % h + h) % h;
    const Pixel p = m_tile->At(static_cast<int>(tx), static_cast<int>(ty)) & kColorBits;
    if (m_convert) {
        return p == kBlack ? m_text : m_back;
    }
    return m_onMonochrome ? NearestMonochrome(p) : p;
}

} // namespace thinwin
