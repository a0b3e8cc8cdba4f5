// FigureTableTests: the pixels of every figure kind over a table of boxes, pens, brushes and raster operations,
// held to checksums taken from the pixel-by-pixel painter so a faster painter cannot move one of them.
#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using thinwin::test::MemoryCanvas;

constexpr int kSize = 72;

enum class Figure { Ellipse, RoundRect, Pie, Chord, Arc };

struct PenCase {
    const char* name;
    int style;
    int width;
    bool opaque; // a styled pen's gaps painted with the background colour
};

constexpr PenCase kPens[] = {
    {"thin", PS_SOLID, 1, false},         {"dashed", PS_DASH, 1, true},  {"dotted", PS_DOT, 1, false},
    {"wide5", PS_SOLID, 5, false},        {"wide4", PS_SOLID, 4, false}, {"frame5", PS_INSIDEFRAME, 5, false},
    {"frame6", PS_INSIDEFRAME, 6, false}, {"null", PS_NULL, 1, false},
};

// Tiny, thin, odd and even boxes, one reversed and some running off the canvas.
constexpr RECT kBoxes[] = {
    {10, 10, 11, 11}, {10, 10, 12, 12}, {10, 10, 13, 12}, {4, 6, 5, 40},  {4, 6, 40, 7},
    {4, 6, 6, 40},    {5, 7, 22, 18},   {3, 3, 44, 34},   {2, 5, 61, 66}, {30, 30, 9, 12},
    {-9, -7, 30, 25}, {40, 50, 90, 95}, {8, 9, 16, 60},
};

std::uint64_t Mix(std::uint64_t hash, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ULL;
    }
    return hash;
}

class FigureTable : public thinwin::test::HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        m_canvas = std::make_unique<MemoryCanvas>(kSize, kSize);
        dc = m_canvas->Dc();
        m_pattern = std::make_unique<MemoryCanvas>(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                SetPixel(m_pattern->Dc(), x, y, RGB(x * 30, y * 30, (x + y) % 3 == 0 ? 255 : 0));
            }
        }
    }

    void TearDown() override
    {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        m_canvas.reset();
        m_pattern.reset();
        HeadlessWindowTest::TearDown();
    }

    static void Draw(HDC target, Figure figure, const RECT& box)
    {
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        switch (figure) {
        case Figure::Ellipse: Ellipse(target, box.left, box.top, box.right, box.bottom); return;
        case Figure::RoundRect:
            RoundRect(target, box.left, box.top, box.right, box.bottom, width / 2 + 1, height / 3);
            return;
        case Figure::Pie:
            Pie(target, box.left, box.top, box.right, box.bottom, box.right, box.top + height / 3, box.left,
                box.bottom);
            return;
        case Figure::Chord:
            Chord(target, box.left, box.top, box.right, box.bottom, box.left + width / 4, box.top, box.right,
                  box.bottom - height / 4);
            return;
        case Figure::Arc:
            Arc(target, box.left, box.top, box.right, box.bottom, box.left, box.top, box.right, box.top + 1);
            return;
        }
    }

    // The checksum of every box drawn with one pen under each brush and raster operation, both arc directions.
    std::uint64_t Checksum(Figure figure, const PenCase& penCase)
    {
        HBRUSH solid = CreateSolidBrush(RGB(20, 200, 90));
        HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 30, 30));
        HBRUSH pattern = CreatePatternBrush(m_pattern->Bitmap());
        const HBRUSH brushes[] = {solid, hatch, pattern, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))};
        const int rops[] = {R2_COPYPEN, R2_XORPEN, R2_NOT};
        HPEN pen = CreatePen(penCase.style, penCase.width, RGB(10, 20, 230));
        SelectObject(dc, pen);
        SetBkColor(dc, RGB(250, 240, 0));
        SetBkMode(dc, penCase.opaque ? OPAQUE : TRANSPARENT);
        std::uint64_t hash = 14695981039346656037ULL;
        for (const HBRUSH brush : brushes) {
            SelectObject(dc, brush);
            for (const int rop : rops) {
                for (const int direction : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
                    SetROP2(dc, rop);
                    SetArcDirection(dc, direction);
                    for (const RECT& box : kBoxes) {
                        const RECT all{0, 0, kSize, kSize};
                        SetROP2(dc, R2_COPYPEN);
                        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
                        SetROP2(dc, rop);
                        Draw(dc, figure, box);
                        for (const COLORREF pixel : m_canvas->Read()) {
                            hash = Mix(hash, pixel);
                        }
                    }
                }
            }
        }
        SetROP2(dc, R2_COPYPEN);
        SetArcDirection(dc, AD_COUNTERCLOCKWISE);
        SetBkMode(dc, OPAQUE);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(solid);
        DeleteObject(hatch);
        DeleteObject(pattern);
        return hash;
    }

    HDC dc = nullptr;

private:
    std::unique_ptr<MemoryCanvas> m_canvas;
    std::unique_ptr<MemoryCanvas> m_pattern;
};

struct Expected {
    Figure figure;
    std::uint64_t sums[std::size(kPens)];
};

// Taken from the painter that classifies every pixel of a figure's box on its own.
constexpr Expected kExpected[] = {
    {Figure::Ellipse,
     {0xce31359aaa98f04dULL, 0xf9ca206a41a29efdULL, 0x424a7b75efa24fbdULL, 0xe9c600ddca29dd2dULL, 0x310c34ef6a7755c5ULL,
      0x309f491f47e38c5dULL, 0x54a75c12e9319b75ULL, 0xc30f3b12d99c0c4dULL}},
    {Figure::RoundRect,
     {0x7b8c901edb1e8905ULL, 0x6afc7f5274f15715ULL, 0x93cb7a5c6b778295ULL, 0x64ad5b2cf9cff91dULL, 0x630fe3136e483f55ULL,
      0x41ae9dbb404971a5ULL, 0x448a7281113017e5ULL, 0xa49e4bd282f3d37dULL}},
    {Figure::Pie,
     {0xe7626d26bc14f43cULL, 0x917a11e28ced3f9dULL, 0x68130904d1b09f7cULL, 0x11c3c15c59ca860dULL, 0x14616d4f4f4c341cULL,
      0xec23f8a939fc32f0ULL, 0x8f74b12b1330cd15ULL, 0xa3fdcfb8f8e3c994ULL}},
    {Figure::Chord,
     {0x5feabab0cb7a01e4ULL, 0x5a6d1c9000c55ea5ULL, 0x0bbe3f1959547014ULL, 0x6991deae4fb59005ULL, 0xc50747f760977cf5ULL,
      0xbd6c3387c5dd7d9dULL, 0xaef91f7b8adebb8dULL, 0xde6d3be9407f8fd0ULL}},
    {Figure::Arc,
     {0x0824a44963f760e5ULL, 0xe95bd2b8bd6ff9e5ULL, 0xe146c33a6bd6f3e5ULL, 0x7cb24865ec2bf965ULL, 0x87fd5ef0af619465ULL,
      0xa07d445954fc18e5ULL, 0x5acff30e2aa7b365ULL, 0x954f86b9a88c8325ULL}},
};

TEST_F(FigureTable, EveryFigureKeepsItsPixels)
{
    for (const Expected& expected : kExpected) {
        for (std::size_t i = 0; i < std::size(kPens); ++i) {
            const std::uint64_t sum = Checksum(expected.figure, kPens[i]);
            EXPECT_EQ(sum, expected.sums[i])
                << "figure " << static_cast<int>(expected.figure) << ", pen " << kPens[i].name;
        }
    }
}

} // namespace
