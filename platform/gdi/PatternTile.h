// PatternTile: a pattern brush's bitmap laid as tiles from the brush origin, as blits and shapes draw it.
#pragma once

#include "core/Surface.h"
#include "gdi/DeviceContext.h"

#include <windows.h>

namespace thinwin {

class PatternTile {
public:
    // No tile: what a solid, hatched or hollow brush gives.
    PatternTile() = default;
    // The tile of a pattern brush as it draws on the context: a monochrome bitmap in the context's text and
    // background colours on colour, every colour turned black or white on a monochrome bitmap. Empty for a brush
    // that has no bitmap.
    PatternTile(const DeviceContext& dc, HBRUSH brush);

    // Whether the context draws on a monochrome bitmap, where every colour becomes black or white.
    static bool OnMonochrome(const DeviceContext& dc);

    bool Empty() const { return m_tile == nullptr; }

    // The pattern's pixel at a surface position.
    Pixel At(long long sx, long long sy) const;

private:
    const Surface* m_tile = nullptr;
    bool m_convert = false;
    bool m_onMonochrome = false;
    Pixel m_text = 0;
    Pixel m_back = 0;
    long long m_originX = 0;
    long long m_originY = 0;
};

} // namespace thinwin
