// Blitter: the raster operations, the stretching modes and the conversions between monochrome and colour.
#include "gdi/Blitter.h"

#include "core/RectArithmetic.h"
#include "gdi/ColorRef.h"
#include "gdi/GdiObjects.h"
#include "gdi/PatternTile.h"

#include <algorithm>
#include <cstring>

namespace thinwin {
namespace {

constexpr Pixel kBlack = 0;
constexpr Pixel kWhite = 0x00FFFFFFu;
constexpr Pixel kColorBits = 0x00FFFFFFu;

// The brush as the blit lays it: one colour, or a bitmap tiled from the brush origin.
class Pattern {
public:
    Pattern(const DeviceContext& dc, bool onMonochrome)
        : m_tile(dc, dc.brush)
    {
        if (!m_tile.Empty()) {
            m_valid = true;
            return;
        }
        COLORREF color;
        if (BrushColor(dc.brush, color)) {
            m_valid = true;
            m_solid = PixelFromColor(color);
            if (onMonochrome) {
                m_solid = NearestMonochrome(m_solid);
            }
        }
    }

    bool Valid() const { return m_valid; }
    bool Solid() const { return m_tile.Empty(); }
    Pixel SolidPixel() const { return m_solid; }

    Pixel At(long long sx, long long sy) const { return m_tile.Empty() ? m_solid : m_tile.At(sx, sy); }

private:
    PatternTile m_tile;
    bool m_valid = false;
    Pixel m_solid = 0;
};

// Several source pixels falling on one destination pixel, combined as the stretching mode says.
class Combiner {
public:
    explicit Combiner(int mode)
        : m_mode(mode)
    {
    }

    void Add(Pixel p)
    {
        if (m_count == 0) {
            m_and = p;
            m_or = p;
        }
        m_and &= p;
        m_or |= p;
        m_r += (p >> 16) & 0xFFu;
        m_g += (p >> 8) & 0xFFu;
        m_b += p & 0xFFu;
        ++m_count;
    }

    bool Empty() const { return m_count == 0; }

    Pixel Result() const
    {
        switch (m_mode) {
        case BLACKONWHITE: return m_and;
        case WHITEONBLACK: return m_or;
        case HALFTONE: {
            const unsigned long long n = m_count;
            const auto avg = [n](unsigned long long sum) { return static_cast<Pixel>((sum + n / 2) / n); };
            return (avg(m_r) << 16) | (avg(m_g) << 8) | avg(m_b);
        }
        default: return m_and;
        }
    }

private:
    int m_mode;
    unsigned long long m_count = 0;
    Pixel m_and = 0;
    Pixel m_or = 0;
    unsigned long long m_r = 0;
    unsigned long long m_g = 0;
    unsigned long long m_b = 0;
};

// The source rows or columns that fall on destination position i of n, for a source of the given extent.
void SourceSpan(long long start, long long extent, long long i, long long n, long long& from, long long& to)
{
    from = start + i * extent / n;
    to = std::max(from + 1, start + (i + 1) * extent / n);
}

bool CopyRows(Surface& surface, const RECT& area, long long left, long long top, const BlitSource& s)
{
    // The source columns and rows that exist, as destination positions.
    const RECT valid = Intersect(SaturatedRect(s.x, s.y, s.x + s.width, s.y + s.height), s.surface->Bounds());
    const RECT reach = Intersect(area, SaturatedRect(left + (valid.left - s.x), top + (valid.top - s.y),
                                                     left + (valid.right - s.x), top + (valid.bottom - s.y)));
    if (IsEmpty(reach)) {
        return false;
    }
    const long long dx = s.x - left;
    const long long dy = s.y - top;
    const auto width = static_cast<std::size_t>(reach.right - reach.left) * sizeof(Pixel);
    const auto copyRow = [&](int y) {
        const Pixel* from = s.surface->Row(static_cast<int>(y + dy)) + (reach.left + dx);
        // The source may be the destination itself, overlapping it.
        std::memmove(surface.Row(y) + reach.left, from, width);
    };
    // Whole rows of two surfaces of one width lie end to end in both, so they go over in one piece.
    if (reach.left == 0 && reach.right == surface.Width() && dx == 0 && s.surface->Width() == surface.Width()) {
        std::memmove(surface.Row(reach.top), s.surface->Row(static_cast<int>(reach.top + dy)),
                     width * static_cast<std::size_t>(reach.bottom - reach.top));
        return true;
    }
    if (s.surface == &surface && dy < 0) {
        for (int y = reach.bottom - 1; y >= reach.top; --y) {
            copyRow(y);
        }
    } else {
        for (int y = reach.top; y < reach.bottom; ++y) {
            copyRow(y);
        }
    }
    return true;
}

} // namespace

Pixel ApplyRop(unsigned index, Pixel pattern, Pixel source, Pixel destination)
{
    switch (index) {
    case 0xCCu: return source;
    case 0xF0u: return pattern;
    case 0x00u: return kBlack;
    case 0xFFu: return kWhite;
    default: break;
    }
    Pixel result = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        if ((index >> bit) & 1u) {
            const Pixel p = (bit & 4u) ? pattern : ~pattern;
            const Pixel s = (bit & 2u) ? source : ~source;
            const Pixel d = (bit & 1u) ? destination : ~destination;
            result |= p & s & d;
        }
    }
    return result & kColorBits;
}

bool SourceFromDC(HDC hdc, int x, int y, int width, int height, BlitSource& source)
{
    Surface* surface;
    const DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return false;
    }
    source.surface = surface;
    source.x = SurfaceX(*dc, x);
    source.y = SurfaceY(*dc, y);
    source.width = width;
    source.height = height;
    source.monochrome = PatternTile::OnMonochrome(*dc);
    source.background = dc->bkColor;
    return true;
}

bool Blit(DeviceContext& dc, Surface& surface, long long x, long long y, long long width, long long height,
          const BlitSource* source, DWORD rop)
{
    const unsigned index = RopIndex(rop);
    const bool useSource = source && RopUsesSource(index);
    const bool usePattern = RopUsesPattern(index);
    bool flipX = false;
    bool flipY = false;
    if (width < 0) {
        x += width;
        width = -width;
        flipX = true;
    }
    if (height < 0) {
        y += height;
        height = -height;
        flipY = true;
    }
    BlitSource s = useSource ? *source : BlitSource{};
    if (useSource) {
        if (s.width < 0) {
            s.x += s.width;
            s.width = -s.width;
            flipX = !flipX;
        }
        if (s.height < 0) {
            s.y += s.height;
            s.height = -s.height;
            flipY = !flipY;
        }
        if (s.width == 0 || s.height == 0) {
            return true;
        }
    }
    if (width == 0 || height == 0) {
        return true;
    }
    const bool onMonochrome = PatternTile::OnMonochrome(dc);
    const Pixel text = PixelFromColor(dc.textColor);
    const Pixel back = PixelFromColor(dc.bkColor);
    const Pattern pattern(dc, onMonochrome);
    // A hollow brush lays no pattern, so an operation that needs one leaves the destination as it is.
    if (usePattern && !pattern.Valid()) {
        return true;
    }
    const long long left = SurfaceX(dc, x);
    const long long top = SurfaceY(dc, y);
    const bool stretched = useSource && (s.width != width || s.height != height);
    const bool plainCopy =
        useSource && index == 0xCCu && !stretched && !flipX && !flipY && !s.transparent && s.monochrome == onMonochrome;
    const Pixel sourceBack = PixelFromColor(s.background);
    const int mode = dc.stretchMode;
    const bool sampleOne = mode == COLORONCOLOR || !stretched;

    // The source is read as it was before the blit, even where the blit overlaps it.
    Surface snapshot;
    const Surface* from = s.surface;
    RECT valid{};
    if (useSource) {
        valid = Intersect(SaturatedRect(s.x, s.y, s.x + s.width, s.y + s.height), s.surface->Bounds());
        if (s.surface == &surface && !plainCopy && !IsEmpty(valid)) {
            snapshot = Surface(valid.right - valid.left, valid.bottom - valid.top);
            snapshot.Copy(*s.surface, valid, 0, 0);
            from = &snapshot;
        }
    }
    const long long fromX = from == &snapshot ? valid.left : 0;
    const long long fromY = from == &snapshot ? valid.top : 0;
    const auto convert = [&](Pixel p) {
        p &= kColorBits;
        if (s.monochrome && !onMonochrome) {
            return p == kBlack ? text : back;
        }
        if (!s.monochrome && onMonochrome) {
            return p == sourceBack ? kWhite : kBlack;
        }
        return p;
    };

    return DrawInClip(dc, [&] {
        const RECT area =
            Intersect(Intersect(SaturatedRect(left, top, left + width, top + height), dc.clip), surface.Bounds());
        if (IsEmpty(area)) {
            return true;
        }
        if (plainCopy) {
            if (CopyRows(surface, area, left, top, s)) {
                MarkDrawn(dc, area);
            }
            return true;
        }
        if (!useSource && pattern.Solid() && (index == 0xF0u || index == 0x00u || index == 0xFFu)) {
            surface.Fill(area, area, index == 0xF0u ? pattern.SolidPixel() : (index == 0x00u ? kBlack : kWhite));
            MarkDrawn(dc, area);
            return true;
        }
        for (int yy = area.top; yy < area.bottom; ++yy) {
            long long j = yy - top;
            if (flipY) {
                j = height - 1 - j;
            }
            long long rowFrom = 0;
            long long rowTo = 0;
            if (useSource) {
                SourceSpan(s.y, s.height, j, height, rowFrom, rowTo);
                if (sampleOne) {
                    rowTo = rowFrom + 1;
                }
            }
            Pixel* row = surface.Row(yy);
            for (int xx = area.left; xx < area.right; ++xx) {
                Pixel sp = 0;
                if (useSource) {
                    long long i = xx - left;
                    if (flipX) {
                        i = width - 1 - i;
                    }
                    long long colFrom;
                    long long colTo;
                    SourceSpan(s.x, s.width, i, width, colFrom, colTo);
                    if (sampleOne) {
                        colTo = colFrom + 1;
                    }
                    Combiner combined(mode);
                    for (long long sy = rowFrom; sy < rowTo; ++sy) {
                        for (long long sx = colFrom; sx < colTo; ++sx) {
                            if (!Contains(valid, sx, sy)) {
                                continue;
                            }
                            const Pixel raw =
                                from->At(static_cast<int>(sx - fromX), static_cast<int>(sy - fromY)) & kColorBits;
                            if (s.transparent && raw == s.transparentColor) {
                                continue;
                            }
                            combined.Add(convert(raw));
                        }
                    }
                    // Where no source pixel exists, or all are transparent, the destination stays.
                    if (combined.Empty()) {
                        continue;
                    }
                    sp = combined.Result();
                }
                const Pixel pp = usePattern ? pattern.At(xx, yy) : 0;
                row[xx] = ApplyRop(index, pp, sp, row[xx] & kColorBits);
            }
        }
        MarkDrawn(dc, area);
        return true;
    });
}

bool FillWithPattern(DeviceContext& dc, Surface& surface, const RECT& logical, HBRUSH brush)
{
    // An empty or upside-down rectangle fills nothing, as with a solid brush; a blit would turn it round.
    if (logical.right <= logical.left || logical.bottom <= logical.top) {
        return true;
    }
    const HBRUSH selected = dc.brush;
    dc.brush = brush;
    const bool filled =
        Blit(dc, surface, logical.left, logical.top, static_cast<long long>(logical.right) - logical.left,
             static_cast<long long>(logical.bottom) - logical.top, nullptr, PATCOPY);
    dc.brush = selected;
    return filled;
}

} // namespace thinwin
