// WindowText: reads a window's text through the length the window reports, so no text is cut short.
#include "WindowText.h"

#include <vector>

namespace thinwin::test {

std::string TextOf(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    if (length <= 0) {
        return std::string();
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    const int copied = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return std::string(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

} // namespace thinwin::test
