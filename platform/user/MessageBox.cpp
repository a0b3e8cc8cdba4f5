// MessageBox: the modal box of MessageBoxA and MessageBoxW: its text in a static control, an OK button, centred on
// its owner, with a loop of its own while the owner is disabled.
#include "user/MessageBox.h"

#include "core/CodePage.h"
#include "user/Window.h"

#include <algorithm>
#include <string>

namespace thinwin {
namespace {

// The box's class, named as the platform names its dialog windows.
constexpr char kBoxClass[] = "#32770";
// The platform's identifier for a message box's text.
constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

struct BoxState {
    bool done = false;
    int result = IDOK;
    // The control that gets the focus back when the box is active again, as a dialog keeps it: disabling the box
    // under a box of its own takes the focus away before the box is deactivated.
    HWND focusSave = nullptr;
};

BoxState* StateOf(HWND box)
{
    return reinterpret_cast<BoxState*>(GetWindowLongPtrA(box, 0));
}

// The class's procedure passes on in the narrow form; the box, once made, in the wide one (see ShowMessageBox).
template <LRESULT(WINAPI* Default)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) {
            if (BoxState* state = StateOf(hwnd)) {
                state->result = IDOK;
                state->done = true;
            }
        }
        return 0;
    case WM_ACTIVATE:
        if (BoxState* state = StateOf(hwnd)) {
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
        return Default(hwnd, msg, wParam, lParam);
    case WM_CLOSE:
        // With only an OK button, closing the box answers OK.
        if (BoxState* state = StateOf(hwnd)) {
            state->result = IDOK;
            state->done = true;
        }
        return 0;
    default: return Default(hwnd, msg, wParam, lParam);
    }
}

} // namespace

WNDCLASSA MessageBoxClassInfo()
{
    WNDCLASSA info{};
    info.lpfnWndProc = BoxProc<DefWindowProcA>;
    info.cbWndExtra = sizeof(LONG_PTR);
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    info.lpszClassName = kBoxClass;
    return info;
}

SIZE MeasureText(const std::wstring& text, UINT format, int widthLimit)
{
    const HDC hdc = GetDC(nullptr);
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, widthLimit, 0};
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    ReleaseDC(nullptr, hdc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int ShowMessageBox(HWND hWnd, const std::wstring& text, const std::wstring& caption)
{
    HWND owner = nullptr;
    if (hWnd) {
        if (!FindWindowRecord(hWnd)) {
            return 0;
        }
        owner = GetAncestor(hWnd, GA_ROOT);
    }

    // The text wraps at five eighths of the screen's width; line breaks come from CR, LF or both.
    const SIZE screen = CurrentBackend().ScreenSize();
    const UINT textFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;
    const SIZE textSize = MeasureText(text, textFormat, screen.cx * 5 / 8);
    const SIZE captionSize = MeasureText(caption, DT_SINGLELINE | DT_NOPREFIX, screen.cx);
    const int clientWidth = std::max({static_cast<int>(textSize.cx) + 2 * kMargin, kButtonWidth + 2 * kMargin,
                                      static_cast<int>(captionSize.cx) + 2 * GetSystemMetrics(SM_CXSIZE) + kMargin});
    const int clientHeight = kMargin + textSize.cy + kMargin + kButtonHeight + kMargin;

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    // Centred on its owner, or on the screen without one, and kept on the screen.
    RECT around{0, 0, screen.cx, screen.cy};
    if (owner) {
        GetWindowRect(owner, &around);
    }
    int x = around.left + (around.right - around.left - width) / 2;
    int y = around.top + (around.bottom - around.top - height) / 2;
    x = std::max(0, std::min<int>(x, screen.cx - width));
    y = std::max(0, std::min<int>(y, screen.cy - height));

    // Made by the wide calls, so that the text keeps characters the code page lacks.
    const std::wstring boxClass(kBoxClass, kBoxClass + sizeof kBoxClass - 1);
    const HWND box = CreateWindowExW(exStyle, boxClass.c_str(), caption.c_str(), style, x, y, width, height, owner,
                                     nullptr, nullptr, nullptr);
    if (!box) {
        return 0;
    }
    // The class is a narrow one, so its window took the caption in the narrow form; a wide procedure makes the box
    // a Unicode window, as the platform's message box is whichever form was called, and the caption is then kept
    // whole.
    SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProc<DefWindowProcW>));
    SetWindowTextW(box, caption.c_str());
    BoxState state;
    SetWindowLongPtrA(box, 0, reinterpret_cast<LONG_PTR>(&state));
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                       kMargin, kMargin, textSize.cx, textSize.cy, box,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr, nullptr);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const HWND ok =
        CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        (clientWidth - kButtonWidth) / 2, clientHeight - kMargin - kButtonHeight, kButtonWidth,
                        kButtonHeight, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
    SendMessageA(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    state.focusSave = ok;

    // Modal: the owner takes no input until the box is gone.
    const bool disabledOwner = owner && !EnableWindow(owner, FALSE);
    ShowWindow(box, SW_SHOWNORMAL);
    UpdateWindow(box);
    SetFocus(ok);

    bool quit = false;
    while (!state.done && IsWindow(box)) {
        MSG msg;
        if (owner && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(box));
            // An owner that destroys itself here takes the box with it: nothing is left to wait for.
            if (!IsWindow(box)) {
                break;
            }
        }
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit message belongs to the program's own loop; the box ends without an answer.
            PostQuitMessage(static_cast<int>(msg.wParam));
            quit = true;
            break;
        }
        if (got == -1) {
            continue;
        }
        // Enter presses the default button and Escape answers the box, as dialog keys do.
        if (msg.message == WM_KEYDOWN && (msg.hwnd == box || IsChild(box, msg.hwnd)) &&
            (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
            state.result = IDOK;
            state.done = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    // The owner comes back before the box goes, so that activation returns to it. An owner still disabled (by
    // another box open below this one) is no place for the focus: activation then goes on to the next window that
    // can take it, that other box.
    if (disabledOwner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    const bool destroyedUnder = !IsWindow(box);
    if (!destroyedUnder) {
        SetWindowLongPtrA(box, 0, 0);
        if (owner && IsWindow(owner) && IsWindowEnabled(owner)) {
            SetActiveWindow(owner);
        }
        DestroyWindow(box);
    }
    // A box destroyed by someone else (with its owner, say) was never answered.
    return quit || destroyedUnder ? 0 : state.result;
}

} // namespace thinwin

using thinwin::ShowMessageBox;
using thinwin::WideFromAnsi;

extern "C" {

// Only MB_OK is built: whatever the type asks for, the box shows its text and an OK button.
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT)
{
    return ShowMessageBox(hWnd, WideFromAnsi(lpText ? lpText : ""), WideFromAnsi(lpCaption ? lpCaption : "Error"));
}

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT)
{
    return ShowMessageBox(hWnd, lpText ? lpText : L"", lpCaption ? lpCaption : L"Error");
}

} // extern "C"
