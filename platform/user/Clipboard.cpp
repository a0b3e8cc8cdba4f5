// Clipboard: opening and owning, the formats placed and synthesized, delayed rendering, and the desktop's clipboard.
#include "user/Clipboard.h"

#include "backend/Backend.h"
#include "kernel/GlobalMemory.h"
#include "user/ClipboardText.h"
#include "user/Window.h"

#include <algorithm>

namespace thinwin {
namespace {

// The text format the other one is synthesized from.
UINT OtherTextFormat(UINT format)
{
    return format == CF_TEXT ? CF_UNICODETEXT : CF_TEXT;
}

HWND Live(HWND window)
{
    return window && PeekWindowRecord(window) ? window : nullptr;
}

} // namespace

Clipboard& Clipboard::Instance()
{
    static Clipboard clipboard;
    return clipboard;
}

BOOL Clipboard::Open(HWND window)
{
    if (m_open && m_opener != window) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    m_open = true;
    m_opener = window;
    return TRUE;
}

BOOL Clipboard::Close()
{
    if (!m_open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    m_open = false;
    m_opener = nullptr;
    m_desktopText.reset();
    if (m_desktopHolds) {
        // What was made of the desktop's text is good only while the clipboard is open; the desktop's text may
        // change at any time after.
        FreeEntries(true);
    }
    if (m_emptied) {
        m_emptied = false;
        CurrentBackend().OfferClipboard();
    }
    return TRUE;
}

BOOL Clipboard::Empty()
{
    if (!m_open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    DestroyContents();
    m_owner = m_opener;
    m_desktopHolds = false;
    m_desktopText.reset();
    m_emptied = true;
    return TRUE;
}

HANDLE Clipboard::SetData(UINT format, HANDLE data)
{
    // The owner renders a format in WM_RENDERFORMAT without opening the clipboard.
    const bool rendering = m_rendering != 0;
    if (!rendering && (!m_open || !m_owner || m_owner != m_opener)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (format == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (data && !GlobalMemory::Instance().Find(data)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!data && rendering) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (IsTextFormat(format)) {
        // What was synthesized came from the text this replaces.
        FreeEntries(true);
    }
    if (Entry* entry = Find(format)) {
        if (entry->data && entry->data != data) {
            GlobalFree(entry->data);
        }
        entry->data = data;
        entry->synthesized = false;
    } else {
        m_entries.push_back(Entry{format, data, false});
    }
    if (!rendering) {
        ++m_sequence;
    }
    return data;
}

HANDLE Clipboard::GetData(UINT format)
{
    if (!m_open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    return DataOf(format);
}

bool Clipboard::IsAvailable(UINT format)
{
    if (format == 0) {
        return false;
    }
    const std::vector<UINT> formats = Formats();
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

int Clipboard::CountFormats()
{
    return static_cast<int>(Formats().size());
}

UINT Clipboard::EnumFormats(UINT after)
{
    if (!m_open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    const std::vector<UINT> formats = Formats();
    auto next = formats.begin();
    if (after != 0) {
        next = std::find(formats.begin(), formats.end(), after);
        if (next != formats.end()) {
            ++next;
        }
    }
    if (next == formats.end()) {
        // The end of the list, told apart from a failure.
        SetLastError(NO_ERROR);
        return 0;
    }
    return *next;
}

HWND Clipboard::Owner() const
{
    return Live(m_owner);
}

HWND Clipboard::OpenWindow() const
{
    return m_open ? m_opener : nullptr;
}

void Clipboard::BeforeWindowsGo(const std::vector<HWND>& windows)
{
    const HWND owner = Live(m_owner);
    if (!owner || std::find(windows.begin(), windows.end(), owner) == windows.end()) {
        return;
    }
    const auto delayed = [&] {
        return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.data; });
    };
    if (!delayed()) {
        return;
    }
    Send(owner, WM_RENDERALLFORMATS);
    // What the owner did not render is no longer on the clipboard: nobody is left to render it.
    std::erase_if(m_entries, [](const Entry& e) { return !e.data; });
}

void Clipboard::ForgetWindow(HWND window)
{
    if (m_owner == window) {
        m_owner = nullptr;
    }
    if (m_open && m_opener == window) {
        Close();
    }
}

std::optional<std::string> Clipboard::TextForDesktop()
{
    if (m_desktopHolds) {
        return std::nullopt;
    }
    const HANDLE data = DataOf(CF_UNICODETEXT);
    const std::optional<std::wstring> text = data ? ReadClipboardText(data, CF_UNICODETEXT) : std::nullopt;
    if (!text) {
        return std::nullopt;
    }
    return DesktopFromClipboardText(*text);
}

void Clipboard::TakenByDesktop()
{
    if (m_desktopHolds) {
        return;
    }
    DestroyContents();
    m_owner = nullptr;
    m_desktopHolds = true;
    m_desktopText.reset();
}

Clipboard::Entry* Clipboard::Find(UINT format)
{
    const auto at =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.format == format; });
    return at == m_entries.end() ? nullptr : &*at;
}

std::vector<UINT> Clipboard::Formats()
{
    std::vector<UINT> formats;
    for (const Entry& entry : m_entries) {
        if (!entry.synthesized) {
            formats.push_back(entry.format);
        }
    }
    if (m_desktopHolds && formats.empty() && DesktopText()) {
        formats = {CF_UNICODETEXT, CF_TEXT};
        return formats;
    }
    const std::size_t placed = formats.size();
    for (std::size_t i = 0; i < placed; ++i) {
        if (IsTextFormat(formats[i])) {
            const UINT other = OtherTextFormat(formats[i]);
            if (std::find(formats.begin(), formats.end(), other) == formats.end()) {
                formats.push_back(other);
            }
        }
    }
    return formats;
}

HANDLE Clipboard::DataOf(UINT format)
{
    if (Entry* entry = Find(format)) {
        return entry->data ? entry->data : Rendered(format);
    }
    if (!IsTextFormat(format)) {
        return nullptr;
    }
    std::optional<std::wstring> text;
    if (Find(OtherTextFormat(format))) {
        const HANDLE source = DataOf(OtherTextFormat(format));
        text = source ? ReadClipboardText(source, OtherTextFormat(format)) : std::nullopt;
    } else if (m_desktopHolds && m_entries.empty()) {
        text = DesktopText();
    }
    if (!text) {
        return nullptr;
    }
    // The rendering above may have changed the clipboard.
    if (Entry* entry = Find(format)) {
        return entry->data;
    }
    const HGLOBAL made = MakeClipboardText(*text, format);
    if (made) {
        m_entries.push_back(Entry{format, made, true});
    }
    return made;
}

HANDLE Clipboard::Rendered(UINT format)
{
    const HWND owner = Live(m_owner);
    if (!owner || m_rendering != 0) {
        return nullptr;
    }
    m_rendering = format;
    Send(owner, WM_RENDERFORMAT, format, 0);
    m_rendering = 0;
    const Entry* entry = Find(format);
    return entry ? entry->data : nullptr;
}

std::optional<std::wstring> Clipboard::DesktopText()
{
    if (m_open && m_desktopText) {
        return *m_desktopText;
    }
    std::optional<std::wstring> text;
    if (std::optional<std::string> utf8 = CurrentBackend().DesktopClipboardText()) {
        text = ClipboardTextFromDesktop(*utf8);
    }
    if (m_open) {
        m_desktopText = text;
    }
    return text;
}

void Clipboard::FreeEntries(bool onlySynthesized)
{
    std::erase_if(m_entries, [&](const Entry& e) {
        if (onlySynthesized && !e.synthesized) {
            return false;
        }
        GlobalFree(e.data);
        return true;
    });
}

void Clipboard::DestroyContents()
{
    // The owner hears of it while its data is still there, and the clipboard is still its own.
    if (const HWND owner = Live(m_owner)) {
        Send(owner, WM_DESTROYCLIPBOARD);
    }
    FreeEntries(false);
    ++m_sequence;
}

} // namespace thinwin
