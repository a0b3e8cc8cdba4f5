// ClipboardProbe: a plain Win32 program for the display tests that copies text to the clipboard ("copy") and says
// when it loses it, reads the clipboard's text ("paste") and says what it found, character by character, or says only
// how long the text is ("measure").
#include "ProbeProgram.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

using display::ProbeProgram;

namespace {

// Sent to itself once the window is there, so the work runs from the message loop.
constexpr UINT kStart = WM_APP + 1;

// Accented letters and a euro sign the ANSI code page has, two characters it lacks, and two lines.
const WCHAR kCopied[] = L"Gr\u00FC\u00DFe, \u20AC5 \u65E5\u672C\r\nline two";

bool g_paste = false;
bool g_measure = false;

void Copy(HWND hwnd)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(kCopied));
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        ProbeProgram::Say("no memory");
        return;
    }
    std::memcpy(bytes, kCopied, sizeof(kCopied));
    GlobalUnlock(block);
    if (!OpenClipboard(hwnd) || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block)) {
        ProbeProgram::Say("copy failed %lu", static_cast<unsigned long>(GetLastError()));
        return;
    }
    CloseClipboard();
    ProbeProgram::Say("copied");
}

// The text of a clipboard format as character codes in hex, or "none".
template <typename Char>
std::string CodesOf(UINT format)
{
    const HANDLE data = GetClipboardData(format);
    const auto* text = data ? static_cast<const Char*>(GlobalLock(data)) : nullptr;
    if (!text) {
        return "none";
    }
    std::string codes;
    for (const Char* c = text; *c; ++c) {
        char code[16];
        std::snprintf(code, sizeof(code), codes.empty() ? "%X" : " %X",
                      static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(*c)));
        codes += code;
    }
    GlobalUnlock(data);
    return codes;
}

void Measure(HWND hwnd)
{
    if (!OpenClipboard(hwnd)) {
        ProbeProgram::Say("open failed %lu", static_cast<unsigned long>(GetLastError()));
        return;
    }
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const WCHAR*>(GlobalLock(data)) : nullptr;
    if (text) {
        ProbeProgram::Say("length %d", lstrlenW(text));
        GlobalUnlock(data);
    } else {
        ProbeProgram::Say("none");
    }
    CloseClipboard();
}

void Paste(HWND hwnd)
{
    ProbeProgram::Say("available %d %d", IsClipboardFormatAvailable(CF_UNICODETEXT) ? 1 : 0,
                      IsClipboardFormatAvailable(CF_TEXT) ? 1 : 0);
    if (!OpenClipboard(hwnd)) {
        ProbeProgram::Say("open failed %lu", static_cast<unsigned long>(GetLastError()));
        return;
    }
    ProbeProgram::Say("unicode %s", CodesOf<WCHAR>(CF_UNICODETEXT).c_str());
    ProbeProgram::Say("ansi %s", CodesOf<char>(CF_TEXT).c_str());
    CloseClipboard();
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case kStart:
        if (g_paste || g_measure) {
            if (g_paste) {
                Paste(hwnd);
            } else {
                Measure(hwnd);
            }
            DestroyWindow(hwnd);
        } else {
            Copy(hwnd);
        }
        return 0;
    case WM_DESTROYCLIPBOARD:
        // Another program took the clipboard: the probe's work is done.
        ProbeProgram::Say("lost");
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
    default: return ProbeProgram::Default(hwnd, msg, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv)
{
    g_paste = argc > 1 && std::strcmp(argv[1], "paste") == 0;
    g_measure = argc > 1 && std::strcmp(argv[1], "measure") == 0;
    const ProbeProgram probe("ClipboardProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    HWND window = probe.Open("ClipboardProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 240, 160);
    if (!window) {
        return ProbeProgram::kNoWindow;
    }
    PostMessageA(window, kStart, 0, 0);
    return ProbeProgram::Run();
}
