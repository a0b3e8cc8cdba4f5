// MemoryCanvas: a memory context holding a bitmap of its own, for the bitmap tests to draw on and read back.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace thinwin::test {

class MemoryCanvas {
public:
    // A canvas on a new 32-bit colour bitmap, or on the bitmap given, which it then owns.
    MemoryCanvas(int width, int height);
    explicit MemoryCanvas(HBITMAP bitmap);
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC Dc() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }

    // Sets the pixels row by row from the top, and reads them back the same way.
    void Paint(std::initializer_list<COLORREF> pixels) const;
    std::vector<COLORREF> Read() const;

private:
    int m_width = 0;
    int m_height = 0;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

} // namespace thinwin::test
