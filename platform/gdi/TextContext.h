// TextContext: what the text calls share: a context's font realised at device size, its measures back in logical
// units, and the reading of a program's text into characters.
#pragma once

#include "gdi/DeviceContext.h"
#include "gdi/FontEngine.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace thinwin {

// The platform keeps logical coordinates within 27 bits; holding ours there keeps every sum in range.
constexpr long long kMaxTextCoordinate = 1 << 27;

LONG ClampCoordinate(long long value);
RECT ClampRect(const RECT& r);

// The face a font is realised as in a context: its height and width are logical units, so a scaled mapping scales
// them to device pixels. Glyphs are always drawn upright and left to right on the device, whichever way the mapping
// turns. The reference is good only until the next face is asked for, as FontEngine::FaceFor's.
const FontEngine::Face& DeviceFace(const DeviceContext& dc, HFONT font);

// A realised face's metrics as GetTextMetrics answers them, in the context's logical units.
TEXTMETRICA LogicalMetrics(const DeviceContext& dc, const TEXTMETRICA& device);

// The space SetTextCharacterExtra asks for after each character, given in logical units, as device pixels.
int DeviceCharacterExtra(const DeviceContext& dc);

// A null handle fails like a stale one.
DeviceContext* FindTextDC(HDC hdc);

// The narrow and wide forms of each call share one body: only the reading of the text into characters differs.
// Narrow text is read through the code page.
std::u32string CodePointsOf(std::string_view text);
std::u32string CodePointsOf(std::wstring_view text);

// How many units of the text each of its characters takes: one a byte, two for a surrogate pair.
std::vector<int> UnitsPerCharacter(std::string_view text);
std::vector<int> UnitsPerCharacter(std::wstring_view text);

// The first count units of text, none for a count of 0 or less: a NULL text with no units is an empty one.
template <typename Char>
std::u32string CodePointsOf(const Char* text, int count)
{
    return count > 0 ? CodePointsOf(std::basic_string_view<Char>(text, static_cast<std::size_t>(count)))
                     : std::u32string();
}

template <typename Char>
std::vector<int> UnitsPerCharacter(const Char* text, int count)
{
    return count > 0 ? UnitsPerCharacter(std::basic_string_view<Char>(text, static_cast<std::size_t>(count)))
                     : std::vector<int>();
}

template <typename Char>
bool IsBadString(const Char* text, int count)
{
    return count < 0 || (!text && count > 0);
}

} // namespace thinwin
