// WideFormTests: windows of both forms, and messages that carry text between a sender of one form and a procedure
// of the other, converted through the ANSI code page.
#include "PlatformTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

enum class Form { Ansi, Unicode };

const char* FormName(Form f)
{
    return f == Form::Unicode ? "Unicode" : "ANSI";
}

// What a recording procedure saw of one message, in its own form.
struct Seen {
    UINT message = 0;
    WPARAM wParam = 0;
    std::string ansi;
    std::wstring wide;
    std::string ansiClass;
    std::wstring wideClass;
};

std::vector<Seen> g_seen;

// Each recorder answers WM_GETTEXT and WM_GETTEXTLENGTH from its own text, so that what a caller of the other form
// gets shows the conversion and nothing of the stored text.
bool g_answerText = false;
const char kAnsiAnswer[] = "Caf\xE9";
const wchar_t kWideAnswer[] = L"\u65E5\u672C\u20AC!";

bool IsCharacter(UINT message)
{
    return message == WM_CHAR || message == WM_SYSCHAR || message == WM_DEADCHAR || message == WM_SYSDEADCHAR;
}

LRESULT CALLBACK AnsiRecorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_SETTEXT || message == WM_SETTINGCHANGE) && lParam) {
        g_seen.push_back({message, wParam, reinterpret_cast<const char*>(lParam), {}, {}, {}});
    } else if (message == WM_NCCREATE || message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        g_seen.push_back({message, wParam, cs->lpszName ? cs->lpszName : "", {}, cs->lpszClass, {}});
    } else if (IsCharacter(message)) {
        g_seen.push_back({message, wParam, {}, {}, {}, {}});
        return 0;
    } else if (g_answerText && message == WM_GETTEXT) {
        auto* out = reinterpret_cast<char*>(lParam);
        const std::size_t n = std::min(std::strlen(kAnsiAnswer), static_cast<std::size_t>(wParam) - 1);
        std::memcpy(out, kAnsiAnswer, n);
        out[n] = '\0';
        return static_cast<LRESULT>(n);
    } else if (g_answerText && message == WM_GETTEXTLENGTH) {
        return static_cast<LRESULT>(std::strlen(kAnsiAnswer));
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK UnicodeRecorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_SETTEXT || message == WM_SETTINGCHANGE) && lParam) {
        g_seen.push_back({message, wParam, {}, reinterpret_cast<const wchar_t*>(lParam), {}, {}});
    } else if (message == WM_NCCREATE || message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        g_seen.push_back({message, wParam, {}, cs->lpszName ? cs->lpszName : L"", {}, cs->lpszClass});
    } else if (IsCharacter(message)) {
        g_seen.push_back({message, wParam, {}, {}, {}, {}});
        return 0;
    } else if (g_answerText && message == WM_GETTEXT) {
        auto* out = reinterpret_cast<wchar_t*>(lParam);
        const std::size_t n = std::min(std::wcslen(kWideAnswer), static_cast<std::size_t>(wParam) - 1);
        std::wmemcpy(out, kWideAnswer, n);
        out[n] = L'\0';
        return static_cast<LRESULT>(n);
    } else if (g_answerText && message == WM_GETTEXTLENGTH) {
        return static_cast<LRESULT>(std::wcslen(kWideAnswer));
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::wstring Widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

class WideFormTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        g_seen.clear();
        g_answerText = false;
    }

    void TearDown() override
    {
        g_answerText = false;
        PlatformTest::TearDown();
    }

    // A class of the form whose procedure records what it is sent, registered through the call of that form.
    const char* RecorderClass(Form form)
    {
        std::string& name = form == Form::Unicode ? m_unicodeClass : m_ansiClass;
        if (name.empty()) {
            name = UniqueClassName(form == Form::Unicode ? "WideFormW" : "WideFormA");
            ATOM atom = 0;
            if (form == Form::Unicode) {
                const std::wstring wideName = Widen(name);
                WNDCLASSW wc{};
                wc.lpfnWndProc = UnicodeRecorder;
                wc.hInstance = GetModuleHandleA(nullptr);
                wc.lpszClassName = wideName.c_str();
                atom = RegisterClassW(&wc);
            } else {
                WNDCLASSA wc{};
                wc.lpfnWndProc = AnsiRecorder;
                wc.hInstance = GetModuleHandleA(nullptr);
                wc.lpszClassName = name.c_str();
                atom = RegisterClassA(&wc);
            }
            EXPECT_NE(atom, 0) << "error " << GetLastError();
            TrackClass(name);
        }
        return name.c_str();
    }

    // A window of the recorder class of that form, made through the CreateWindowEx of the caller's form.
    HWND Open(Form classForm, Form caller = Form::Ansi, const wchar_t* title = L"wide")
    {
        const std::string className = RecorderClass(classForm);
        HWND w = nullptr;
        if (caller == Form::Unicode) {
            w = CreateWindowExW(0, Widen(className).c_str(), title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        } else {
            const std::string ansiTitle(title, title + std::wcslen(title));
            w = CreateWindowExA(0, className.c_str(), ansiTitle.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        }
        EXPECT_NE(w, nullptr) << "error " << GetLastError();
        Track(w);
        return w;
    }

    // A system class's window, made through the call of the form.
    HWND OpenSystem(const char* className, Form caller)
    {
        HWND w = caller == Form::Unicode
                     ? CreateWindowExW(0, Widen(className).c_str(), L"", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr,
                                       nullptr, nullptr)
                     : CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(w, nullptr) << className << " error " << GetLastError();
        Track(w);
        return w;
    }

private:
    std::string m_ansiClass;
    std::string m_unicodeClass;
};

std::wstring WideText(HWND w)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string AnsiText(HWND w)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(w)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Text set through either call and read back through each: a Unicode window keeps every character; an ANSI
// window keeps only what the code page has, since its procedure is given the text in ANSI; and an ANSI read gives
// '?' for each character the code page lacks. Both lengths count characters, one byte each in the code page.
TEST_F(WideFormTest, WindowTextRoundTripsThroughBothForms)
{
    struct Row {
        Form window;
        const wchar_t* wideSet; // set through SetWindowTextW, or
        const char* ansiSet;    // through SetWindowTextA
        const wchar_t* wideRead;
        const char* ansiRead;
    };
    // U+65E5 and U+672C are outside code page 1252; U+20AC, the euro sign, is its byte 0x80; U+00E9 is 0xE9.
    const Row rows[] = {
        {Form::Unicode, L"5\u20AC \u65E5\u672C", nullptr, L"5\u20AC \u65E5\u672C", "5\x80 ??"},
        {Form::Ansi, L"5\u20AC \u65E5\u672C", nullptr, L"5\u20AC ??", "5\x80 ??"},
        {Form::Unicode, nullptr, "Caf\xE9 \x80", L"Caf\u00E9 \u20AC", "Caf\xE9 \x80"},
        {Form::Ansi, nullptr, "Caf\xE9 \x80", L"Caf\u00E9 \u20AC", "Caf\xE9 \x80"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FormName(r.window)) + " window, " + (r.wideSet ? "Unicode" : "ANSI") + " setter");
        HWND w = Open(r.window);
        if (r.wideSet) {
            ASSERT_TRUE(SetWindowTextW(w, r.wideSet));
        } else {
            ASSERT_TRUE(SetWindowTextA(w, r.ansiSet));
        }
        EXPECT_EQ(WideText(w), r.wideRead);
        EXPECT_EQ(AnsiText(w), r.ansiRead);
        EXPECT_EQ(GetWindowTextLengthW(w), static_cast<int>(std::wcslen(r.wideRead)));
        EXPECT_EQ(GetWindowTextLengthA(w), static_cast<int>(std::strlen(r.ansiRead)));
    }
}

// The controls answer both forms: a window made through a W call keeps Unicode text as a Unicode window does.
TEST_F(WideFormTest, ControlsKeepUnicodeTextWhenMadeThroughTheUnicodeCall)
{
    for (const char* className : {"BUTTON", "STATIC"}) {
        SCOPED_TRACE(className);
        HWND w = OpenSystem(className, Form::Unicode);
        ASSERT_TRUE(SetWindowTextW(w, L"\u65E5\u672C"));
        EXPECT_EQ(WideText(w), L"\u65E5\u672C");
        EXPECT_EQ(AnsiText(w), "??");
        HWND a = OpenSystem(className, Form::Ansi);
        ASSERT_TRUE(SetWindowTextA(a, "\x80"));
        EXPECT_EQ(WideText(a), L"\u20AC");
    }
}

// WM_SETTEXT and WM_SETTINGCHANGE carry a string, which reaches the procedure in its own form.
TEST_F(WideFormTest, StringMessagesReachTheProcedureInItsForm)
{
    struct Row {
        Form window;
        Form sender;
        const char* ansiSent;
        const wchar_t* wideSent;
        const char* ansiSeen;
        const wchar_t* wideSeen;
    };
    const Row rows[] = {
        {Form::Unicode, Form::Ansi, "Caf\xE9 \x80", nullptr, nullptr, L"Caf\u00E9 \u20AC"},
        {Form::Ansi, Form::Unicode, nullptr, L"Caf\u00E9 \u20AC \u65E5", "Caf\xE9 \x80 ?", nullptr},
        {Form::Ansi, Form::Ansi, "\x80\x81", nullptr, "\x80\x81", nullptr},
        {Form::Unicode, Form::Unicode, nullptr, L"\u65E5", nullptr, L"\u65E5"},
    };
    for (const UINT message : {static_cast<UINT>(WM_SETTEXT), static_cast<UINT>(WM_SETTINGCHANGE)}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(MessageLabel(message)) + ": " + FormName(r.sender) + " sender, " +
                         FormName(r.window) + " window");
            HWND w = Open(r.window);
            g_seen.clear();
            if (r.sender == Form::Unicode) {
                SendMessageW(w, message, 0, reinterpret_cast<LPARAM>(r.wideSent));
            } else {
                SendMessageA(w, message, 0, reinterpret_cast<LPARAM>(r.ansiSent));
            }
            ASSERT_EQ(g_seen.size(), 1u);
            if (r.window == Form::Unicode) {
                EXPECT_EQ(g_seen[0].wide, r.wideSeen);
            } else {
                EXPECT_EQ(g_seen[0].ansi, r.ansiSeen);
            }
        }
    }
}

// WM_GETTEXT fills the sender's buffer in the sender's form, cut to its size, and answers the characters copied.
TEST_F(WideFormTest, GetTextFillsTheSendersBufferInItsForm)
{
    struct Row {
        Form window;
        WPARAM capacity;
        const char* ansiGot;    // a Unicode window's text, as an ANSI sender gets it
        const wchar_t* wideGot; // an ANSI window's text, as a Unicode sender gets it
    };
    const Row rows[] = {
        {Form::Unicode, 16, "??\x80!", nullptr},
        {Form::Unicode, 3, "??", nullptr},
        {Form::Unicode, 1, "", nullptr},
        {Form::Ansi, 16, nullptr, L"Caf\u00E9"},
        {Form::Ansi, 2, nullptr, L"C"},
        // A sender may claim a buffer far larger than it has, or than memory holds; the text is no longer for it.
        {Form::Unicode, ~WPARAM{0} >> 1, "??\x80!", nullptr},
        {Form::Ansi, ~WPARAM{0} >> 1, nullptr, L"Caf\u00E9"},
    };
    g_answerText = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FormName(r.window)) + " window, capacity " + std::to_string(r.capacity));
        HWND w = Open(r.window);
        if (r.window == Form::Unicode) {
            char buffer[16];
            std::memset(buffer, 'x', sizeof(buffer));
            const LRESULT n = SendMessageA(w, WM_GETTEXT, r.capacity, reinterpret_cast<LPARAM>(buffer));
            EXPECT_EQ(std::string(buffer), r.ansiGot);
            EXPECT_EQ(n, static_cast<LRESULT>(std::strlen(r.ansiGot)));
            EXPECT_EQ(SendMessageA(w, WM_GETTEXTLENGTH, 0, 0), 4);
        } else {
            wchar_t buffer[16];
            std::wmemset(buffer, L'x', std::size(buffer));
            const LRESULT n = SendMessageW(w, WM_GETTEXT, r.capacity, reinterpret_cast<LPARAM>(buffer));
            EXPECT_EQ(std::wstring(buffer), r.wideGot);
            EXPECT_EQ(n, static_cast<LRESULT>(std::wcslen(r.wideGot)));
            EXPECT_EQ(SendMessageW(w, WM_GETTEXTLENGTH, 0, 0), 4);
        }
    }
}

// A character message's wParam is the character in the procedure's form: the code page's byte for an ANSI one, '?'
// for a character it lacks.
TEST_F(WideFormTest, CharacterMessagesReachTheProcedureInItsForm)
{
    struct Row {
        UINT message;
        Form window;
        Form sender;
        WPARAM sent;
        WPARAM seen;
    };
    const Row rows[] = {
        {WM_CHAR, Form::Unicode, Form::Ansi, 0x80, 0x20AC},
        {WM_CHAR, Form::Unicode, Form::Ansi, 0xE9, 0xE9},
        {WM_CHAR, Form::Ansi, Form::Unicode, 0x20AC, 0x80},
        {WM_CHAR, Form::Ansi, Form::Unicode, 0x65E5, '?'},
        {WM_CHAR, Form::Ansi, Form::Unicode, 'a', 'a'},
        {WM_CHAR, Form::Ansi, Form::Ansi, 0x80, 0x80},
        {WM_SYSCHAR, Form::Unicode, Form::Ansi, 0x9F, 0x178},
        {WM_DEADCHAR, Form::Ansi, Form::Unicode, 0x2019, 0x92},
        {WM_SYSDEADCHAR, Form::Unicode, Form::Ansi, 0x8C, 0x152},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(MessageLabel(r.message)) + " " + std::to_string(r.sent) + ": " + FormName(r.sender) +
                     " sender, " + FormName(r.window) + " window");
        HWND w = Open(r.window);
        g_seen.clear();
        if (r.sender == Form::Unicode) {
            SendMessageW(w, r.message, r.sent, 0);
        } else {
            SendMessageA(w, r.message, r.sent, 0);
        }
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(g_seen[0].wParam, r.seen);
    }
}

// WM_NCCREATE and WM_CREATE carry the CREATESTRUCT of the procedure's form, its names converted; the window keeps
// the name as its text.
TEST_F(WideFormTest, CreationGivesTheProcedureTheCreateStructOfItsForm)
{
    const Form forms[] = {Form::Ansi, Form::Unicode};
    for (const Form window : forms) {
        for (const Form caller : forms) {
            SCOPED_TRACE(std::string(FormName(caller)) + " CreateWindowEx, " + FormName(window) + " class");
            g_seen.clear();
            HWND w = Open(window, caller, L"T\u00E9");
            const std::string className = RecorderClass(window);
            std::vector<UINT> creates;
            for (const Seen& s : g_seen) {
                creates.push_back(s.message);
                if (window == Form::Unicode) {
                    EXPECT_EQ(s.wide, L"T\u00E9") << MessageLabel(s.message);
                    EXPECT_EQ(s.wideClass, Widen(className)) << MessageLabel(s.message);
                } else {
                    EXPECT_EQ(s.ansi, "T\xE9") << MessageLabel(s.message);
                    EXPECT_EQ(s.ansiClass, className) << MessageLabel(s.message);
                }
            }
            EXPECT_EQ(creates, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
            EXPECT_EQ(WideText(w), L"T\u00E9");
        }
    }
}

// A window is Unicode when its class was registered through a W call, or its procedure was last set through one;
// a control takes the form of the call that made it.
TEST_F(WideFormTest, IsWindowUnicodeFollowsTheClassAndTheProcedureChange)
{
    HWND ansi = Open(Form::Ansi);
    HWND wide = Open(Form::Unicode);
    EXPECT_FALSE(IsWindowUnicode(ansi));
    EXPECT_TRUE(IsWindowUnicode(wide));
    for (const char* className : {"BUTTON", "STATIC"}) {
        EXPECT_FALSE(IsWindowUnicode(OpenSystem(className, Form::Ansi))) << className;
        EXPECT_TRUE(IsWindowUnicode(OpenSystem(className, Form::Unicode))) << className;
    }
    EXPECT_FALSE(IsWindowUnicode(nullptr));

    // A procedure set through the W call takes Unicode; setting back what the A call gave restores the ANSI one.
    const LONG_PTR ansiProc = SetWindowLongPtrW(ansi, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(UnicodeRecorder));
    EXPECT_TRUE(IsWindowUnicode(ansi));
    EXPECT_EQ(GetWindowLongPtrW(ansi, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(UnicodeRecorder));
    g_seen.clear();
    SetWindowTextA(ansi, "\x80");
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].wide, L"\u20AC") << "the Unicode procedure is given Unicode text";

    EXPECT_NE(ansiProc, reinterpret_cast<LONG_PTR>(AnsiRecorder)) << "a Unicode caller is given a converter";
    const LONG_PTR given = SetWindowLongPtrW(ansi, GWLP_WNDPROC, ansiProc);
    EXPECT_EQ(given, reinterpret_cast<LONG_PTR>(UnicodeRecorder));
    EXPECT_FALSE(IsWindowUnicode(ansi)) << "what the W call gave for the ANSI procedure restores it as ANSI";
    EXPECT_EQ(GetWindowLongPtrA(ansi, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(AnsiRecorder));

    // What the A call gives for a Unicode window's procedure is not the procedure; set back, it is again.
    const LONG_PTR seenByAnsi = GetWindowLongPtrA(wide, GWLP_WNDPROC);
    EXPECT_NE(seenByAnsi, reinterpret_cast<LONG_PTR>(UnicodeRecorder));
    SetWindowLongPtrA(wide, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsiRecorder));
    EXPECT_FALSE(IsWindowUnicode(wide));
    SetWindowLongPtrA(wide, GWLP_WNDPROC, seenByAnsi);
    EXPECT_TRUE(IsWindowUnicode(wide));
    EXPECT_EQ(GetWindowLongPtrW(wide, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(UnicodeRecorder));
}

// A control made through one call gives the other call its procedure of the other form, not a converter.
TEST_F(WideFormTest, ControlsGiveEachFormItsOwnProcedure)
{
    WNDCLASSA ansiInfo{};
    WNDCLASSW wideInfo{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "BUTTON", &ansiInfo));
    ASSERT_TRUE(GetClassInfoW(nullptr, L"BUTTON", &wideInfo));
    EXPECT_NE(ansiInfo.lpfnWndProc, wideInfo.lpfnWndProc);
    HWND w = OpenSystem("BUTTON", Form::Unicode);
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(wideInfo.lpfnWndProc));
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ansiInfo.lpfnWndProc));
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ansiInfo.lpfnWndProc));
    EXPECT_FALSE(IsWindowUnicode(w));
    ASSERT_TRUE(SetWindowTextA(w, "\x80"));
    EXPECT_EQ(WideText(w), L"\u20AC");
}

WNDPROC g_previous = nullptr;

LRESULT CALLBACK AnsiSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(g_previous, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK UnicodeSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(g_previous, hwnd, message, wParam, lParam);
}

// A subclass of the other form passes messages on through CallWindowProc with the value the window gave it, and
// the procedure behind that value gets them in its own form.
TEST_F(WideFormTest, CallWindowProcConvertsForTheProcedureBehindTheValue)
{
    struct Row {
        Form window;
        Form subclass;
    };
    const Row rows[] = {{Form::Unicode, Form::Ansi}, {Form::Ansi, Form::Unicode}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FormName(r.subclass)) + " subclass of a " + FormName(r.window) + " window");
        HWND w = Open(r.window);
        g_seen.clear();
        if (r.subclass == Form::Ansi) {
            g_previous =
                reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsiSubclass)));
            EXPECT_FALSE(IsWindowUnicode(w));
            SendMessageW(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\u20AC"));
            SendMessageA(w, WM_CHAR, 0x80, 0);
            ASSERT_EQ(g_seen.size(), 2u);
            EXPECT_EQ(g_seen[0].wide, L"\u20AC");
            EXPECT_EQ(g_seen[1].wParam, static_cast<WPARAM>(0x20AC));
        } else {
            g_previous = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(UnicodeSubclass)));
            EXPECT_TRUE(IsWindowUnicode(w));
            SendMessageA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("\x80"));
            SendMessageW(w, WM_CHAR, 0x65E5, 0);
            ASSERT_EQ(g_seen.size(), 2u);
            EXPECT_EQ(g_seen[0].ansi, "\x80");
            EXPECT_EQ(g_seen[1].wParam, static_cast<WPARAM>('?'));
        }
        // Called directly, without CallWindowProc, the value still converts.
        g_seen.clear();
        if (r.subclass == Form::Ansi) {
            g_previous(w, WM_CHAR, 0x80, 0);
            ASSERT_EQ(g_seen.size(), 1u);
            EXPECT_EQ(g_seen[0].wParam, static_cast<WPARAM>(0x20AC));
        } else {
            g_previous(w, WM_CHAR, 0x20AC, 0);
            ASSERT_EQ(g_seen.size(), 1u);
            EXPECT_EQ(g_seen[0].wParam, static_cast<WPARAM>(0x80));
        }
    }
    g_previous = nullptr;
}

// Runs the queue through the calls of one form, as a message loop of that form does.
void PumpInForm(Form form)
{
    MSG msg;
    const auto peek = form == Form::Unicode ? PeekMessageW : PeekMessageA;
    const auto dispatch = form == Form::Unicode ? DispatchMessageW : DispatchMessageA;
    for (int i = 0; i < 1000 && peek(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        dispatch(&msg);
    }
}

// A typed character reaches the window in the window's form, whichever form the loop runs in.
TEST_F(WideFormTest, TypedCharactersReachTheWindowInItsForm)
{
    struct Row {
        Form window;
        Form loop;
        WORD typed; // the UTF-16 unit, as KEYEVENTF_UNICODE carries it in wScan
        WPARAM seen;
    };
    const Row rows[] = {
        {Form::Unicode, Form::Unicode, 0x65E5, 0x65E5}, {Form::Unicode, Form::Unicode, 0x20AC, 0x20AC},
        {Form::Ansi, Form::Unicode, 0x20AC, 0x80},      {Form::Ansi, Form::Unicode, 0x65E5, '?'},
        {Form::Ansi, Form::Ansi, 0x20AC, 0x80},         {Form::Unicode, Form::Ansi, 0xE9, 0xE9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FormName(r.window)) + " window, " + FormName(r.loop) + " loop, character " +
                     std::to_string(r.typed));
        HWND w = Open(r.window);
        ShowWindow(w, SW_SHOW);
        SetFocus(w);
        PumpInForm(r.loop);
        ASSERT_EQ(GetFocus(), w);
        g_seen.clear();
        INPUT key[2]{};
        for (INPUT& k : key) {
            k.type = INPUT_KEYBOARD;
            k.ki.wScan = r.typed;
            k.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        key[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ASSERT_EQ(SendInput(2, key, sizeof(INPUT)), 2u);
        PumpInForm(r.loop);
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(g_seen[0].message, static_cast<UINT>(WM_CHAR));
        EXPECT_EQ(g_seen[0].wParam, r.seen);
        DestroyWindow(w);
    }
}

// A posted character waits in the queue as a character, and comes out in the form of the call that takes it.
TEST_F(WideFormTest, PostedCharactersComeOutInTheTakersForm)
{
    struct Row {
        Form poster;
        WPARAM posted;
        Form taker;
        WPARAM taken;
    };
    const Row rows[] = {
        {Form::Ansi, 0x80, Form::Unicode, 0x20AC}, {Form::Ansi, 0x80, Form::Ansi, 0x80},
        {Form::Unicode, 0x65E5, Form::Ansi, '?'},  {Form::Unicode, 0x65E5, Form::Unicode, 0x65E5},
        {Form::Unicode, 0x153, Form::Ansi, 0x9C},
    };
    HWND w = Open(Form::Ansi);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.posted) + " posted " + FormName(r.poster) + ", taken " + FormName(r.taker));
        ASSERT_TRUE(r.poster == Form::Unicode ? PostMessageW(w, WM_CHAR, r.posted, 0)
                                              : PostMessageA(w, WM_CHAR, r.posted, 0));
        MSG msg{};
        ASSERT_TRUE(r.taker == Form::Unicode ? PeekMessageW(&msg, w, WM_CHAR, WM_CHAR, PM_REMOVE)
                                             : PeekMessageA(&msg, w, WM_CHAR, WM_CHAR, PM_REMOVE));
        EXPECT_EQ(msg.wParam, r.taken);
    }
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_CHAR, 0x20AC, 0));
    MSG msg{};
    ASSERT_TRUE(GetMessageA(&msg, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)), WM_CHAR, WM_CHAR));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(0x80));
}

// Class names are kept in Unicode and compared without regard to case in either form; an ANSI read gives '?' for
// what the code page lacks, and the class is found and removed through the W calls by its whole name.
TEST_F(WideFormTest, ClassNamesKeepUnicodeAndCompareWithoutCase)
{
    const wchar_t name[] = L"\u00C9cole\u65E5";
    WNDCLASSW wc{};
    wc.lpfnWndProc = UnicodeRecorder;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    wc.lpszMenuName = L"M\u00E9nu";
    const ATOM atom = RegisterClassW(&wc);
    ASSERT_NE(atom, 0);
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // The ANSI name "?cole?" names another class, not this one.
    WNDCLASSA other{};
    other.lpfnWndProc = AnsiRecorder;
    other.hInstance = GetModuleHandleA(nullptr);
    other.lpszClassName = "\xC9"
                          "cole?";
    ASSERT_NE(RegisterClassA(&other), 0) << "the code page's form of the name is a different name";
    TrackClass(other.lpszClassName, ClassAtEnd::UnregisterIfThere);

    WNDCLASSW info{};
    EXPECT_EQ(GetClassInfoW(GetModuleHandleA(nullptr), L"\u00E9COLE\u65E5", &info), atom);
    EXPECT_STREQ(info.lpszClassName, name);
    EXPECT_STREQ(info.lpszMenuName, L"M\u00E9nu");
    EXPECT_EQ(info.lpfnWndProc, UnicodeRecorder);
    WNDCLASSA ansiInfo{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), MAKEINTATOM(atom), &ansiInfo));
    EXPECT_STREQ(ansiInfo.lpszClassName, "\xC9"
                                         "cole?");
    EXPECT_STREQ(ansiInfo.lpszMenuName, "M\xE9nu");
    EXPECT_NE(ansiInfo.lpfnWndProc, UnicodeRecorder) << "an ANSI caller is given a procedure that converts";

    HWND w = CreateWindowExW(0, name, L"\u65E5", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    Track(w);
    EXPECT_TRUE(IsWindowUnicode(w));
    wchar_t wide[16];
    EXPECT_EQ(GetClassNameW(w, wide, 16), 6);
    EXPECT_STREQ(wide, name);
    char ansi[16];
    EXPECT_EQ(GetClassNameA(w, ansi, 16), 6);
    EXPECT_STREQ(ansi, "\xC9"
                       "cole?");
    EXPECT_EQ(GetClassNameW(w, wide, 3), 2);
    EXPECT_STREQ(wide, L"\u00C9c");

    EXPECT_EQ(FindWindowW(L"\u00C9COLE\u65E5", L"\u65E5"), w);
    EXPECT_EQ(FindWindowW(nullptr, L"\u65E5"), w);
    EXPECT_EQ(FindWindowA(nullptr, "?"), nullptr) << "the window's name is not its code page form";
    EXPECT_EQ(FindWindowA("\xE9"
                          "COLE?",
                          nullptr),
              nullptr);

    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassW(L"\u00E9cole\u65E5", GetModuleHandleA(nullptr)));
    EXPECT_TRUE(UnregisterClassA("\xE9"
                                 "COLE?",
                                 GetModuleHandleA(nullptr)));
    EXPECT_FALSE(GetClassInfoW(GetModuleHandleA(nullptr), name, &info));
}

// A property name of either form names the same property when it stands for the same characters, in any case;
// one with characters the code page lacks is not its ANSI form.
TEST_F(WideFormTest, PropertyNamesOfBothFormsMeet)
{
    HWND w = Open(Form::Ansi);
    int one = 1;
    int two = 2;
    ASSERT_TRUE(SetPropA(w, "\xC4rger", &one));
    EXPECT_EQ(GetPropW(w, L"\u00E4RGER"), &one);
    ASSERT_TRUE(SetPropW(w, L"\u65E5", &two));
    EXPECT_EQ(GetPropA(w, "?"), nullptr);
    EXPECT_EQ(GetPropW(w, L"\u65E5"), &two);
    EXPECT_EQ(RemovePropW(w, L"\u00C4rger"), &one);
    EXPECT_EQ(GetPropA(w, "\xC4rger"), nullptr);
    EXPECT_EQ(RemovePropW(w, L"\u65E5"), &two);
    ASSERT_TRUE(SetPropW(w, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(0xC123)), &one));
    EXPECT_EQ(GetPropA(w, MAKEINTATOM(0xC123)), &one);
    EXPECT_EQ(RemovePropA(w, MAKEINTATOM(0xC123)), &one);
}

} // namespace
} // namespace thinwin::test
