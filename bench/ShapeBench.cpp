// ShapeBench: lines, ellipses, polygons and the curved figures' outlines drawn on a window's context, with thin,
// styled and wide pens.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;

// A window and a context on it, with a pen of range(0) pixels wide (of the style given) and a solid brush selected.
class ShapeScene {
public:
    explicit ShapeScene(benchmark::State& state, int penStyle = PS_SOLID)
        : m_window("ThinwinBenchShapes", DefWindowProcA, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), kClientWidth,
                   kClientHeight, true)
    {
        if (!m_window.Handle()) {
            state.SkipWithError("the window could not be created");
            return;
        }
        m_dc = GetDC(m_window.Handle());
        m_pen = CreatePen(penStyle, static_cast<int>(state.range(0)), RGB(0, 0, 128));
        m_brush = CreateSolidBrush(RGB(200, 220, 255));
        m_oldPen = SelectObject(m_dc, m_pen);
        m_oldBrush = SelectObject(m_dc, m_brush);
    }

    ~ShapeScene()
    {
        if (!m_dc) {
            return;
        }
        SelectObject(m_dc, m_oldPen);
        SelectObject(m_dc, m_oldBrush);
        DeleteObject(m_pen);
        DeleteObject(m_brush);
        ReleaseDC(m_window.Handle(), m_dc);
    }

    ShapeScene(const ShapeScene&) = delete;
    ShapeScene& operator=(const ShapeScene&) = delete;

    HDC Dc() const { return m_dc; }

private:
    thinwin::BenchWindow m_window;
    HDC m_dc = nullptr;
    HPEN m_pen = nullptr;
    HBRUSH m_brush = nullptr;
    HGDIOBJ m_oldPen = nullptr;
    HGDIOBJ m_oldBrush = nullptr;
};

// A fan of 64 lines from the centre to the edges of the client area.
void LineFan(benchmark::State& state)
{
    ShapeScene scene(state);
    if (!scene.Dc()) {
        return;
    }
    constexpr int kLines = 64;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            const double angle = 2 * std::numbers::pi * i / kLines;
            MoveToEx(scene.Dc(), kClientWidth / 2, kClientHeight / 2, nullptr);
            LineTo(scene.Dc(), kClientWidth / 2 + static_cast<int>(300 * std::cos(angle)),
                   kClientHeight / 2 + static_cast<int>(230 * std::sin(angle)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(LineFan)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Filled ellipses from 8 to 400 pixels across.
void FilledEllipse(benchmark::State& state)
{
    ShapeScene scene(state);
    if (!scene.Dc()) {
        return;
    }
    const int size = static_cast<int>(state.range(1));
    for ([[maybe_unused]] auto _ : state) {
        Ellipse(scene.Dc(), 10, 10, 10 + size, 10 + size * 3 / 4);
    }
    state.SetItemsProcessed(state.iterations() * size * size * 3 / 4);
}
BENCHMARK(FilledEllipse)->ArgsProduct({{1, 5}, {8, 64, 400}})->Unit(benchmark::kMicrosecond);

// A filled star polygon of range(1) points, crossing itself, in the winding mode.
void FilledStar(benchmark::State& state)
{
    ShapeScene scene(state);
    if (!scene.Dc()) {
        return;
    }
    const int points = static_cast<int>(state.range(1));
    std::vector<POINT> star;
    // Each point joins the one about half way round, so the outline crosses itself many times.
    const int step = (points - 1) / 2;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i * step / points;
        star.push_back(POINT{kClientWidth / 2 + static_cast<int>(220 * std::cos(angle)),
                             kClientHeight / 2 + static_cast<int>(220 * std::sin(angle))});
    }
    SetPolyFillMode(scene.Dc(), WINDING);
    for ([[maybe_unused]] auto _ : state) {
        Polygon(scene.Dc(), star.data(), points);
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(FilledStar)->ArgsProduct({{1, 5}, {5, 101}})->Unit(benchmark::kMicrosecond);

// The outline of a curved figure 400 by 300 pixels with no brush: range(1) picks Ellipse, RoundRect, Arc or Pie,
// range(0) the pen: 0 a dashed one-pixel pen whose gaps take the background colour, else a solid pen that wide.
void CurvedOutline(benchmark::State& state)
{
    ShapeScene scene(state, state.range(0) == 0 ? PS_DASH : PS_SOLID);
    if (!scene.Dc()) {
        return;
    }
    SelectObject(scene.Dc(), GetStockObject(NULL_BRUSH));
    SetBkMode(scene.Dc(), OPAQUE);
    constexpr int kLeft = 20;
    constexpr int kTop = 20;
    constexpr int kRight = kLeft + 400;
    constexpr int kBottom = kTop + 300;
    const HDC dc = scene.Dc();
    const auto figure = state.range(1);
    for ([[maybe_unused]] auto _ : state) {
        switch (figure) {
        case 0: Ellipse(dc, kLeft, kTop, kRight, kBottom); break;
        case 1: RoundRect(dc, kLeft, kTop, kRight, kBottom, 120, 90); break;
        case 2: Arc(dc, kLeft, kTop, kRight, kBottom, kRight, kBottom, kLeft, kBottom); break;
        default: Pie(dc, kLeft, kTop, kRight, kBottom, kRight, kBottom, kLeft, kBottom); break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CurvedOutline)->ArgsProduct({{0, 1, 5}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

} // namespace
