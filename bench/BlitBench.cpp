// BlitBench: SRCCOPY between 32-bit bitmaps and PatBlt of a solid brush, beside memcpy and fill of the same bytes.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::int64_t kBytes = std::int64_t{kWidth} * kHeight * 4;

// A memory context holding a screen-compatible bitmap of the benchmark's size.
class Canvas {
public:
    Canvas()
    {
        HDC screen = GetDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
        ReleaseDC(nullptr, screen);
        m_dc = CreateCompatibleDC(nullptr);
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};

void BitBltSrcCopy(benchmark::State& state)
{
    Canvas from;
    Canvas to;
    for ([[maybe_unused]] auto _ : state) {
        BitBlt(to.Dc(), 0, 0, kWidth, kHeight, from.Dc(), 0, 0, SRCCOPY);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BitBltSrcCopy);

// Rows that are not whole: the copy goes row by row.
void BitBltSrcCopyInset(benchmark::State& state)
{
    Canvas from;
    Canvas to;
    for ([[maybe_unused]] auto _ : state) {
        BitBlt(to.Dc(), 1, 0, kWidth - 2, kHeight, from.Dc(), 1, 0, SRCCOPY);
    }
    state.SetBytesProcessed(state.iterations() * (kWidth - 2) * kHeight * 4);
}
BENCHMARK(BitBltSrcCopyInset);

void MemcpySameBytes(benchmark::State& state)
{
    std::vector<std::uint32_t> from(static_cast<std::size_t>(kWidth) * kHeight, 1);
    std::vector<std::uint32_t> to(from.size());
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(to.data(), from.data(), static_cast<std::size_t>(kBytes));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(MemcpySameBytes);

void PatBltSolid(benchmark::State& state)
{
    Canvas to;
    HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
    HGDIOBJ old = SelectObject(to.Dc(), brush);
    for ([[maybe_unused]] auto _ : state) {
        PatBlt(to.Dc(), 0, 0, kWidth, kHeight, PATCOPY);
    }
    SelectObject(to.Dc(), old);
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(PatBltSolid);

void FillSameBytes(benchmark::State& state)
{
    std::vector<std::uint32_t> to(static_cast<std::size_t>(kWidth) * kHeight);
    for ([[maybe_unused]] auto _ : state) {
        std::fill(to.begin(), to.end(), 0x000C2238u);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(FillSameBytes);

// The general path, for scale: an operation of all three inputs, pixel by pixel.
void BitBltTernary(benchmark::State& state)
{
    Canvas from;
    Canvas to;
    for ([[maybe_unused]] auto _ : state) {
        BitBlt(to.Dc(), 0, 0, kWidth, kHeight, from.Dc(), 0, 0, MERGECOPY);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BitBltTernary);

} // namespace
