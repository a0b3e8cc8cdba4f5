// EditWindowBench: a real multi-line EDIT window on the headless screen holding a mebibyte of text: loading it
// with WM_SETTEXT, typing a character at its end and in its middle with the repaint each causes, and the caret
// going a page down.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>

namespace {

constexpr std::size_t kTextLength = 1 << 20;
// An editor's window: the EDIT fills its client area, wraps its lines and shows its vertical scroll bar.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 320;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;

// Words of two to nine letters, and a line end after every 12 words: lines of 40 to 80 characters, many of which
// wrap at the window's width.
std::string MebibyteOfText()
{
    std::string text;
    text.reserve(kTextLength);
    unsigned seed = 12345;
    int words = 0;
    while (text.size() < kTextLength) {
        seed = seed * 1103515245u + 12345u;
        text.append(2 + (seed >> 16) % 8, static_cast<char>('a' + (seed >> 8) % 26));
        text += ++words % 12 == 0 ? "\r\n" : " ";
    }
    text.resize(kTextLength);
    return text;
}

const std::string& Text()
{
    static const std::string kMebibyte = MebibyteOfText();
    return kMebibyte;
}

// The top-level window and the EDIT in it, shown and painted once, empty and with no limit to what is typed.
class EditWindow {
public:
    EditWindow()
        : m_frame("ThinwinBenchEdit", DefWindowProcA, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), kClientWidth,
                  kClientHeight, true)
    {
        if (m_frame.Handle() == nullptr) {
            return;
        }
        m_edit = CreateWindowExA(0, "EDIT", "", kEditStyle, 0, 0, kClientWidth, kClientHeight, m_frame.Handle(),
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        if (m_edit != nullptr) {
            SendMessageA(m_edit, EM_SETLIMITTEXT, 0, 0);
            SetFocus(m_edit);
            UpdateWindow(m_edit);
        }
    }

    HWND Edit() const { return m_edit; }

    // The mebibyte loaded and painted, the caret at that character and in view.
    bool Load(std::size_t caret) const
    {
        if (SendMessageA(m_edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text().c_str())) != TRUE ||
            static_cast<std::size_t>(GetWindowTextLengthA(m_edit)) != kTextLength) {
            return false;
        }
        SendMessageA(m_edit, EM_SETSEL, caret, static_cast<LPARAM>(caret));
        SendMessageA(m_edit, EM_SCROLLCARET, 0, 0);
        UpdateWindow(m_edit);
        return true;
    }

private:
    thinwin::BenchWindow m_frame;
    HWND m_edit = nullptr;
};

void EditWindowLoadMebibyte(benchmark::State& state)
{
    const EditWindow window;
    if (window.Edit() == nullptr) {
        state.SkipWithError("the EDIT could not be created");
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        SendMessageA(window.Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text().c_str()));
        UpdateWindow(window.Edit());
    }
    if (static_cast<std::size_t>(GetWindowTextLengthA(window.Edit())) != kTextLength) {
        state.SkipWithError("the EDIT did not take the whole text");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(kTextLength));
}
BENCHMARK(EditWindowLoadMebibyte)->Unit(benchmark::kMillisecond);

// Words typed one character at a time, a space after each, each followed by the repaint it asked for.
void EditWindowType(benchmark::State& state)
{
    const bool middle = state.range(0) != 0;
    state.SetLabel(middle ? "in the middle" : "at the end");
    const EditWindow window;
    if (window.Edit() == nullptr || !window.Load(middle ? kTextLength / 2 : kTextLength)) {
        state.SkipWithError("the EDIT could not be made or loaded");
        return;
    }
    const std::string word = "typed ";
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        SendMessageA(window.Edit(), WM_CHAR, static_cast<unsigned char>(word[next]), 1);
        UpdateWindow(window.Edit());
        next = (next + 1) % word.size();
    }
    if (static_cast<long long>(GetWindowTextLengthA(window.Edit())) !=
        static_cast<long long>(kTextLength) + state.iterations()) {
        state.SkipWithError("not every character was typed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EditWindowType)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Page Down from the middle of the text, each press and the repaint of the page it scrolled to; back to the middle,
// untimed, once the caret stops on the last page.
void EditWindowPageDown(benchmark::State& state)
{
    const EditWindow window;
    if (window.Edit() == nullptr || !window.Load(kTextLength / 2)) {
        state.SkipWithError("the EDIT could not be made or loaded");
        return;
    }
    DWORD previous = kTextLength / 2;
    bool fromTheMiddle = true;
    for ([[maybe_unused]] auto _ : state) {
        SendMessageA(window.Edit(), WM_KEYDOWN, VK_NEXT, 1);
        SendMessageA(window.Edit(), WM_KEYUP, VK_NEXT, 0xC0000001);
        UpdateWindow(window.Edit());
        DWORD caret = 0;
        SendMessageA(window.Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
        if (caret != previous) {
            previous = caret;
            fromTheMiddle = false;
            continue;
        }
        if (fromTheMiddle) {
            state.SkipWithError("Page Down did not move the caret");
            break;
        }
        state.PauseTiming();
        window.Load(kTextLength / 2);
        previous = kTextLength / 2;
        fromTheMiddle = true;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EditWindowPageDown)->Unit(benchmark::kMicrosecond);

} // namespace
