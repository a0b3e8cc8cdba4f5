// ShapeInteriorTests: what fills a shape: pattern brushes laid from the brush origin as FillRect lays them, and the
// same pixels as the region of the same shape.
#include "SquareCanvasTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using thinwin::test::MemoryCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kSize = 64;

class ShapeInteriors : public thinwin::test::SquareCanvasTest<kSize> {
protected:
    std::vector<COLORREF> Drawn(const std::function<void()>& draw) const
    {
        Clear(RGB(255, 255, 255));
        draw();
        return Read();
    }
};

// Shape calls on a context, each drawing one figure with the selected pen and brush.
struct ShapeCall {
    const char* name;
    void (*draw)(HDC dc);
};

const POINT kTriangle[] = {{8, 6}, {58, 20}, {14, 56}};
const POINT kFrames[] = {{4, 4}, {30, 4}, {30, 30}, {4, 30}, {34, 34}, {60, 40}, {40, 60}};
const INT kFrameCounts[] = {4, 3};

const ShapeCall kShapeCalls[] = {
    {"Rectangle", [](HDC dc) { Rectangle(dc, 5, 7, 50, 41); }},
    {"Ellipse", [](HDC dc) { Ellipse(dc, 5, 7, 60, 51); }},
    {"RoundRect", [](HDC dc) { RoundRect(dc, 5, 7, 60, 51, 20, 14); }},
    {"Polygon", [](HDC dc) { Polygon(dc, kTriangle, 3); }},
    {"PolyPolygon", [](HDC dc) { PolyPolygon(dc, kFrames, kFrameCounts, 2); }},
    {"Pie", [](HDC dc) { Pie(dc, 4, 4, 60, 60, 60, 32, 4, 10); }},
    {"Chord", [](HDC dc) { Chord(dc, 4, 4, 60, 60, 60, 50, 4, 10); }},
};

// A shape's interior takes a pattern brush's tiles from the brush origin, pixel for pixel as FillRect lays the
// same brush, with or without a pen round it; a monochrome pattern in the text and background colours.
TEST_F(ShapeInteriors, PatternBrushesFillShapesAsFillRectDoes)
{
    MemoryCanvas colour(3, 2);
    colour.Paint({kRed, kGreen, kBlue, kYellow, kCyan, kMagenta});
    HBRUSH colourBrush = CreatePatternBrush(colour.Bitmap());
    const BYTE bits[] = {0xA5, 0, 0x3C, 0};
    HBITMAP mono = CreateBitmap(8, 2, 1, 1, bits);
    HBRUSH monoBrush = CreatePatternBrush(mono);
    ASSERT_NE(colourBrush, nullptr);
    ASSERT_NE(monoBrush, nullptr);
    SetTextColor(dc, kBlue);
    SetBkColor(dc, kYellow);
    SetBrushOrgEx(dc, 1, 2, nullptr);
    const RECT all{0, 0, kSize, kSize};
    for (HBRUSH brush : {colourBrush, monoBrush}) {
        const std::vector<COLORREF> tiles = Drawn([&] { FillRect(dc, &all, brush); });
        for (const ShapeCall& call : kShapeCalls) {
            for (int penStock : {NULL_PEN, BLACK_PEN}) {
                SelectObject(dc, GetStockObject(penStock));
                SelectObject(dc, brush);
                const std::vector<COLORREF> shape = Drawn([&] { call.draw(dc); });
                int inside = 0;
                int wrong = 0;
                for (std::size_t i = 0; i < shape.size(); ++i) {
                    if (shape[i] == kWhite || (penStock == BLACK_PEN && shape[i] == kBlack)) {
                        continue;
                    }
                    ++inside;
                    wrong += shape[i] != tiles[i] ? 1 : 0;
                }
                EXPECT_GT(inside, 200) << call.name;
                EXPECT_EQ(wrong, 0) << call.name << (penStock == NULL_PEN ? " without a pen" : " with a pen");
            }
        }
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(colourBrush);
    DeleteObject(monoBrush);
    DeleteObject(mono);
}

// A region holds the inside of its shape, its outline's right and bottom edges out; the shape calls cover the same
// pixels: an elliptic or rounded region those of Ellipse or RoundRect with a pen round it (without one those
// figures are a pixel smaller each way), a polygon region those Polygon fills without a pen.
TEST_F(ShapeInteriors, RegionsHoldThePixelsTheirShapesCover)
{
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    SelectObject(dc, black);
    auto region = [&](HRGN rgn) {
        std::vector<COLORREF> pixels = Drawn([&] { FillRgn(dc, rgn, black); });
        DeleteObject(rgn);
        return pixels;
    };
    const RECT boxes[] = {{2, 3, 20, 15}, {0, 0, 10, 10}, {5, 5, 6, 9}, {1, 1, 60, 8}, {7, 4, 40, 61}, {3, 3, 4, 4}};
    for (const RECT& r : boxes) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        EXPECT_EQ(Drawn([&] { Ellipse(dc, r.left, r.top, r.right, r.bottom); }),
                  region(CreateEllipticRgn(r.left, r.top, r.right, r.bottom)))
            << "ellipse {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
        EXPECT_EQ(Drawn([&] { RoundRect(dc, r.left, r.top, r.right, r.bottom, 9, 6); }),
                  region(CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, 9, 6)))
            << "rounded {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
        SelectObject(dc, GetStockObject(NULL_PEN));
        EXPECT_EQ(Drawn([&] { Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1); }),
                  region(CreateEllipticRgn(r.left, r.top, r.right, r.bottom)))
            << "ellipse without a pen {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
    }

    struct PolygonCase {
        const char* name;
        std::vector<POINT> points;
        int mode;
    };
    const PolygonCase polygons[] = {
        {"square", {{4, 4}, {30, 4}, {30, 30}, {4, 30}}, ALTERNATE},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, ALTERNATE},
        {"slanted", {{8, 6}, {58, 20}, {14, 56}}, WINDING},
        {"star alternate", {{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}}, ALTERNATE},
        {"star winding", {{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}}, WINDING},
        {"concave", {{4, 4}, {60, 4}, {32, 30}, {60, 60}, {4, 60}, {20, 32}}, ALTERNATE},
        {"sliver", {{3, 3}, {61, 9}, {3, 5}}, ALTERNATE},
    };
    SelectObject(dc, GetStockObject(NULL_PEN));
    for (const PolygonCase& c : polygons) {
        const int count = static_cast<int>(c.points.size());
        SetPolyFillMode(dc, c.mode);
        EXPECT_EQ(Drawn([&] { Polygon(dc, c.points.data(), count); }),
                  region(CreatePolygonRgn(c.points.data(), count, c.mode)))
            << c.name;
    }
    SetPolyFillMode(dc, ALTERNATE);
}

} // namespace
