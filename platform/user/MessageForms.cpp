// MessageForms: each message that carries text, converted between an ANSI sender and a Unicode procedure and back.
#include "user/MessageForms.h"

#include "core/CodePage.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <type_traits>
#include <vector>

namespace thinwin {
namespace {

// The most characters a WM_GETTEXT across forms asks the procedure for: a sender may claim any buffer size, and
// the procedure's own buffer is made as large as the one claimed, up to this.
constexpr std::size_t kMaxTextAcross = std::size_t{1} << 20;

// A string parameter, or a resource ordinal or null that names no text and passes unchanged.
bool IsText(const void* p)
{
    return p && !IS_INTRESOURCE(p);
}

std::wstring WideOf(const char* text)
{
    return WideFromAnsi(text);
}

std::string AnsiOf(const wchar_t* text)
{
    return AnsiFromWide(text);
}

template <typename Char>
std::size_t LengthWithin(const Char* buffer, std::size_t capacity)
{
    return static_cast<std::size_t>(std::find(buffer, buffer + capacity, Char{}) - buffer);
}

// The procedure fills a buffer of its own form as large as the sender's; its text is then copied, converted and cut
// to the sender's buffer. Each form has one character for each of the other's, so the two counts agree.
template <typename SenderChar, typename ProcChar>
LRESULT GetTextAcross(WNDPROC proc, HWND hwnd, WPARAM capacity, LPARAM lParam)
{
    auto* out = reinterpret_cast<SenderChar*>(lParam);
    if (!out || capacity == 0) {
        return proc(hwnd, WM_GETTEXT, capacity, lParam);
    }
    const std::size_t size = std::min<std::size_t>(capacity, kMaxTextAcross);
    std::vector<ProcChar> own(size, ProcChar{});
    const LRESULT answer = proc(hwnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(own.data()));
    // A procedure may claim more than it wrote; the text ends at its terminator or at the buffer's end.
    const std::size_t written =
        std::min(LengthWithin(own.data(), size), static_cast<std::size_t>(std::max<LRESULT>(answer, 0)));
    own.resize(written);
    own.push_back(ProcChar{});
    const auto converted = [&] {
        if constexpr (sizeof(SenderChar) == 1) {
            return AnsiOf(own.data());
        } else {
            return WideOf(own.data());
        }
    }();
    const std::size_t n = std::min(converted.size(), static_cast<std::size_t>(capacity) - 1);
    std::copy_n(converted.data(), n, out);
    out[n] = SenderChar{};
    return static_cast<LRESULT>(n);
}

template <typename To, typename From>
LRESULT CreateAcross(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, const From* cs)
{
    static_assert(sizeof(To) == sizeof(From), "the two forms differ only in their strings' characters");
    if (!cs) {
        return proc(hwnd, msg, wParam, 0);
    }
    using ToChar = std::remove_cv_t<std::remove_pointer_t<decltype(To::lpszName)>>;
    std::basic_string<ToChar> name;
    std::basic_string<ToChar> className;
    To converted{};
    std::memcpy(&converted, cs, sizeof(converted));
    if (IsText(cs->lpszName)) {
        if constexpr (sizeof(ToChar) == 1) {
            name = AnsiOf(cs->lpszName);
        } else {
            name = WideOf(cs->lpszName);
        }
        converted.lpszName = name.c_str();
    }
    if (IsText(cs->lpszClass)) {
        if constexpr (sizeof(ToChar) == 1) {
            className = AnsiOf(cs->lpszClass);
        } else {
            className = WideOf(cs->lpszClass);
        }
        converted.lpszClass = className.c_str();
    }
    return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(&converted));
}

bool (*&ListBoxTest())(HWND)
{
    static bool (*isListBox)(HWND) = nullptr;
    return isListBox;
}

bool (*&ComboBoxTest())(HWND)
{
    static bool (*isComboBox)(HWND) = nullptr;
    return isComboBox;
}

// A list box's and a combo box's messages that carry an item's text. Only the predefined list box and combo box
// read them as text; to any other window they are numbers of its own, passed unchanged.
bool CarriesListText(HWND hwnd, UINT msg)
{
    switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
    case LB_GETTEXT: return ListBoxTest() && ListBoxTest()(hwnd);
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING:
    case CB_GETLBTEXT: return ComboBoxTest() && ComboBoxTest()(hwnd);
    default: return false;
    }
}

// LB_GETTEXT and CB_GETLBTEXT have no buffer size: the program makes the buffer as long as LB_GETTEXTLEN (or
// CB_GETLBTEXTLEN) said, and the text's length is the same in either form.
template <typename SenderChar, typename ProcChar>
LRESULT GetListTextAcross(WNDPROC proc, HWND hwnd, UINT msg, WPARAM index, LPARAM lParam)
{
    auto* out = reinterpret_cast<SenderChar*>(lParam);
    const UINT lengthMsg = msg == CB_GETLBTEXT ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const LRESULT length = proc(hwnd, lengthMsg, index, 0);
    if (!out || length < 0) {
        return proc(hwnd, msg, index, lParam ? lParam : 0);
    }
    std::vector<ProcChar> own(static_cast<std::size_t>(length) + 1, ProcChar{});
    const LRESULT answer = proc(hwnd, msg, index, reinterpret_cast<LPARAM>(own.data()));
    if (answer < 0) {
        return answer;
    }
    own.back() = ProcChar{};
    const auto converted = [&] {
        if constexpr (sizeof(SenderChar) == 1) {
            return AnsiOf(own.data());
        } else {
            return WideOf(own.data());
        }
    }();
    std::copy(converted.begin(), converted.end(), out);
    out[converted.size()] = SenderChar{};
    return static_cast<LRESULT>(converted.size());
}

// The item messages that take text in lParam: it is converted to the procedure's form.
LRESULT ListTextAcross(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == LB_GETTEXT || msg == CB_GETLBTEXT) {
        return procUnicode ? GetListTextAcross<char, wchar_t>(proc, hwnd, msg, wParam, lParam)
                           : GetListTextAcross<wchar_t, char>(proc, hwnd, msg, wParam, lParam);
    }
    if (!lParam) {
        return proc(hwnd, msg, wParam, lParam);
    }
    if (procUnicode) {
        const std::wstring wide = WideOf(reinterpret_cast<const char*>(lParam));
        return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    const std::string ansi = AnsiOf(reinterpret_cast<const wchar_t*>(lParam));
    return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(ansi.c_str()));
}

bool (*&EditTest())(HWND)
{
    static bool (*isEdit)(HWND) = nullptr;
    return isEdit;
}

// An edit control's messages that carry text or a character. As with the list box's, only the predefined edit
// control reads them so.
bool CarriesEditText(HWND hwnd, UINT msg)
{
    switch (msg) {
    case EM_REPLACESEL:
    case EM_GETLINE:
    case EM_SETPASSWORDCHAR:
    case EM_GETPASSWORDCHAR: break;
    default: return false;
    }
    return EditTest() && EditTest()(hwnd);
}

// EM_GETLINE: the buffer's first word holds its size in characters, and the line comes back without a terminator.
template <typename SenderChar, typename ProcChar>
LRESULT GetEditLineAcross(WNDPROC proc, HWND hwnd, WPARAM line, LPARAM lParam)
{
    auto* out = reinterpret_cast<SenderChar*>(lParam);
    if (!out) {
        return proc(hwnd, EM_GETLINE, line, 0);
    }
    WORD room = 0;
    std::memcpy(&room, out, sizeof room);
    std::vector<ProcChar> own(std::max<std::size_t>(room, sizeof(WORD)) + 1, ProcChar{});
    std::memcpy(own.data(), &room, sizeof room);
    const LRESULT answer = proc(hwnd, EM_GETLINE, line, reinterpret_cast<LPARAM>(own.data()));
    const std::size_t written = std::min<std::size_t>(static_cast<std::size_t>(std::max<LRESULT>(answer, 0)), room);
    own.resize(written);
    own.push_back(ProcChar{});
    const auto converted = [&] {
        if constexpr (sizeof(SenderChar) == 1) {
            return AnsiOf(own.data());
        } else {
            return WideOf(own.data());
        }
    }();
    const std::size_t n = std::min<std::size_t>(converted.size(), room);
    std::copy_n(converted.data(), n, out);
    return static_cast<LRESULT>(n);
}

LRESULT EditTextAcross(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case EM_GETLINE:
        return procUnicode ? GetEditLineAcross<char, wchar_t>(proc, hwnd, wParam, lParam)
                           : GetEditLineAcross<wchar_t, char>(proc, hwnd, wParam, lParam);
    case EM_SETPASSWORDCHAR:
        return proc(hwnd, msg, procUnicode ? CharacterToUnicode(WM_CHAR, wParam) : CharacterToAnsi(WM_CHAR, wParam),
                    lParam);
    case EM_GETPASSWORDCHAR: {
        const LRESULT c = proc(hwnd, msg, wParam, lParam);
        return c == 0 ? 0
                      : static_cast<LRESULT>(procUnicode ? CharacterToAnsi(WM_CHAR, static_cast<WPARAM>(c))
                                                         : CharacterToUnicode(WM_CHAR, static_cast<WPARAM>(c)));
    }
    default: break;
    }
    if (!lParam) {
        return proc(hwnd, msg, wParam, lParam);
    }
    if (procUnicode) {
        const std::wstring wide = WideOf(reinterpret_cast<const char*>(lParam));
        return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    const std::string ansi = AnsiOf(reinterpret_cast<const wchar_t*>(lParam));
    return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(ansi.c_str()));
}

} // namespace

void SetListBoxTest(bool (*isListBox)(HWND))
{
    ListBoxTest() = isListBox;
}

void SetComboBoxTest(bool (*isComboBox)(HWND))
{
    ComboBoxTest() = isComboBox;
}

void SetEditTest(bool (*isEdit)(HWND))
{
    EditTest() = isEdit;
}

bool IsCharacterMessage(UINT msg)
{
    return msg == WM_CHAR || msg == WM_DEADCHAR || msg == WM_SYSCHAR || msg == WM_SYSDEADCHAR || msg == WM_MENUCHAR;
}

WPARAM CharacterToUnicode(UINT msg, WPARAM ansi)
{
    // WM_MENUCHAR keeps the menu's kind in its high word.
    if (msg == WM_MENUCHAR) {
        return MAKEWPARAM(static_cast<WORD>(UnicodeFromAnsi(LOBYTE(ansi))), HIWORD(ansi));
    }
    // Only a byte is an ANSI character; anything wider is passed on as the sender gave it.
    return ansi <= 0xFF ? static_cast<WPARAM>(UnicodeFromAnsi(static_cast<unsigned char>(ansi))) : ansi;
}

WPARAM CharacterToAnsi(UINT msg, WPARAM unicode)
{
    if (msg == WM_MENUCHAR) {
        return MAKEWPARAM(static_cast<unsigned char>(AnsiFromUnicode(LOWORD(unicode))), HIWORD(unicode));
    }
    return static_cast<unsigned char>(AnsiFromUnicode(static_cast<char32_t>(unicode)));
}

LRESULT CallInForm(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                   bool senderUnicode)
{
    if (!proc) {
        return 0;
    }
    if (procUnicode == senderUnicode) {
        return proc(hwnd, msg, wParam, lParam);
    }
    if (CarriesListText(hwnd, msg)) {
        return ListTextAcross(proc, procUnicode, hwnd, msg, wParam, lParam);
    }
    if (CarriesEditText(hwnd, msg)) {
        return EditTextAcross(proc, procUnicode, hwnd, msg, wParam, lParam);
    }
    const auto* text = reinterpret_cast<const void*>(lParam);
    switch (msg) {
    case WM_SETTEXT:
    case WM_SETTINGCHANGE: {
        if (!IsText(text)) {
            break;
        }
        if (procUnicode) {
            const std::wstring wide = WideOf(reinterpret_cast<const char*>(lParam));
            return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        const std::string ansi = AnsiOf(reinterpret_cast<const wchar_t*>(lParam));
        return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(ansi.c_str()));
    }
    case WM_GETTEXT:
        return procUnicode ? GetTextAcross<char, wchar_t>(proc, hwnd, wParam, lParam)
                           : GetTextAcross<wchar_t, char>(proc, hwnd, wParam, lParam);
    case WM_NCCREATE:
    case WM_CREATE:
        return procUnicode ? CreateAcross<CREATESTRUCTW>(proc, hwnd, msg, wParam,
                                                         reinterpret_cast<const CREATESTRUCTA*>(lParam))
                           : CreateAcross<CREATESTRUCTA>(proc, hwnd, msg, wParam,
                                                         reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
    case WM_MENUCHAR:
        return proc(hwnd, msg, procUnicode ? CharacterToUnicode(msg, wParam) : CharacterToAnsi(msg, wParam), lParam);
    default: break;
    }
    // WM_GETTEXTLENGTH passes unchanged: a character of one form is one of the other, so the count holds for both.
    return proc(hwnd, msg, wParam, lParam);
}

} // namespace thinwin
