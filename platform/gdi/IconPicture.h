// IconPicture: the standard icons' pictures at 32 by 32 in the classic look, each with its mask, and their drawing.
#pragma once

#include "core/Surface.h"

#include <windows.h>

namespace thinwin {

class IconPicture {
public:
    static constexpr int kSize = 32;

    // A picture of 32 by 32 from its colours and its mask.
    IconPicture(Surface image, Surface mask);

    // The picture of a standard icon by its resource number (IDI_APPLICATION to IDI_WINLOGO, and the shield), null for
    // any other.
    static const IconPicture* Standard(int resourceId);

    // Draws into (x, y, cx, cy) of the context, stretched from 32 by 32 when the size differs, as the platform's
    // DI_ flags ask: DI_MASK ANDs the mask onto the target, DI_IMAGE then XORs the image (or copies it, alone).
    // FALSE, with ERROR_INVALID_HANDLE, for a context that draws nowhere.
    BOOL Draw(HDC hdc, int x, int y, int cx, int cy, UINT flags) const;

    // White where the background shows through, black where the picture covers it.
    const Surface& Mask() const { return m_mask; }
    // The colours, black where the mask lets the background through.
    const Surface& Image() const { return m_image; }

private:
    Surface m_image;
    Surface m_mask;
};

} // namespace thinwin
