// SurfaceBench: solid fills and copies of surface rectangles, each beside memset or memcpy of the same bytes.
#include "core/Surface.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using thinwin::Pixel;
using thinwin::Surface;

// A rectangle the size of the demo's client area, and one of a full HD screen.
constexpr int kSizes[][2] = {{360, 310}, {1920, 1080}};

void SetSize(benchmark::State& state, int& width, int& height)
{
    width = kSizes[state.range(0)][0];
    height = kSizes[state.range(0)][1];
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}

void SurfaceFill(benchmark::State& state)
{
    int width = 0;
    int height = 0;
    SetSize(state, width, height);
    Surface surface(width, height);
    const RECT all{0, 0, width, height};
    Pixel pixel = 0x00C0C0C0;
    for ([[maybe_unused]] auto _ : state) {
        surface.Fill(all, all, pixel);
        pixel ^= 0x00010101; // a different colour each time, so no fill can be skipped as already done
        benchmark::DoNotOptimize(surface.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * height * static_cast<long long>(sizeof(Pixel)));
}
BENCHMARK(SurfaceFill)->DenseRange(0, 1);

// The floor for a fill: memset writes the same bytes, though it can only repeat one byte.
void MemsetSameBytes(benchmark::State& state)
{
    int width = 0;
    int height = 0;
    SetSize(state, width, height);
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    int byte = 0xC0;
    for ([[maybe_unused]] auto _ : state) {
        std::memset(pixels.data(), byte, pixels.size() * sizeof(Pixel));
        byte ^= 1;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * height * static_cast<long long>(sizeof(Pixel)));
}
BENCHMARK(MemsetSameBytes)->DenseRange(0, 1);

void SurfaceCopy(benchmark::State& state)
{
    int width = 0;
    int height = 0;
    SetSize(state, width, height);
    const Surface source(width, height, 0x00808080);
    Surface target(width, height);
    const RECT all{0, 0, width, height};
    for ([[maybe_unused]] auto _ : state) {
        target.Copy(source, all, 0, 0);
        benchmark::DoNotOptimize(target.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * height * static_cast<long long>(sizeof(Pixel)));
}
BENCHMARK(SurfaceCopy)->DenseRange(0, 1);

void MemcpySameBytes(benchmark::State& state)
{
    int width = 0;
    int height = 0;
    SetSize(state, width, height);
    const std::vector<Pixel> source(static_cast<std::size_t>(width) * height, 0x00808080);
    std::vector<Pixel> target(source.size());
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * width * height * static_cast<long long>(sizeof(Pixel)));
}
BENCHMARK(MemcpySameBytes)->DenseRange(0, 1);

} // namespace
