// ProgramName: the program file's base name, and the path rule behind it.
#include "util/ProgramName.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

constexpr DWORD kFirstBufferSize = MAX_PATH + 1;
// The longest path the platform can name, with its terminating NUL.
constexpr DWORD kLongestBufferSize = 32768;

// GetModuleFileNameA truncates a path that does not fit and then answers the whole buffer size, so a longer
// buffer is tried until the answer is shorter than the buffer; a truncated path would give a wrong base name.
std::string ModuleFilePath()
{
    std::vector<char> buffer(kFirstBufferSize);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), size);
        if (length < size || size >= kLongestBufferSize) {
            // Only a path that still did not fit can lack its NUL, so the text ends at the first NUL or at length.
            const auto end = std::find(buffer.begin(), buffer.begin() + length, '\0');
            return std::string(buffer.begin(), end);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string ProgramName()
{
    return thinwin::BaseNameOf(ModuleFilePath());
}

namespace thinwin {

std::string BaseNameOf(std::string_view path)
{
    const std::size_t lastBackslash = path.rfind('\\');
    const std::string_view name = lastBackslash == std::string_view::npos ? path : path.substr(lastBackslash + 1);
    const std::size_t firstDot = name.find('.');
    if (firstDot == std::string_view::npos) {
        return std::string();
    }
    return std::string(name.substr(0, firstDot));
}

} // namespace thinwin
