// UpdateRegionBench: a window's repaint through a ragged update region against a rectangular one of the same box.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

namespace {

constexpr int kClientWidth = 360;
constexpr int kClientHeight = 310;
// What the window's paint draws over its background: bands across the client area and a line of text on each.
constexpr int kBands = 16;

int g_paints = 0;

LRESULT CALLBACK BandsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(hwnd, &paint);
        HBRUSH bands[] = {static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)),
                          static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))};
        SetBkMode(hdc, TRANSPARENT);
        for (int i = 0; i < kBands; ++i) {
            const RECT band{0, i * kClientHeight / kBands, kClientWidth, (i + 1) * kClientHeight / kBands};
            FillRect(hdc, &band, bands[i % 2]);
            TextOutA(hdc, 4, band.top, "The quick brown fox", 19);
        }
        EndPaint(hwnd, &paint);
        ++g_paints;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The shapes of update region compared, each within the whole client area's box.
enum class Shape : int {
    Rectangle, // the client area itself
    Ellipse,   // the ellipse the client area bounds: one band a row
    Scattered, // small squares on a chequered grid, their union's box the client area
};

constexpr int kSquare = 10;

// The update region of each shape, made once: the timed loop invalidates it whole, so what it measures is the
// repaint rather than the building of the region.
HRGN MakeArea(Shape shape)
{
    switch (shape) {
    case Shape::Rectangle: return CreateRectRgn(0, 0, kClientWidth, kClientHeight);
    case Shape::Ellipse: return CreateEllipticRgn(0, 0, kClientWidth, kClientHeight);
    case Shape::Scattered: break;
    }
    // The far corner too, so that the region's box is the whole client area whichever squares the grid holds.
    HRGN area = CreateRectRgn(kClientWidth - 1, kClientHeight - 1, kClientWidth, kClientHeight);
    for (int y = 0; y < kClientHeight; y += kSquare) {
        for (int x = (y / kSquare) % 2 * kSquare; x < kClientWidth; x += 2 * kSquare) {
            HRGN square = CreateRectRgn(x, y, x + kSquare, y + kSquare);
            CombineRgn(area, area, square, RGN_OR);
            DeleteObject(square);
        }
    }
    return area;
}

// range(0) is the Shape. Pixels processed are those the update region holds, so the figures compare the cost per
// pixel actually painted.
void RepaintThroughUpdateRegion(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    thinwin::BenchWindow window("ThinwinBenchUpdateRegion", BandsProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                kClientWidth, kClientHeight, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    HRGN area = MakeArea(shape);
    // The pixels the region holds, and its kind, read from the window itself.
    InvalidateRgn(window.Handle(), area, TRUE);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetUpdateRgn(window.Handle(), update, FALSE);
    RECT box{};
    GetRgnBox(update, &box);
    long long pixels = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            pixels += PtInRegion(update, x, y) ? 1 : 0;
        }
    }
    DeleteObject(update);
    ValidateRect(window.Handle(), nullptr);
    if (box.right - box.left != kClientWidth || box.bottom - box.top != kClientHeight ||
        (shape != Shape::Rectangle && kind != COMPLEXREGION)) {
        state.SkipWithError("the update region is not the shape asked for within the client area");
        DeleteObject(area);
        return;
    }

    g_paints = 0;
    for ([[maybe_unused]] auto _ : state) {
        InvalidateRgn(window.Handle(), area, TRUE);
        UpdateWindow(window.Handle());
    }
    DeleteObject(area);
    if (g_paints != state.iterations()) {
        state.SkipWithError("UpdateWindow did not paint once per invalidation");
    }
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(RepaintThroughUpdateRegion)
    ->ArgName("shape")
    ->Arg(static_cast<int>(Shape::Rectangle))
    ->Arg(static_cast<int>(Shape::Ellipse))
    ->Arg(static_cast<int>(Shape::Scattered))
    ->Unit(benchmark::kMicrosecond);

} // namespace
