// RecordingClass: registering the recording window classes of the fixtures.
#include "RecordingClass.h"

#include "MessageLog.h"

namespace thinwin::test {

// Makes class names by appending a counter that lasts as long as the process, so prefix "A" may
// give "A1" and the next call "A2", and registers window classes whose procedure feeds the message
// log.
std::string UniqueClassName(const char* prefix)
{
    static int serial = 0;
    return prefix + std::to_string(++serial);
}

ATOM RegisterRecordingClass(const std::string& name, HBRUSH background, HCURSOR cursor, UINT style, int windowExtra)
{
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = MessageLog::WindowProc;
    wc.cbWndExtra = windowExtra;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = cursor != nullptr ? cursor : LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name.c_str();
    return RegisterClassA(&wc);
}

} // namespace thinwin::test
