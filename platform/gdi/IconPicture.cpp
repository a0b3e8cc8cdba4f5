// IconPicture: the standard icons drawn from shapes in the sixteen classic colours, and their masked drawing.
#include "gdi/IconPicture.h"

#include "core/RectArithmetic.h"
#include "gdi/DeviceContext.h"
#include "gdi/DibFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace thinwin {
namespace {

constexpr int kSize = IconPicture::kSize;

constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kMaroon = 0x800000;
constexpr Pixel kYellow = 0xFFFF00;
constexpr Pixel kBlue = 0x0000FF;
constexpr Pixel kNavy = 0x000080;
constexpr Pixel kLime = 0x00FF00;
constexpr Pixel kGrey = 0xC0C0C0;
constexpr Pixel kDarkGrey = 0x808080;

// Which of the 32 by 32 pixels a shape covers, tested at each pixel's centre so that shapes come out with the hard
// edges of the sixteen-colour pictures.
class Shape {
public:
    template <typename Inside>
    static Shape Where(Inside inside)
    {
        Shape shape;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                shape.m_on[Index(x, y)] = inside(x + 0.5, y + 0.5);
            }
        }
        return shape;
    }

    // A picture drawn as text rows, '#' for a covered pixel, placed with its first row's first column at (left, top).
    static Shape Glyph(int left, int top, std::initializer_list<std::string_view> rows)
    {
        Shape shape;
        int y = top;
        for (std::string_view row : rows) {
            for (int i = 0; i < static_cast<int>(row.size()); ++i) {
                if (row[i] == '#') {
                    shape.Set(left + i, y);
                }
            }
            ++y;
        }
        return shape;
    }

    bool On(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && m_on[Index(x, y)]; }

    // The ring of pixels just outside the shape, touching it along an edge or at a corner: its outline.
    Shape Outline() const
    {
        Shape ring;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (On(x, y)) {
                    continue;
                }
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (On(x + dx, y + dy)) {
                            ring.Set(x, y);
                        }
                    }
                }
            }
        }
        return ring;
    }

    // The shape moved by (dx, dy), for a shadow.
    Shape Moved(int dx, int dy) const
    {
        Shape moved;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (On(x, y)) {
                    moved.Set(x + dx, y + dy);
                }
            }
        }
        return moved;
    }

    Shape operator|(const Shape& other) const
    {
        Shape joined = *this;
        for (std::size_t i = 0; i < m_on.size(); ++i) {
            joined.m_on[i] = joined.m_on[i] || other.m_on[i];
        }
        return joined;
    }

private:
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y) * kSize + x; }
    void Set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) {
            m_on[Index(x, y)] = true;
        }
    }

    std::array<bool, static_cast<std::size_t>(kSize) * kSize> m_on{};
};

// A picture in the making: what is painted later covers what was painted before, and the mask covers all of it.
class Canvas {
public:
    Canvas()
        : m_image(kSize, kSize, kBlack)
        , m_mask(kSize, kSize, kWhite)
    {
    }

    void Paint(const Shape& shape, Pixel colour)
    {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (shape.On(x, y)) {
                    m_image.Row(y)[x] = colour;
                    m_mask.Row(y)[x] = kBlack;
                }
            }
        }
    }

    // A shape filled and ringed with an outline of its own colour.
    void PaintOutlined(const Shape& shape, Pixel fill, Pixel outline)
    {
        Paint(shape.Outline(), outline);
        Paint(shape, fill);
    }

    Surface& Image() { return m_image; }
    Surface& Mask() { return m_mask; }

private:
    Surface m_image;
    Surface m_mask;
};

Shape Disc(double cx, double cy, double radius)
{
    return Shape::Where([=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; });
}

Shape Box(int left, int top, int right, int bottom)
{
    return Shape::Where([=](double x, double y) { return x > left && x < right && y > top && y < bottom; });
}

// The speech balloon of the question and the information icons: an oval with a tail at its lower left.
Shape Balloon()
{
    const Shape oval = Shape::Where([](double x, double y) {
        const double dx = (x - 16.0) / 14.5;
        const double dy = (y - 13.0) / 11.5;
        return dx * dx + dy * dy <= 1.0;
    });
    // The tail narrows from the oval's bottom edge down to a point at (6, 30).
    const Shape tail = Shape::Where([](double x, double y) {
        if (y < 21.0 || y > 30.0) {
            return false;
        }
        const double along = (y - 21.0) / 9.0;
        const double left = 10.0 - 4.0 * along;
        const double right = 17.0 - 11.0 * along;
        return x >= left && x <= right;
    });
    return oval | tail;
}

void DrawApplication(Canvas& canvas)
{
    // A window: black frame, navy caption, white client area.
    canvas.Paint(Box(1, 3, 31, 29), kBlack);
    canvas.Paint(Box(2, 4, 30, 28), kWhite);
    canvas.Paint(Box(2, 4, 30, 9), kNavy);
    canvas.Paint(Box(26, 5, 29, 8), kGrey);
}

void DrawHand(Canvas& canvas)
{
    const Shape disc = Disc(16.0, 15.5, 13.5);
    canvas.Paint(disc.Moved(2, 2), kDarkGrey);
    canvas.PaintOutlined(disc, kRed, kMaroon);
    // The cross's two strokes, each three pixels wide, ending inside the disc.
    const Shape cross = Shape::Where([](double x, double y) {
        const double dx = x - 16.0;
        const double dy = y - 15.5;
        if (std::abs(dx) > 7.0 || std::abs(dy) > 7.0) {
            return false;
        }
        return std::abs(dx - dy) <= 2.0 || std::abs(dx + dy) <= 2.0;
    });
    canvas.Paint(cross, kWhite);
}

void DrawQuestion(Canvas& canvas)
{
    const Shape balloon = Balloon();
    canvas.Paint(balloon.Moved(2, 1), kDarkGrey);
    canvas.PaintOutlined(balloon, kWhite, kBlack);
    canvas.Paint(Shape::Glyph(12, 4,
                              {
                                  "  ####  ",
                                  " ###### ",
                                  "###  ###",
                                  "###  ###",
                                  "     ###",
                                  "    ### ",
                                  "   ###  ",
                                  "   ###  ",
                                  "   ###  ",
                                  "        ",
                                  "   ###  ",
                                  "   ###  ",
                                  "   ###  ",
                              }),
                 kBlue);
}

void DrawExclamation(Canvas& canvas)
{
    // Apex at the top centre, base along the bottom; the sides widen by 15 pixels over 26 rows.
    const Shape triangle = Shape::Where([](double x, double y) {
        if (y < 3.0 || y > 29.0) {
            return false;
        }
        return std::abs(x - 16.0) <= (y - 3.0) * 14.0 / 26.0 + 0.5;
    });
    canvas.Paint(triangle.Moved(2, 1), kDarkGrey);
    canvas.PaintOutlined(triangle, kYellow, kBlack);
    canvas.Paint(Box(13, 9, 18, 22) | Box(13, 23, 18, 27), kBlack);
}

void DrawAsterisk(Canvas& canvas)
{
    const Shape balloon = Balloon();
    canvas.Paint(balloon.Moved(2, 1), kDarkGrey);
    canvas.PaintOutlined(balloon, kWhite, kBlack);
    canvas.Paint(Shape::Glyph(13, 4,
                              {
                                  " ### ",
                                  " ### ",
                                  " ### ",
                                  "     ",
                                  "#### ",
                                  " ### ",
                                  " ### ",
                                  " ### ",
                                  " ### ",
                                  " ### ",
                                  " ### ",
                                  "#####",
                              }),
                 kBlue);
}

void DrawWinLogo(Canvas& canvas)
{
    // Four panes in red, green, blue and yellow with a gap between them, in a black outline.
    const Shape panes[] = {Box(3, 4, 15, 15), Box(16, 4, 28, 15), Box(3, 16, 15, 27), Box(16, 16, 28, 27)};
    const Pixel colours[] = {kRed, kLime, kBlue, kYellow};
    for (const Shape& pane : panes) {
        canvas.Paint(pane.Outline(), kBlack);
    }
    for (int i = 0; i < 4; ++i) {
        canvas.Paint(panes[i], colours[i]);
    }
}

void DrawShield(Canvas& canvas)
{
    // A shield quartered in blue and yellow: straight sides that curve to a point at the bottom.
    const auto inside = [](double x, double y) {
        if (y < 3.0 || y > 30.0 || x < 4.0 || x > 28.0) {
            return false;
        }
        if (y <= 16.0) {
            return true;
        }
        const double narrowing = (y - 16.0) / 14.0;
        return std::abs(x - 16.0) <= 12.0 * std::sqrt(std::max(0.0, 1.0 - narrowing * narrowing));
    };
    const Shape shield = Shape::Where(inside);
    canvas.PaintOutlined(shield, kBlue, kBlack);
    canvas.Paint(Shape::Where([&](double x, double y) { return inside(x, y) && (x > 16.0) == (y < 16.0); }), kYellow);
}

} // namespace

IconPicture::IconPicture(Surface image, Surface mask)
    : m_image(std::move(image))
    , m_mask(std::move(mask))
{
}

const IconPicture* IconPicture::Standard(int resourceId)
{
    constexpr int kFirst = 32512; // IDI_APPLICATION
    constexpr int kCount = 7;     // to OIC_SHIELD
    if (resourceId < kFirst || resourceId >= kFirst + kCount) {
        return nullptr;
    }
    const auto paint = [](void (*painter)(Canvas&)) {
        Canvas canvas;
        painter(canvas);
        return IconPicture(canvas.Image(), canvas.Mask());
    };
    // Drawn once, on first use, and kept for the life of the program as the system's own images are.
    static const std::array<IconPicture, kCount> kPictures = {
        paint(DrawApplication), paint(DrawHand),    paint(DrawQuestion), paint(DrawExclamation),
        paint(DrawAsterisk),    paint(DrawWinLogo), paint(DrawShield)};
    return &kPictures[resourceId - kFirst];
}

std::shared_ptr<IconPicture> IconPicture::FromDib(const BYTE* bytes, std::size_t size)
{
    const auto invalid = [] {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    };
    static constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G'};
    if (!bytes || size < sizeof(BITMAPINFOHEADER) || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
        return invalid();
    }
    // The header and table are copied out, aligned, before a field is read.
    std::vector<DWORD> info(size / sizeof(DWORD) + 1, 0);
    std::memcpy(info.data(), bytes, size);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    if (header->biSize < sizeof(BITMAPINFOHEADER) || header->biSize > size || header->biHeight <= 0 ||
        header->biHeight % 2 != 0 || header->biCompression != BI_RGB) {
        return invalid();
    }
    // The height counts the colour rows and the mask's together.
    header->biHeight /= 2;
    header->biSizeImage = 0;
    DibLayout layout;
    if (!ReadDibLayout(*reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS,
                       static_cast<long long>(size) - header->biSize, layout) ||
        layout.width > 256 || layout.height > 256) {
        return invalid();
    }
    const std::size_t colorsAt = header->biSize + layout.colors.size() * sizeof(RGBQUAD);
    const std::size_t maskStride = ((static_cast<std::size_t>(layout.width) + 31) / 32) * 4;
    const std::size_t maskAt = colorsAt + layout.ImageSize();
    if (maskAt > size || maskStride * static_cast<std::size_t>(layout.height) > size - maskAt) {
        return invalid();
    }
    Surface image(layout.width, layout.height);
    Surface mask(layout.width, layout.height);
    bool anyAlpha = false;
    bool maskShowsAll = true;
    for (int y = 0; y < layout.height; ++y) {
        const std::size_t memoryRow = static_cast<std::size_t>(layout.height - 1 - y);
        ReadDibRow(layout, bytes + colorsAt + memoryRow * layout.stride, image.Row(y));
        const BYTE* maskRow = bytes + maskAt + memoryRow * maskStride;
        for (int x = 0; x < layout.width; ++x) {
            const bool through = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            maskShowsAll = maskShowsAll && !through;
            mask.Row(y)[x] = through ? 0xFFFFFFu : 0u;
            if (layout.bitCount == 32 &&
                bytes[colorsAt + memoryRow * layout.stride + static_cast<std::size_t>(x) * 4 + 3] != 0) {
                anyAlpha = true;
            }
        }
    }
    if (layout.bitCount == 32 && anyAlpha && maskShowsAll) {
        // Drawn without blending, a pixel shows where it is at least half opaque.
        for (int y = 0; y < layout.height; ++y) {
            const std::size_t memoryRow = static_cast<std::size_t>(layout.height - 1 - y);
            for (int x = 0; x < layout.width; ++x) {
                if (bytes[colorsAt + memoryRow * layout.stride + static_cast<std::size_t>(x) * 4 + 3] < 0x80) {
                    mask.Row(y)[x] = 0xFFFFFFu;
                    image.Row(y)[x] = 0;
                }
            }
        }
    }
    return std::make_shared<IconPicture>(std::move(image), std::move(mask));
}

BOOL IconPicture::Draw(HDC hdc, int x, int y, int cx, int cy, UINT flags) const
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return FALSE;
    }
    const RECT target =
        ToSurface(*dc, RECT{x, y, Saturate(static_cast<long long>(x) + cx), Saturate(static_cast<long long>(y) + cy)});
    const RECT visible = Intersect(target, surface->Bounds());
    const long long left = SurfaceX(*dc, x);
    const long long top = SurfaceY(*dc, y);
    for (int sy = visible.top; sy < visible.bottom; ++sy) {
        // Stretched by taking the nearest pixel, as a stretch of a sixteen-colour picture keeps its colours.
        const int py = static_cast<int>((sy - top) * Height() / cy);
        Pixel* row = surface->Row(sy);
        for (int sx = visible.left; sx < visible.right; ++sx) {
            const int px = static_cast<int>((sx - left) * Width() / cx);
            Pixel pixel = row[sx];
            if (flags & DI_MASK) {
                pixel &= m_mask.At(px, py);
            }
            if (flags & DI_IMAGE) {
                pixel = (flags & DI_MASK) ? pixel ^ m_image.At(px, py) : m_image.At(px, py);
            }
            row[sx] = pixel;
        }
    }
    MarkDrawn(*dc, visible);
    return TRUE;
}

} // namespace thinwin
