// Clipboard: the program's clipboard: who has it open, who owns it, the formats on it, and the desktop's beside it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace thinwin {

// One clipboard per process, as docs/stand-in.md describes. The calls check their arguments (window handles) before
// they reach it.
class Clipboard {
public:
    static Clipboard& Instance();

    BOOL Open(HWND window);
    BOOL Close();
    BOOL Empty();
    HANDLE SetData(UINT format, HANDLE data);
    HANDLE GetData(UINT format);
    bool IsAvailable(UINT format);
    int CountFormats();
    UINT EnumFormats(UINT after);
    HWND Owner() const;
    HWND OpenWindow() const;
    DWORD SequenceNumber() const { return m_sequence; }

    // Before windows are destroyed: an owner among them renders what it has delayed.
    void BeforeWindowsGo(const std::vector<HWND>& windows);
    // A destroyed window neither owns the clipboard nor holds it open any longer.
    void ForgetWindow(HWND window);

    // The desktop's side: the text other programs are given, and another program taking the clipboard.
    std::optional<std::string> TextForDesktop();
    void TakenByDesktop();

private:
    struct Entry {
        UINT format;
        HANDLE data; // null while the owner delays rendering it
        // Made by the clipboard, from another text format or from the desktop's text, rather than placed.
        bool synthesized;
    };

    Entry* Find(UINT format);
    // The formats in the order EnumClipboardFormats lists them: as placed, then those the text formats synthesize.
    std::vector<UINT> Formats();
    // The data for a format, rendering or synthesizing it as needed; null when it cannot be had.
    HANDLE DataOf(UINT format);
    HANDLE Rendered(UINT format);
    std::optional<std::wstring> DesktopText();
    void FreeEntries(bool onlySynthesized);
    void DestroyContents();

    bool m_open = false;
    HWND m_opener = nullptr;
    HWND m_owner = nullptr;
    std::vector<Entry> m_entries;
    DWORD m_sequence = 0;
    // Emptied since it was opened: closing offers the new contents to the desktop.
    bool m_emptied = false;
    // Another program's text is what the clipboard holds, until the program empties it.
    bool m_desktopHolds = true;
    // The desktop's text, asked for once while the clipboard is open.
    std::optional<std::optional<std::wstring>> m_desktopText;
    // The format the owner is rendering in WM_RENDERFORMAT, which may set it without opening the clipboard.
    UINT m_rendering = 0;
};

} // namespace thinwin
