// MemoryCanvas: a bitmap selected into a memory context for the life of a test.
#include "MemoryCanvas.h"

namespace thinwin::test {

namespace {

HBITMAP ScreenBitmap(int width, int height)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

MemoryCanvas::MemoryCanvas(int width, int height)
    : MemoryCanvas(ScreenBitmap(width, height))
{
}

MemoryCanvas::MemoryCanvas(HBITMAP bitmap)
    : m_bitmap(bitmap)
{
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    m_width = bm.bmWidth;
    m_height = bm.bmHeight;
    m_dc = CreateCompatibleDC(nullptr);
    m_previous = SelectObject(m_dc, bitmap);
}

MemoryCanvas::~MemoryCanvas()
{
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

void MemoryCanvas::Paint(std::initializer_list<COLORREF> pixels) const
{
    int i = 0;
    for (COLORREF c : pixels) {
        SetPixel(m_dc, i % m_width, i / m_width, c);
        ++i;
    }
}

std::vector<COLORREF> MemoryCanvas::Read() const
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            pixels.push_back(GetPixel(m_dc, x, y));
        }
    }
    return pixels;
}

} // namespace thinwin::test
