// MessageLog: the recording window procedures, the message name table and the sequence comparison.
#include "MessageLog.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace thinwin::test {

MessageLog* MessageLog::s_current = nullptr;
std::map<HWND, WNDPROC> MessageLog::s_subclassed;

namespace {

struct NamedMessage {
    UINT number;
    const char* name;
};

// clang-format off
#define THINWIN_MESSAGE(name) {name, #name}
// clang-format on
constexpr NamedMessage kMessageNames[] = {
    THINWIN_MESSAGE(WM_NULL),
    THINWIN_MESSAGE(WM_CREATE),
    THINWIN_MESSAGE(WM_DESTROY),
    THINWIN_MESSAGE(WM_MOVE),
    THINWIN_MESSAGE(WM_SIZE),
    THINWIN_MESSAGE(WM_ACTIVATE),
    THINWIN_MESSAGE(WM_SETFOCUS),
    THINWIN_MESSAGE(WM_KILLFOCUS),
    THINWIN_MESSAGE(WM_ENABLE),
    THINWIN_MESSAGE(WM_SETREDRAW),
    THINWIN_MESSAGE(WM_SETTEXT),
    THINWIN_MESSAGE(WM_GETTEXT),
    THINWIN_MESSAGE(WM_GETTEXTLENGTH),
    THINWIN_MESSAGE(WM_PAINT),
    THINWIN_MESSAGE(WM_CLOSE),
    THINWIN_MESSAGE(WM_QUERYOPEN),
    THINWIN_MESSAGE(WM_QUIT),
    THINWIN_MESSAGE(WM_ERASEBKGND),
    THINWIN_MESSAGE(WM_SYSCOLORCHANGE),
    THINWIN_MESSAGE(WM_SHOWWINDOW),
    THINWIN_MESSAGE(WM_ACTIVATEAPP),
    THINWIN_MESSAGE(WM_CANCELMODE),
    THINWIN_MESSAGE(WM_SETCURSOR),
    THINWIN_MESSAGE(WM_MOUSEACTIVATE),
    THINWIN_MESSAGE(WM_GETMINMAXINFO),
    THINWIN_MESSAGE(WM_SETFONT),
    THINWIN_MESSAGE(WM_GETFONT),
    THINWIN_MESSAGE(WM_WINDOWPOSCHANGING),
    THINWIN_MESSAGE(WM_WINDOWPOSCHANGED),
    THINWIN_MESSAGE(WM_NOTIFY),
    THINWIN_MESSAGE(WM_STYLECHANGING),
    THINWIN_MESSAGE(WM_STYLECHANGED),
    THINWIN_MESSAGE(WM_GETICON),
    THINWIN_MESSAGE(WM_SETICON),
    THINWIN_MESSAGE(WM_NCCREATE),
    THINWIN_MESSAGE(WM_NCDESTROY),
    THINWIN_MESSAGE(WM_NCCALCSIZE),
    THINWIN_MESSAGE(WM_NCHITTEST),
    THINWIN_MESSAGE(WM_NCPAINT),
    THINWIN_MESSAGE(WM_NCACTIVATE),
    THINWIN_MESSAGE(WM_GETDLGCODE),
    THINWIN_MESSAGE(WM_NCMOUSEMOVE),
    THINWIN_MESSAGE(WM_NCLBUTTONDOWN),
    THINWIN_MESSAGE(WM_NCLBUTTONUP),
    THINWIN_MESSAGE(WM_NCLBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_NCRBUTTONDOWN),
    THINWIN_MESSAGE(WM_NCRBUTTONUP),
    THINWIN_MESSAGE(WM_NCRBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_NCMBUTTONDOWN),
    THINWIN_MESSAGE(WM_NCMBUTTONUP),
    THINWIN_MESSAGE(WM_NCMBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_KEYDOWN),
    THINWIN_MESSAGE(WM_KEYUP),
    THINWIN_MESSAGE(WM_CHAR),
    THINWIN_MESSAGE(WM_DEADCHAR),
    THINWIN_MESSAGE(WM_SYSKEYDOWN),
    THINWIN_MESSAGE(WM_SYSKEYUP),
    THINWIN_MESSAGE(WM_SYSCHAR),
    THINWIN_MESSAGE(WM_SYSDEADCHAR),
    THINWIN_MESSAGE(WM_INITDIALOG),
    THINWIN_MESSAGE(WM_COMMAND),
    THINWIN_MESSAGE(WM_SYSCOMMAND),
    THINWIN_MESSAGE(WM_TIMER),
    THINWIN_MESSAGE(WM_INITMENU),
    THINWIN_MESSAGE(WM_INITMENUPOPUP),
    THINWIN_MESSAGE(WM_MENUSELECT),
    THINWIN_MESSAGE(WM_MENUCHAR),
    THINWIN_MESSAGE(WM_ENTERIDLE),
    THINWIN_MESSAGE(WM_UNINITMENUPOPUP),
    THINWIN_MESSAGE(WM_CTLCOLORMSGBOX),
    THINWIN_MESSAGE(WM_CTLCOLOREDIT),
    THINWIN_MESSAGE(WM_CTLCOLORLISTBOX),
    THINWIN_MESSAGE(WM_CTLCOLORBTN),
    THINWIN_MESSAGE(WM_CTLCOLORDLG),
    THINWIN_MESSAGE(WM_CTLCOLORSCROLLBAR),
    THINWIN_MESSAGE(WM_CTLCOLORSTATIC),
    THINWIN_MESSAGE(WM_MOUSEMOVE),
    THINWIN_MESSAGE(WM_LBUTTONDOWN),
    THINWIN_MESSAGE(WM_LBUTTONUP),
    THINWIN_MESSAGE(WM_LBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_RBUTTONDOWN),
    THINWIN_MESSAGE(WM_RBUTTONUP),
    THINWIN_MESSAGE(WM_RBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_MBUTTONDOWN),
    THINWIN_MESSAGE(WM_MBUTTONUP),
    THINWIN_MESSAGE(WM_MBUTTONDBLCLK),
    THINWIN_MESSAGE(WM_MOUSEWHEEL),
    THINWIN_MESSAGE(WM_PARENTNOTIFY),
    THINWIN_MESSAGE(WM_ENTERMENULOOP),
    THINWIN_MESSAGE(WM_EXITMENULOOP),
    THINWIN_MESSAGE(WM_CAPTURECHANGED),
    THINWIN_MESSAGE(WM_ENTERSIZEMOVE),
    THINWIN_MESSAGE(WM_EXITSIZEMOVE),
    THINWIN_MESSAGE(WM_MOUSEHOVER),
    THINWIN_MESSAGE(WM_MOUSELEAVE),
    THINWIN_MESSAGE(WM_RENDERFORMAT),
    THINWIN_MESSAGE(WM_RENDERALLFORMATS),
    THINWIN_MESSAGE(WM_DESTROYCLIPBOARD),
    THINWIN_MESSAGE(WM_PRINT),
    THINWIN_MESSAGE(WM_PRINTCLIENT),
    THINWIN_MESSAGE(BM_GETCHECK),
    THINWIN_MESSAGE(BM_SETCHECK),
    THINWIN_MESSAGE(BM_GETSTATE),
    THINWIN_MESSAGE(BM_SETSTATE),
    THINWIN_MESSAGE(BM_SETSTYLE),
    THINWIN_MESSAGE(BM_CLICK),
};
#undef THINWIN_MESSAGE

std::string Hex(unsigned long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}

bool WantsPosFlags(UINT message)
{
    return message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED;
}

} // namespace

ExpectedMessage ExpectedMessage::To(HWND window) const
{
    ExpectedMessage e = *this;
    e.hwnd = window;
    return e;
}

ExpectedMessage ExpectedMessage::WParam(WPARAM value) const
{
    ExpectedMessage e = *this;
    e.wParam = value;
    e.wParamMask = ~WPARAM{0};
    return e;
}

ExpectedMessage ExpectedMessage::WParamMasked(WPARAM mask, WPARAM value) const
{
    ExpectedMessage e = *this;
    e.wParam = value & mask;
    e.wParamMask = mask;
    return e;
}

ExpectedMessage ExpectedMessage::LParam(LPARAM value) const
{
    ExpectedMessage e = *this;
    e.lParam = value;
    return e;
}

ExpectedMessage ExpectedMessage::PosFlags(UINT flags) const
{
    ExpectedMessage e = *this;
    e.posFlags = flags;
    return e;
}

ExpectedMessage ExpectedMessage::Optional() const
{
    ExpectedMessage e = *this;
    e.optional = true;
    return e;
}

bool ExpectedMessage::Accepts(const RecordedMessage& recorded) const
{
    if (recorded.message != message) {
        return false;
    }
    if (hwnd && recorded.hwnd != hwnd) {
        return false;
    }
    if (wParam && (recorded.wParam & wParamMask) != *wParam) {
        return false;
    }
    if (lParam && recorded.lParam != *lParam) {
        return false;
    }
    return (recorded.posFlags & posFlags) == posFlags;
}

const char* MessageName(UINT message)
{
    for (const NamedMessage& named : kMessageNames) {
        if (named.number == message) {
            return named.name;
        }
    }
    return nullptr;
}

std::string MessageLabel(UINT message)
{
    if (const char* name = MessageName(message)) {
        return name;
    }
    if (message >= WM_APP && message < WM_APP + 0x4000) {
        return "WM_APP+" + std::to_string(message - WM_APP);
    }
    if (message >= WM_USER && message < WM_APP) {
        return "WM_USER+" + std::to_string(message - WM_USER);
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", message);
    return text;
}

MessageLog::MessageLog()
    : m_previous(s_current)
{
    s_current = this;
}

MessageLog::~MessageLog()
{
    for (HWND window : m_ownSubclasses) {
        auto it = s_subclassed.find(window);
        if (it == s_subclassed.end()) {
            continue;
        }
        if (IsWindow(window) &&
            GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&MessageLog::SubclassProc)) {
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second));
        }
        s_subclassed.erase(it);
    }
    // Logs normally end in reverse order of construction; if not, unlink this one wherever it sits.
    if (s_current == this) {
        s_current = m_previous;
    } else {
        for (MessageLog* log = s_current; log; log = log->m_previous) {
            if (log->m_previous == this) {
                log->m_previous = m_previous;
                break;
            }
        }
    }
}

LRESULT CALLBACK MessageLog::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Receive(hwnd, message, wParam, lParam, nullptr);
}

LRESULT CALLBACK MessageLog::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = s_subclassed.find(hwnd);
    WNDPROC next = it == s_subclassed.end() ? nullptr : it->second;
    LRESULT result = Receive(hwnd, message, wParam, lParam, next);
    // WM_NCDESTROY is the last message a window gets; its handle may come back later for another window.
    if (message == WM_NCDESTROY) {
        s_subclassed.erase(hwnd);
    }
    return result;
}

LRESULT MessageLog::Receive(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC next)
{
    // The handler may destroy the log's windows or end the test, so take what is needed before calling it.
    MessageLog* log = s_current;
    if (log) {
        log->Record(hwnd, message, wParam, lParam);
        if (log->m_handler) {
            Handler handler = log->m_handler;
            if (std::optional<LRESULT> answer = handler(hwnd, message, wParam, lParam)) {
                return *answer;
            }
        }
    }
    if (next) {
        return CallWindowProcA(next, hwnd, message, wParam, lParam);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void MessageLog::Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_recording || m_ignored.count(message)) {
        return;
    }
    if (!m_only.empty() && !m_only.count(message)) {
        return;
    }
    if (!m_windows.empty() && !m_windows.count(hwnd)) {
        return;
    }
    UINT posFlags = 0;
    if (WantsPosFlags(message) && lParam) {
        posFlags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
    }
    m_messages.push_back({hwnd, message, wParam, lParam, posFlags});
}

void MessageLog::Subclass(HWND window)
{
    LONG_PTR previous = GetWindowLongPtrA(window, GWLP_WNDPROC);
    if (!previous || previous == reinterpret_cast<LONG_PTR>(&MessageLog::SubclassProc)) {
        return;
    }
    s_subclassed[window] = reinterpret_cast<WNDPROC>(previous);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageLog::SubclassProc));
    m_ownSubclasses.push_back(window);
}

void MessageLog::Ignore(std::initializer_list<UINT> messages)
{
    m_ignored.insert(messages.begin(), messages.end());
}

void MessageLog::IgnoreMouseNoise()
{
    Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_MOUSEACTIVATE, WM_GETICON});
}

void MessageLog::Only(std::initializer_list<UINT> messages)
{
    m_only.clear();
    m_only.insert(messages.begin(), messages.end());
}

void MessageLog::OnlyWindows(std::initializer_list<HWND> windows)
{
    m_windows.clear();
    m_windows.insert(windows.begin(), windows.end());
}

void MessageLog::Name(HWND window, std::string label)
{
    m_names[window] = std::move(label);
}

std::vector<RecordedMessage> MessageLog::MessagesFor(HWND window) const
{
    std::vector<RecordedMessage> result;
    for (const RecordedMessage& m : m_messages) {
        if (m.hwnd == window) {
            result.push_back(m);
        }
    }
    return result;
}

std::size_t MessageLog::Count(UINT message, HWND window) const
{
    return static_cast<std::size_t>(std::count_if(m_messages.begin(), m_messages.end(), [&](const RecordedMessage& m) {
        return m.message == message && (!window || m.hwnd == window);
    }));
}

int MessageLog::IndexOf(const ExpectedMessage& entry) const
{
    for (std::size_t i = 0; i < m_messages.size(); ++i) {
        if (entry.Accepts(m_messages[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

::testing::AssertionResult MessageLog::Matches(const Sequence& expected) const
{
    return Compare(expected, false);
}

::testing::AssertionResult MessageLog::ContainsInOrder(const Sequence& expected) const
{
    return Compare(expected, true);
}

// An alignment of the recording with the expected list, as in an edit distance: a required entry left out and
// (when extras are not allowed) a recorded message that no entry takes each cost one. A zero-cost alignment is a
// match; otherwise the cheapest one is the diff that reads best, since it pairs up everything that can be paired.
::testing::AssertionResult MessageLog::Compare(const Sequence& expected, bool extrasAllowed) const
{
    const std::size_t n = m_messages.size();
    const std::size_t m = expected.size();
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) {
                continue;
            }
            int best = 1 << 30;
            if (i < n && j < m && expected[j].Accepts(m_messages[i])) {
                best = cost[i + 1][j + 1];
            }
            if (j < m) {
                best = std::min(best, (expected[j].optional ? 0 : 1) + cost[i][j + 1]);
            }
            if (i < n) {
                best = std::min(best, (extrasAllowed ? 0 : 1) + cost[i + 1][j]);
            }
            cost[i][j] = best;
        }
    }
    if (cost[0][0] == 0) {
        return ::testing::AssertionSuccess();
    }

    std::ostringstream diff;
    diff << (extrasAllowed ? "required messages missing or out of order" : "message sequence differs")
         << " (= matched, - expected but missing, + recorded but not expected"
         << (extrasAllowed ? ", . recorded, not asked for" : "") << ", ~ optional, absent):\n";
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[j].Accepts(m_messages[i]) && cost[i][j] == cost[i + 1][j + 1]) {
            diff << "  = " << Format(m_messages[i]) << "\n";
            ++i;
            ++j;
        } else if (j < m && cost[i][j] == (expected[j].optional ? 0 : 1) + cost[i][j + 1]) {
            diff << (expected[j].optional ? "  ~ " : "  - ") << Format(expected[j]) << "\n";
            ++j;
        } else {
            diff << (extrasAllowed ? "  . " : "  + ") << Format(m_messages[i]) << "\n";
            ++i;
        }
    }
    return ::testing::AssertionFailure() << diff.str();
}

std::string MessageLog::WindowLabel(HWND window) const
{
    auto it = m_names.find(window);
    if (it != m_names.end()) {
        return it->second;
    }
    return Hex(reinterpret_cast<std::uintptr_t>(window));
}

std::string MessageLog::Format(const RecordedMessage& recorded) const
{
    std::string text = MessageLabel(recorded.message) + " to " + WindowLabel(recorded.hwnd) +
                       " wParam=" + Hex(recorded.wParam) +
                       " lParam=" + Hex(static_cast<unsigned long long>(recorded.lParam));
    if (WantsPosFlags(recorded.message)) {
        text += " flags=" + Hex(recorded.posFlags);
    }
    return text;
}

std::string MessageLog::Format(const ExpectedMessage& expected) const
{
    std::string text = MessageLabel(expected.message);
    if (expected.hwnd) {
        text += " to " + WindowLabel(expected.hwnd);
    }
    if (expected.wParam) {
        text += " wParam=" + Hex(*expected.wParam);
        if (expected.wParamMask != ~WPARAM{0}) {
            text += " (mask " + Hex(expected.wParamMask) + ")";
        }
    }
    if (expected.lParam) {
        text += " lParam=" + Hex(static_cast<unsigned long long>(*expected.lParam));
    }
    if (expected.posFlags) {
        text += " flags include " + Hex(expected.posFlags);
    }
    return text;
}

std::string MessageLog::Describe() const
{
    std::string text;
    for (const RecordedMessage& recorded : m_messages) {
        text += "  " + Format(recorded) + "\n";
    }
    return text;
}

int DispatchPending(HWND window, int maxMessages)
{
    int dispatched = 0;
    MSG msg;
    while (dispatched < maxMessages && PeekMessageA(&msg, window, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) {
            break;
        }
        if (!PeekMessageA(&msg, window, 0, 0, PM_REMOVE)) {
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++dispatched;
    }
    return dispatched;
}

bool TakeQuit(int* exitCode)
{
    MSG msg;
    // Looked at without a filter first: the quit message only stands at the front once nothing is posted.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) || msg.message != WM_QUIT) {
        return false;
    }
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    if (exitCode) {
        *exitCode = static_cast<int>(msg.wParam);
    }
    return true;
}

} // namespace thinwin::test
