// ClipboardText: text in the clipboard's text formats, read from global memory, written to it, and as the desktop
// takes it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace thinwin {

bool IsTextFormat(UINT format);

// The text a block holds in that text format, up to its first null character or its end; nullopt for a block that
// is not there or has no bytes.
std::optional<std::wstring> ReadClipboardText(HGLOBAL data, UINT format);

// A new moveable block holding the text, null-terminated, in that text format (the ANSI form through the code page,
// '?' for what it lacks); null when memory runs out.
HGLOBAL MakeClipboardText(std::wstring_view text, UINT format);

// Text as other programs on a Linux desktop take it and give it: UTF-8 with lines ended by a line feed, where the
// platform's text ends lines with a carriage return and line feed.
std::string DesktopFromClipboardText(std::wstring_view text);
std::wstring ClipboardTextFromDesktop(std::string_view utf8);

} // namespace thinwin
