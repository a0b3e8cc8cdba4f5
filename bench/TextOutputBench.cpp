// TextOutputBench: the everyday text calls, a line by TextOutA, a line given its spacing by ExtTextOutA and a wrapped
// paragraph by DrawTextA, unmapped and under MM_LOMETRIC, per character drawn.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int kClientWidth = 360;
constexpr int kClientHeight = 310;
constexpr const char* kLine = "The quick brown fox jumps over the lazy dog";
constexpr const char* kParagraph = "The quick brown fox jumps over the lazy dog, and the dog, being lazy, lets it. "
                                   "Then the fox, pleased with itself, jumps back again, and the dog still sleeps.";

LRESULT CALLBACK OutputProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The calls compared, and whether the context maps 0.1 mm to the unit, y up, with a font of the same size.
enum class Call : int { TextOut, SpacedTextOut, WrappedDrawText };

// range(0) is the Call, range(1) 1 for MM_LOMETRIC.
void TextOutput(benchmark::State& state)
{
    const auto call = static_cast<Call>(state.range(0));
    const bool mapped = state.range(1) != 0;
    thinwin::BenchWindow window("ThinwinBenchTextOutput", OutputProc, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                kClientWidth, kClientHeight, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const HDC hdc = GetDC(window.Handle());
    // 16 pixels to the em either way: 42 tenths of a millimetre at 96 dots to the inch.
    HFONT font = CreateFontA(mapped ? -42 : -16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(hdc, font);
    if (mapped) {
        SetMapMode(hdc, MM_LOMETRIC);
        SetViewportOrgEx(hdc, 0, kClientHeight, nullptr);
    }
    SetBkMode(hdc, TRANSPARENT);
    const std::string line(kLine);
    const std::string paragraph(kParagraph);
    // A logical point near the top left corner, and the paragraph's box across the client area.
    POINT at{8, 8};
    RECT box{8, 40, kClientWidth - 8, kClientHeight - 8};
    DPtoLP(hdc, &at, 1);
    DPtoLP(hdc, reinterpret_cast<POINT*>(&box), 2);
    SIZE cell{};
    GetTextExtentPoint32A(hdc, "n", 1, &cell);
    const std::vector<INT> spacing(line.size(), cell.cx);

    for ([[maybe_unused]] auto _ : state) {
        switch (call) {
        case Call::TextOut:
            benchmark::DoNotOptimize(TextOutA(hdc, at.x, at.y, line.c_str(), static_cast<int>(line.size())));
            break;
        case Call::SpacedTextOut:
            benchmark::DoNotOptimize(
                ExtTextOutA(hdc, at.x, at.y, 0, nullptr, line.c_str(), static_cast<UINT>(line.size()), spacing.data()));
            break;
        case Call::WrappedDrawText: {
            RECT r = box;
            benchmark::DoNotOptimize(
                DrawTextA(hdc, paragraph.c_str(), static_cast<int>(paragraph.size()), &r, DT_WORDBREAK));
            break;
        }
        }
    }
    SelectObject(hdc, old);
    DeleteObject(font);
    ReleaseDC(window.Handle(), hdc);
    const std::size_t characters = call == Call::WrappedDrawText ? paragraph.size() : line.size();
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(characters));
}
BENCHMARK(TextOutput)
    ->ArgNames({"call", "lometric"})
    ->ArgsProduct({{static_cast<int>(Call::TextOut), static_cast<int>(Call::SpacedTextOut),
                    static_cast<int>(Call::WrappedDrawText)},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
