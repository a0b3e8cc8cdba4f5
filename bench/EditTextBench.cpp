// EditTextBench: the edit control's text model on a text of a mebibyte: loading it, typing at its end and in its
// middle with the line tables and the wrapping kept up, and finding the line of a character.
#include "controls/EditText.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

using thinwin::EditText;

constexpr std::size_t kTextLength = 1 << 20;
// A fixed-pitch font of 7 pixels a character, wrapped in a control 400 pixels wide: about 57 characters a line.
constexpr int kCharWidth = 7;
constexpr int kWrapWidth = 400;

int FixedPitch(const WCHAR*, int count)
{
    return count * kCharWidth;
}

// Words of two to nine letters, and a line end after every 12 words: lines of 40 to 80 characters, some of which
// wrap.
std::wstring MebibyteOfText()
{
    std::wstring text;
    text.reserve(kTextLength);
    unsigned seed = 12345;
    int words = 0;
    while (text.size() < kTextLength) {
        seed = seed * 1103515245u + 12345u;
        text.append(2 + (seed >> 16) % 8, static_cast<wchar_t>(L'a' + (seed >> 8) % 26));
        text += ++words % 12 == 0 ? L"\r\n" : L" ";
    }
    text.resize(kTextLength);
    return text;
}

const std::wstring& Text()
{
    static const std::wstring kMebibyte = MebibyteOfText();
    return kMebibyte;
}

void Load(EditText& model, bool wrap)
{
    if (wrap) {
        model.SetWrap(kWrapWidth, FixedPitch);
    }
    model.SetText(Text());
    model.SetLimit(0);
}

void EditLoadMebibyte(benchmark::State& state)
{
    const bool wrap = state.range(0) != 0;
    state.SetLabel(wrap ? "wrapped" : "not wrapped");
    for ([[maybe_unused]] auto _ : state) {
        EditText model(true);
        Load(model, wrap);
        benchmark::DoNotOptimize(model.LineCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(kTextLength * sizeof(WCHAR)));
}
BENCHMARK(EditLoadMebibyte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Words typed one character at a time, a space after each, so lines fill and wrap as the typing goes on.
void TypeAt(benchmark::State& state, std::size_t position)
{
    EditText model(true);
    Load(model, true);
    model.SetSelection(static_cast<long long>(position), static_cast<long long>(position));
    const std::wstring word = L"typed ";
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        model.Type(word[next]);
        next = (next + 1) % word.size();
        benchmark::DoNotOptimize(model.LineCount());
    }
}

void EditTypeAtEnd(benchmark::State& state)
{
    TypeAt(state, kTextLength);
}
BENCHMARK(EditTypeAtEnd);

void EditTypeInMiddle(benchmark::State& state)
{
    TypeAt(state, kTextLength / 2);
}
BENCHMARK(EditTypeInMiddle);

// The first keystroke after the caret moved across half the text, the gap moving with it.
void EditTypeAfterJumping(benchmark::State& state)
{
    EditText model(true);
    Load(model, true);
    bool nearEnd = false;
    for ([[maybe_unused]] auto _ : state) {
        const auto at = static_cast<long long>(nearEnd ? model.Length() - 10 : 10);
        model.SetSelection(at, at);
        model.Type(L'x');
        nearEnd = !nearEnd;
    }
}
BENCHMARK(EditTypeAfterJumping)->Unit(benchmark::kMicrosecond);

void EditLineFromChar(benchmark::State& state)
{
    EditText model(true);
    Load(model, true);
    unsigned seed = 1;
    for ([[maybe_unused]] auto _ : state) {
        seed = seed * 1103515245u + 12345u;
        benchmark::DoNotOptimize(model.LineFromChar(static_cast<long long>(seed % kTextLength)));
    }
}
BENCHMARK(EditLineFromChar);

} // namespace
