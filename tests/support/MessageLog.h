// MessageLog: records what window procedures receive and compares it with an expected message sequence.
//
// Typical use in a test:
//
//     thinwin::test::MessageLog log;                       // becomes the current log
//     WNDCLASSA wc{}; wc.lpfnWndProc = thinwin::test::MessageLog::WindowProc; ...
//     HWND w = CreateWindowExA(...);                       // recorded as it happens
//     log.Name(w, "main");
//     EXPECT_TRUE(log.Matches({Msg(WM_NCCREATE), Msg(WM_NCCALCSIZE).WParam(FALSE), Msg(WM_CREATE),
//                              Msg(WM_GETTEXT).Optional()}));
//
// Recording: every window whose procedure is MessageLog::WindowProc, and every window handed to Subclass(),
// records into the current log (the most recently constructed one still alive). A message is recorded when the
// procedure is entered, so nested messages appear after the one that caused them, as the platform's own
// conformance tests list them. Without a current log, the procedure just passes messages on.
//
// Answering: after recording, the handler set with SetHandler() may answer the message; when it returns
// std::nullopt the message goes on to DefWindowProcA (WindowProc) or to the previous procedure (Subclass).
//
// Comparing: Matches() wants the recording to be exactly the expected list, except that entries marked
// Optional() may be missing; ContainsInOrder() wants the required entries in that order and allows anything in
// between. Both return a ::testing::AssertionResult whose failure text is a line-by-line diff of message names.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace thinwin::test {

// One message as a window procedure saw it. WINDOWPOS.flags is copied for WM_WINDOWPOSCHANGING and
// WM_WINDOWPOSCHANGED because lParam points at memory that is gone once the call returns.
struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT posFlags;
};

// One entry of an expected sequence: Msg(WM_SIZE).To(w).WParam(SIZE_RESTORED). Every refinement returns a copy.
struct ExpectedMessage {
    UINT message = WM_NULL;
    HWND hwnd = nullptr; // null: any window
    bool optional = false;
    std::optional<WPARAM> wParam;
    WPARAM wParamMask = ~WPARAM{0};
    std::optional<LPARAM> lParam;
    UINT posFlags = 0; // each of these must be set in WINDOWPOS.flags

    ExpectedMessage To(HWND window) const;
    ExpectedMessage WParam(WPARAM value) const;
    // Compares only the bits of wParam in mask, as WM_SYSCOMMAND's low four bits demand.
    ExpectedMessage WParamMasked(WPARAM mask, WPARAM value) const;
    ExpectedMessage LParam(LPARAM value) const;
    ExpectedMessage PosFlags(UINT flags) const;
    ExpectedMessage Optional() const;

    bool Accepts(const RecordedMessage& recorded) const;
};

inline ExpectedMessage Msg(UINT message)
{
    ExpectedMessage e;
    e.message = message;
    return e;
}

using Sequence = std::vector<ExpectedMessage>;

// The WM_ name of a message number, or null for a number the table does not know.
const char* MessageName(UINT message);

// The name when known, else a form like "WM_USER+5" or "0x0090".
std::string MessageLabel(UINT message);

class MessageLog {
public:
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // The procedure for test window classes.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Records an existing window too (a "BUTTON", say): its procedure is replaced by one that records and then
    // calls the old one through CallWindowProcA. Undone at the window's WM_NCDESTROY or when this log ends.
    void Subclass(HWND window);

    // Messages never to record (they are still answered as usual).
    void Ignore(std::initializer_list<UINT> messages);
    // Ignores the messages that mouse movement produces on its own and that no sequence test is about:
    // WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_MOUSEACTIVATE, WM_GETICON.
    void IgnoreMouseNoise();
    // Records only these messages from now on (an empty list records everything again).
    void Only(std::initializer_list<UINT> messages);
    // Records only messages to these windows from now on (an empty list records every window again).
    void OnlyWindows(std::initializer_list<HWND> windows);
    // Recording can be paused while a test sets things up; messages are still answered.
    void SetRecording(bool on) { m_recording = on; }

    void SetHandler(Handler handler) { m_handler = std::move(handler); }

    // A label for the window in diffs and descriptions.
    void Name(HWND window, std::string label);

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    std::vector<RecordedMessage> MessagesFor(HWND window) const;
    std::size_t Count(UINT message, HWND window = nullptr) const;
    // The position of the first recorded message that the entry accepts, or -1.
    int IndexOf(const ExpectedMessage& entry) const;
    void Clear() { m_messages.clear(); }

    ::testing::AssertionResult Matches(const Sequence& expected) const;
    ::testing::AssertionResult ContainsInOrder(const Sequence& expected) const;

    // The whole recording, one message a line.
    std::string Describe() const;

    static MessageLog* Current() { return s_current; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Receive(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC next);

    void Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    ::testing::AssertionResult Compare(const Sequence& expected, bool extrasAllowed) const;
    std::string WindowLabel(HWND window) const;
    std::string Format(const RecordedMessage& recorded) const;
    std::string Format(const ExpectedMessage& expected) const;

    static MessageLog* s_current;
    static std::map<HWND, WNDPROC> s_subclassed;

    MessageLog* m_previous;
    std::vector<RecordedMessage> m_messages;
    std::set<UINT> m_ignored;
    std::set<UINT> m_only;
    std::set<HWND> m_windows;
    std::map<HWND, std::string> m_names;
    std::vector<HWND> m_ownSubclasses;
    Handler m_handler;
    bool m_recording = true;
};

// Runs the queue the way a message loop does (PeekMessageA with PM_REMOVE, TranslateMessage, DispatchMessageA)
// until nothing is left, and answers how many messages it dispatched. It stops in front of WM_QUIT and leaves it
// in the queue, and gives up after maxMessages so that a window that never validates cannot hang a test.
int DispatchPending(HWND window = nullptr, int maxMessages = 10000);

// True, and the quit message taken out, when WM_QUIT was waiting; for tests that must leave the queue clean.
bool TakeQuit(int* exitCode = nullptr);

} // namespace thinwin::test
