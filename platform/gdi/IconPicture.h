// IconPicture: an icon's or cursor's picture with its mask: the standard icons, images read from a DIB, and drawing.
#pragma once

#include "core/Surface.h"

#include <windows.h>

#include <cstddef>
#include <memory>

namespace thinwin {

class IconPicture {
public:
    static constexpr int kSize = 32;

    // A picture from its colours and its mask, of one size.
    IconPicture(Surface image, Surface mask);

    // An icon image as a module or an .ico file holds it: a BITMAPINFOHEADER of twice the picture's height, the
    // colour table, the colour rows (1, 4, 8, 24 or 32 bits a pixel) and the 1-bit AND mask's rows. A 32-bit image
    // with an alpha channel takes its mask from the alpha where its AND mask lets everything show. Null, with
    // ERROR_INVALID_DATA, for anything else, a PNG image among them.
    static std::shared_ptr<IconPicture> FromDib(const BYTE* bytes, std::size_t size);

    // The picture of a standard icon by its resource number (IDI_APPLICATION to IDI_WINLOGO, and the shield), null for
    // any other.
    static const IconPicture* Standard(int resourceId);

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }

    // Draws into (x, y, cx, cy) of the context, stretched from its own size when that differs, as the platform's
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
