// MessageBox: the modal box of MessageBoxA and MessageBoxW: its icon, its text in a static control and its set of
// buttons, centred on the screen, with a loop of its own that keeps the dialog keys while the owner is disabled.
#include "core/CodePage.h"
#include "user/DialogLoop.h"
#include "user/Menu.h"
#include "user/Window.h"
#include "user/WindowMenu.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

namespace thinwin {
namespace {

// The box is a dialog window, of the dialog class.
constexpr char kBoxClass[] = "#32770";
// The platform's identifier for a message box's text.
constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 32;
constexpr UINT kLastButtonSet = MB_CANCELTRYCONTINUE;

struct ButtonSet {
    int ids[3];
    int count;
};

// By the button set's number, in the order the platform lays the buttons out from the left.
constexpr ButtonSet kButtonSets[] = {
    {{IDOK}, 1},        {{IDOK, IDCANCEL}, 2},    {{IDABORT, IDRETRY, IDIGNORE}, 3},       {{IDYES, IDNO, IDCANCEL}, 3},
    {{IDYES, IDNO}, 2}, {{IDRETRY, IDCANCEL}, 2}, {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3},
};

const wchar_t* ButtonText(int id)
{
    switch (id) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Cancel";
    case IDABORT: return L"&Abort";
    case IDRETRY: return L"&Retry";
    case IDIGNORE: return L"&Ignore";
    case IDYES: return L"&Yes";
    case IDNO: return L"&No";
    case IDTRYAGAIN: return L"&Try Again";
    default: return L"&Continue";
    }
}

struct BoxState {
    bool done = false;
    int result = IDOK;
    // What Escape and the close box answer: IDCANCEL with a Cancel button, IDOK for the OK button alone, 0 (they do
    // nothing) otherwise.
    int escapeAnswer = IDOK;
    LPCSTR icon = nullptr;
    std::vector<HWND> buttons;
    // The control that gets the focus back when the box is active again, as a dialog keeps it: disabling the box
    // under a box of its own takes the focus away before the box is deactivated.
    HWND focusSave = nullptr;
};

BoxState* StateOf(HWND box)
{
    return reinterpret_cast<BoxState*>(GetWindowLongPtrA(box, DWLP_USER));
}

void Answer(BoxState& state, int id)
{
    state.result = id;
    state.done = true;
}

bool IsBoxButton(const BoxState& state, HWND hwnd)
{
    return std::find(state.buttons.begin(), state.buttons.end(), hwnd) != state.buttons.end();
}

// The focus moves among the buttons in a ring, and the default frame moves with it, as a dialog's push buttons do:
// Enter then presses the button that has the focus.
void FocusButton(BoxState& state, HWND next)
{
    for (HWND button : state.buttons) {
        const bool isDefault = button == next;
        const bool wasDefault = (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (isDefault != wasDefault) {
            SendMessageA(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
    SetFocus(next);
}

void MoveFocus(BoxState& state, int step)
{
    const auto at = std::find(state.buttons.begin(), state.buttons.end(), GetFocus());
    const int count = static_cast<int>(state.buttons.size());
    const int from = at == state.buttons.end() ? 0 : static_cast<int>(at - state.buttons.begin());
    FocusButton(state, state.buttons[static_cast<std::size_t>((from + step + count) % count)]);
}

// The button whose '&' mark names the character, if any.
HWND ButtonForMnemonic(const BoxState& state, wchar_t key)
{
    const wint_t wanted = std::towupper(static_cast<wint_t>(key));
    for (HWND button : state.buttons) {
        const std::wstring text = ButtonText(GetDlgCtrlID(button));
        const std::size_t mark = text.find(L'&');
        if (mark != std::wstring::npos && mark + 1 < text.size() &&
            std::towupper(static_cast<wint_t>(text[mark + 1])) == wanted) {
            return button;
        }
    }
    return nullptr;
}

// The dialog keys the box's loop takes before the message is dispatched: true when it was one of them.
bool TakeDialogKey(HWND box, BoxState& state, const MSG& msg)
{
    if (msg.hwnd != box && !IsChild(box, msg.hwnd)) {
        return false;
    }
    if (msg.message == WM_KEYDOWN) {
        switch (msg.wParam) {
        case VK_RETURN: {
            const HWND focus = GetFocus();
            Answer(state, GetDlgCtrlID(IsBoxButton(state, focus) ? focus : state.buttons.front()));
            return true;
        }
        case VK_ESCAPE:
            if (state.escapeAnswer) {
                Answer(state, state.escapeAnswer);
            }
            return true;
        case VK_TAB: MoveFocus(state, GetKeyState(VK_SHIFT) < 0 ? -1 : 1); return true;
        case VK_LEFT:
        case VK_UP: MoveFocus(state, -1); return true;
        case VK_RIGHT:
        case VK_DOWN: MoveFocus(state, 1); return true;
        default: return false;
        }
    }
    // A mnemonic presses its button, typed alone or with Alt, as push buttons want no characters of their own.
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        if (const HWND button = ButtonForMnemonic(state, static_cast<wchar_t>(msg.wParam))) {
            FocusButton(state, button);
            Answer(state, GetDlgCtrlID(button));
            return true;
        }
        return msg.message == WM_CHAR;
    }
    return false;
}

void PaintIcon(HWND box, const BoxState& state)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(box, &ps);
    if (state.icon) {
        DrawIcon(hdc, kMargin, kMargin, LoadIconA(nullptr, state.icon));
    }
    EndPaint(box, &ps);
}

// The box's own answers, before the dialog's default processing: the box keeps its answer in its state rather than
// through EndDialog, and runs its own keys.
LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    BoxState* state = StateOf(hwnd);
    switch (msg) {
    case WM_COMMAND:
        if (state && HIWORD(wParam) == BN_CLICKED && IsBoxButton(*state, reinterpret_cast<HWND>(lParam))) {
            Answer(*state, LOWORD(wParam));
        }
        return 0;
    case WM_PAINT:
        if (state) {
            PaintIcon(hwnd, *state);
            return 0;
        }
        return DefDlgProcW(hwnd, msg, wParam, lParam);
    case WM_ACTIVATE:
        if (state) {
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (IsChild(hwnd, GetFocus())) {
                    state->focusSave = GetFocus();
                }
                return 0;
            }
            if (IsChild(hwnd, state->focusSave)) {
                SetFocus(state->focusSave);
                return 0;
            }
        }
        return DefDlgProcW(hwnd, msg, wParam, lParam);
    case WM_SYSCOMMAND:
        // Without an answer for Escape the box cannot be closed, by its close box or by Alt+F4.
        if (state && (wParam & 0xFFF0) == SC_CLOSE && !state->escapeAnswer) {
            return 0;
        }
        return DefDlgProcW(hwnd, msg, wParam, lParam);
    case WM_CLOSE:
        if (state && state->escapeAnswer) {
            Answer(*state, state->escapeAnswer);
        }
        return 0;
    default: return DefDlgProcW(hwnd, msg, wParam, lParam);
    }
}

// The close box and the window menu's Close item are grey where the box has no answer for closing.
void DisableClose(HWND box)
{
    if (Menu* menu = FindMenuRecord(WindowMenuOf(box))) {
        for (MenuItem& item : menu->items) {
            if (item.id == SC_CLOSE && !(item.flags & MF_POPUP)) {
                item.flags |= MF_GRAYED;
            }
        }
    }
}

// A task-modal box without an owner disables every top-level window of the program that takes input now, and
// gives back only those.
std::vector<HWND> DisableTopLevelWindows()
{
    std::vector<HWND> disabled;
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (IsWindowEnabled(w)) {
            disabled.push_back(w);
        }
    }
    for (HWND w : disabled) {
        EnableWindow(w, FALSE);
    }
    return disabled;
}

bool ValidType(UINT type)
{
    const UINT icon = type & MB_ICONMASK;
    return (type & MB_TYPEMASK) <= kLastButtonSet &&
           (icon == 0 || icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION ||
            icon == MB_ICONASTERISK) &&
           (type & MB_MODEMASK) != MB_MODEMASK;
}

LPCSTR IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

} // namespace

SIZE MeasureText(const std::wstring& text, UINT format, int widthLimit)
{
    const HDC hdc = GetDC(nullptr);
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, widthLimit, 0};
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    ReleaseDC(nullptr, hdc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int ShowMessageBox(HWND hWnd, const std::wstring& text, const std::wstring& caption, UINT type)
{
    if (!ValidType(type)) {
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    HWND owner = nullptr;
    if (hWnd) {
        if (!FindWindowRecord(hWnd)) {
            return 0;
        }
        owner = GetAncestor(hWnd, GA_ROOT);
    }
    const ButtonSet& set = kButtonSets[type & MB_TYPEMASK];
    BoxState state;
    state.icon = IconOf(type);
    const bool hasCancel = std::find(set.ids, set.ids + set.count, IDCANCEL) != set.ids + set.count;
    state.escapeAnswer = hasCancel ? IDCANCEL : (set.count == 1 ? IDOK : 0);

    // The text wraps at five eighths of the screen's width; line breaks come from CR, LF or both.
    const SIZE screen = CurrentBackend().ScreenSize();
    const UINT textFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;
    const SIZE textSize = MeasureText(text, textFormat, screen.cx * 5 / 8);
    const SIZE captionSize = MeasureText(caption, DT_SINGLELINE | DT_NOPREFIX, screen.cx);
    // The icon stands at the top left; the text goes to its right, centred on it while it is shorter than the icon.
    const int textLeft = state.icon ? kMargin + kIconSize + kMargin : kMargin;
    const int topBand = state.icon ? std::max<int>(kIconSize, textSize.cy) : textSize.cy;
    const int textTop = kMargin + (topBand - textSize.cy) / 2;
    const int buttonsWidth = set.count * kButtonWidth + (set.count - 1) * kButtonGap;
    const int clientWidth = std::max({textLeft + static_cast<int>(textSize.cx) + kMargin, buttonsWidth + 2 * kMargin,
                                      static_cast<int>(captionSize.cx) + 2 * GetSystemMetrics(SM_CXSIZE) + kMargin});
    const int clientHeight = kMargin + topBand + kMargin + kButtonHeight + kMargin;

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const bool topmost = (type & (MB_TOPMOST | MB_SYSTEMMODAL)) != 0;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | (topmost ? WS_EX_TOPMOST : 0);
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    // Centred on the screen, the owner's monitor, whatever the owner's place, and kept on it.
    int x = (screen.cx - width) / 2;
    int y = (screen.cy - height) / 2;
    x = std::max(0, std::min<int>(x, screen.cx - width));
    y = std::max(0, std::min<int>(y, screen.cy - height));

    // Made by the wide calls, so that the text keeps characters the code page lacks.
    const std::wstring boxClass(kBoxClass, kBoxClass + sizeof kBoxClass - 1);
    const HWND box = CreateWindowExW(exStyle, boxClass.c_str(), caption.c_str(), style, x, y, width, height, owner,
                                     nullptr, nullptr, nullptr);
    if (!box) {
        return 0;
    }
    SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProc));
    SetWindowLongPtrA(box, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    if (!state.escapeAnswer) {
        DisableClose(box);
    }
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                       textLeft, textTop, textSize.cx, textSize.cy, box,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr, nullptr);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // A default button number beyond the set falls back to the first button.
    const int defaultIndex = static_cast<int>((type & MB_DEFMASK) >> 8);
    const int defaultButton = defaultIndex < set.count ? defaultIndex : 0;
    const int buttonTop = clientHeight - kMargin - kButtonHeight;
    int buttonLeft = (clientWidth - buttonsWidth) / 2;
    for (int i = 0; i < set.count; ++i) {
        const DWORD kind = i == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        const HWND button =
            CreateWindowExW(0, L"BUTTON", ButtonText(set.ids[i]), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, buttonLeft,
                            buttonTop, kButtonWidth, kButtonHeight, box,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(set.ids[i])), nullptr, nullptr);
        SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        state.buttons.push_back(button);
        buttonLeft += kButtonWidth + kButtonGap;
    }
    const HWND firstFocus = state.buttons[static_cast<std::size_t>(defaultButton)];
    state.focusSave = firstFocus;

    // Modal: the owner takes no input until the box is gone; a task-modal box without one holds every window.
    DialogLoop loop(box, owner, false);
    std::vector<HWND> heldWindows;
    if (!owner && (type & MB_MODEMASK) == MB_TASKMODAL) {
        heldWindows = DisableTopLevelWindows();
    }
    MessageBeep(type & MB_ICONMASK);
    ShowWindow(box, SW_SHOWNORMAL);
    if (type & MB_SETFOREGROUND) {
        SetForegroundWindow(box);
    }
    UpdateWindow(box);
    SetFocus(firstFocus);

    const bool quit = !loop.Run([&] { return state.done; }, [&](MSG& msg) { return TakeDialogKey(box, state, msg); });
    for (HWND w : heldWindows) {
        if (IsWindow(w)) {
            EnableWindow(w, TRUE);
        }
    }
    const bool destroyedUnder = !IsWindow(box);
    if (!destroyedUnder) {
        SetWindowLongPtrA(box, DWLP_USER, 0);
    }
    loop.Finish();
    // A box destroyed by someone else (with its owner, say) was never answered.
    return quit || destroyedUnder ? 0 : state.result;
}

} // namespace thinwin

using thinwin::ShowMessageBox;
using thinwin::WideFromAnsi;

extern "C" {

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    return ShowMessageBox(hWnd, WideFromAnsi(lpText ? lpText : ""), WideFromAnsi(lpCaption ? lpCaption : "Error"),
                          uType);
}

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType)
{
    return ShowMessageBox(hWnd, lpText ? lpText : L"", lpCaption ? lpCaption : L"Error", uType);
}

} // extern "C"
