// DialogCreation: CreateDialogIndirectParamA/W, DialogBoxIndirectParamA/W and EndDialog, GetDialogBaseUnits and
// MapDialogRect: a dialog and its controls from a template, in dialog units of its font.
#include "user/DialogCreation.h"

#include "core/CodePage.h"
#include "user/Dialog.h"
#include "user/DialogLoop.h"
#include "user/DialogNavigation.h"
#include "user/DialogTemplate.h"
#include "user/Window.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace thinwin {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

// The predefined classes a template names by number.
const wchar_t* PredefinedClass(WORD ordinal)
{
    switch (ordinal) {
    case 0x0080: return L"BUTTON";
    case 0x0081: return L"EDIT";
    case 0x0082: return L"STATIC";
    case 0x0083: return L"LISTBOX";
    case 0x0084: return L"SCROLLBAR";
    case 0x0085: return L"COMBOBOX";
    default: return nullptr;
    }
}

// A resource number as a title names it for the control: "#" and the number, as resource names are written, so a
// static control of SS_ICON finds its icon by it.
std::wstring TitleText(const TemplateName& title)
{
    return title.isOrdinal ? L"#" + std::to_wstring(title.ordinal) : title.text;
}

HFONT MakeTemplateFont(const DialogTemplate& dialog)
{
    const HDC hdc = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    LOGFONTW font{};
    font.lfHeight = -MulDiv(dialog.pointSize, pixelsPerInch, 72);
    font.lfWeight = dialog.weight;
    font.lfItalic = dialog.italic ? TRUE : FALSE;
    font.lfCharSet = dialog.charSet;
    const std::size_t length = std::min<std::size_t>(dialog.faceName.size(), LF_FACESIZE - 1);
    dialog.faceName.copy(font.lfFaceName, length);
    return CreateFontIndirectW(&font);
}

// CreateWindowExW, or CreateWindowExA with the names and text converted, by the dialog's form; a class given by
// number passes as an atom.
HWND MakeWindow(bool unicode, DWORD exStyle, LPCWSTR className, const std::wstring& text, DWORD style, const RECT& r,
                HWND parent, HMENU menu, HINSTANCE instance, const void* param)
{
    LPVOID createParam = const_cast<void*>(param);
    if (unicode) {
        return CreateWindowExW(exStyle, className, text.c_str(), style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, menu, instance, createParam);
    }
    const std::string ansiClass = IS_INTRESOURCE(className) ? std::string() : AnsiFromWide(className);
    const LPCSTR classArgument = IS_INTRESOURCE(className) ? reinterpret_cast<LPCSTR>(className) : ansiClass.c_str();
    return CreateWindowExA(exStyle, classArgument, AnsiFromWide(text).c_str(), style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, menu, instance, createParam);
}

RECT DialogUnitsToPixels(SIZE units, short x, short y, short cx, short cy)
{
    const int left = MulDiv(x, units.cx, 4);
    const int top = MulDiv(y, units.cy, 8);
    return RECT{left, top, left + MulDiv(cx, units.cx, 4), top + MulDiv(cy, units.cy, 8)};
}

// Where a top-level dialog's window goes: its client area at the template's point in the owner's client area (the
// screen's with DS_ABSALIGN or without an owner), or centred as DS_CENTER and DS_CENTERMOUSE ask.
void PlaceTopLevel(RECT& frame, DWORD style, HWND owner)
{
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    POINT at{frame.left, frame.top};
    if (style & DS_CENTERMOUSE) {
        POINT cursor{};
        GetCursorPos(&cursor);
        at = POINT{cursor.x - width / 2, cursor.y - height / 2};
    } else if (style & DS_CENTER) {
        at = POINT{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
    } else if (owner && !(style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        at.x += origin.x;
        at.y += origin.y;
    }
    // Kept on the screen, moved as little as it takes.
    at.x = std::max(0, std::min(at.x, GetSystemMetrics(SM_CXSCREEN) - width));
    at.y = std::max(0, std::min(at.y, GetSystemMetrics(SM_CYSCREEN) - height));
    frame = RECT{at.x, at.y, at.x + width, at.y + height};
}

// What a failed creation leaves as the last error survives destroying what was made of the dialog so far.
HWND FailAfter(HWND dialog)
{
    const DWORD error = GetLastError();
    DestroyWindow(dialog);
    SetLastError(error);
    return nullptr;
}

bool MakeControls(HWND dialog, const DialogTemplate& tmpl, HINSTANCE instance, const Dialog& record, bool unicode)
{
    for (const DialogItemTemplate& item : tmpl.items) {
        const wchar_t* predefined = item.className.isOrdinal ? PredefinedClass(item.className.ordinal) : nullptr;
        if (item.className.isOrdinal && !predefined) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            if (tmpl.style & DS_NOFAILCREATE) {
                continue;
            }
            return false;
        }
        const LPCWSTR className = predefined ? predefined : item.className.text.c_str();
        const RECT r = DialogUnitsToPixels(record.baseUnits, item.x, item.y, item.cx, item.cy);
        const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id));
        const HWND control = MakeWindow(unicode, item.exStyle, className, TitleText(item.title), item.style | WS_CHILD,
                                        r, dialog, id, instance, item.creationData);
        if (!IsWindow(dialog)) {
            return false;
        }
        if (!control) {
            if (tmpl.style & DS_NOFAILCREATE) {
                continue;
            }
            return false;
        }
        if (record.font) {
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(record.font), FALSE);
        }
        // The template's default push button is the dialog's default from the start.
        if (Dialog* d = FindDialog(dialog);
            d && !d->hasDefaultId && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
            d->defaultId = static_cast<WORD>(item.id);
            d->hasDefaultId = true;
        }
    }
    return true;
}

void ShowDialog(HWND dialog, DWORD style)
{
    ShowWindow(dialog, SW_SHOWNORMAL);
    if (style & DS_SETFOREGROUND) {
        SetForegroundWindow(dialog);
    }
    // The control chosen at WM_INITDIALOG takes the focus once the dialog can hold it, an edit's text selected as
    // the dialog manager gives the focus.
    Dialog* record = FindDialog(dialog);
    if (record && IsWindow(record->focusSave) && IsChild(dialog, record->focusSave) && !IsChild(dialog, GetFocus())) {
        FocusByKeyboard(dialog, record->focusSave);
    }
}

HWND CreateDialogWindow(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc, LPARAM param,
                        bool unicode, bool modal)
{
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    DialogTemplate tmpl;
    if (!ReadDialogTemplate(data, size, tmpl)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    if (parent && !FindWindowRecord(parent)) {
        return nullptr;
    }
    HMENU menu = nullptr;
    if (tmpl.menu.present) {
        menu = LoadMenuW(instance, tmpl.menu.isOrdinal ? MAKEINTRESOURCEW(tmpl.menu.ordinal) : tmpl.menu.text.c_str());
        if (!menu) {
            return nullptr;
        }
    }
    HFONT font = nullptr;
    if (tmpl.style & DS_SETFONT) {
        font = MakeTemplateFont(tmpl);
    }
    const SIZE units = FontBaseUnits(font);

    DWORD exStyle = tmpl.exStyle;
    if (tmpl.style & DS_MODALFRAME) {
        exStyle |= WS_EX_DLGMODALFRAME;
    }
    // A page of controls inside another dialog: the keyboard walks its controls as the outer dialog's own.
    if (tmpl.style & DS_CONTROL) {
        exStyle |= WS_EX_CONTROLPARENT;
    }
    const DWORD style = tmpl.style & ~static_cast<DWORD>(WS_VISIBLE);
    // The template gives the client area; the frame goes around it.
    RECT frame = DialogUnitsToPixels(units, tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    AdjustWindowRectEx(&frame, style, menu != nullptr, exStyle);
    if (!(style & WS_CHILD)) {
        PlaceTopLevel(frame, style, parent);
    }
    const LPCWSTR className = !tmpl.className.present ? kDialogClass
                              : tmpl.className.isOrdinal
                                  ? reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(tmpl.className.ordinal))
                                  : tmpl.className.text.c_str();
    const HWND dialog =
        MakeWindow(unicode, exStyle, className, TitleText(tmpl.title), style, frame, parent, menu, instance, nullptr);
    if (!dialog) {
        const DWORD error = GetLastError();
        if (font) {
            DeleteObject(font);
        }
        if (menu) {
            DestroyMenu(menu);
        }
        SetLastError(error);
        return nullptr;
    }
    Dialog* record = FindDialog(dialog);
    if (!record) {
        // A private class whose procedure never passes on to DefDlgProc is no dialog.
        if (font) {
            DeleteObject(font);
        }
        SetLastError(ERROR_WINDOW_NOT_DIALOG);
        return FailAfter(dialog);
    }
    record->font = font;
    record->ownsFont = font != nullptr;
    record->baseUnits = units;
    record->modal = modal;
    if (proc) {
        SetLastError(ERROR_SUCCESS);
        const auto set = unicode ? SetWindowLongPtrW : SetWindowLongPtrA;
        if (!set(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc)) && GetLastError() != ERROR_SUCCESS) {
            return FailAfter(dialog);
        }
    }
    if (font) {
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (!IsWindow(dialog) || !MakeControls(dialog, tmpl, instance, *record, unicode)) {
        return IsWindow(dialog) ? FailAfter(dialog) : nullptr;
    }
    const HWND first = FirstTabStop(dialog);
    const LRESULT setFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    record = FindDialog(dialog);
    if (record) {
        if (setFocus && first) {
            record->focusSave = first;
        } else if (IsChild(dialog, GetFocus())) {
            record->focusSave = GetFocus();
        }
        // A visible dialog, or a child one, can take the focus now; a hidden one takes it when it shows.
        if (setFocus && first && IsWindowVisible(dialog)) {
            FocusByKeyboard(dialog, first);
        }
    }
    if ((tmpl.style & WS_VISIBLE) && !(record && record->ended)) {
        ShowDialog(dialog, tmpl.style);
    }
    return dialog;
}

} // namespace

ResourceNameOf::ResourceNameOf(LPCSTR name)
{
    if (IS_INTRESOURCE(name)) {
        m_number = reinterpret_cast<LPCWSTR>(name);
    } else {
        m_text = WideFromAnsi(name);
    }
}

bool FindDialogResource(HINSTANCE instance, LPCWSTR name, DialogResource& found)
{
    const HRSRC info = FindResourceW(instance, name, reinterpret_cast<LPCWSTR>(RT_DIALOG));
    if (!info) {
        return false;
    }
    const HGLOBAL loaded = LoadResource(instance, info);
    found.data = loaded ? LockResource(loaded) : nullptr;
    found.size = SizeofResource(instance, info);
    return found.data != nullptr;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc,
                              LPARAM param, bool unicode)
{
    return CreateDialogWindow(instance, data, size, parent, proc, param, unicode, false);
}

INT_PTR RunDialogBox(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc, LPARAM param,
                     bool unicode)
{
    // A dialog box is owned by the top-level window of the window it is given.
    HWND owner = nullptr;
    if (parent) {
        if (!FindWindowRecord(parent)) {
            return -1;
        }
        owner = GetAncestor(parent, GA_ROOT);
        if (IsDesktop(owner)) {
            owner = nullptr;
        }
    }
    const HWND dialog = CreateDialogWindow(instance, data, size, owner, proc, param, unicode, true);
    if (!dialog) {
        return -1;
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    DialogLoop loop(dialog, owner, unicode);
    loop.SetSendIdle(!(style & DS_NOIDLEMSG));
    const auto ended = [dialog] {
        const Dialog* record = FindDialog(dialog);
        return !record || record->ended;
    };
    // The dialog box shows, WS_VISIBLE or not, once it has nothing left to do at its start; a dialog its program
    // hides later stays hidden.
    bool shown = false;
    const auto showOnce = [dialog, style, &shown] {
        if (!shown && !IsWindowVisible(dialog)) {
            ShowDialog(dialog, style);
            UpdateWindow(dialog);
        }
        shown = true;
    };
    if (!ended()) {
        loop.Run(
            ended, [dialog, unicode](MSG& msg) { return TakeDialogMessage(dialog, msg, unicode); }, showOnce);
    }
    const Dialog* record = FindDialog(dialog);
    const INT_PTR result = record ? record->result : 0;
    loop.Finish();
    return result;
}

} // namespace thinwin

using thinwin::CreateDialogFromTemplate;
using thinwin::Dialog;
using thinwin::DialogResource;
using thinwin::FindDialog;
using thinwin::FindDialogResource;
using thinwin::FindWindowRecord;
using thinwin::FontBaseUnits;
using thinwin::ResourceNameOf;
using thinwin::RunDialogBox;

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    return CreateDialogFromTemplate(hInstance, lpTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, false);
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    return CreateDialogFromTemplate(hInstance, lpTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, true);
}

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    return RunDialogBox(hInstance, hDialogTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, false);
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    return RunDialogBox(hInstance, hDialogTemplate, SIZE_MAX, hWndParent, lpDialogFunc, dwInitParam, true);
}

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    DialogResource found;
    if (!FindDialogResource(hInstance, ResourceNameOf(lpTemplateName).Get(), found)) {
        return nullptr;
    }
    return CreateDialogFromTemplate(hInstance, found.data, found.size, hWndParent, lpDialogFunc, dwInitParam, false);
}

HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    DialogResource found;
    if (!FindDialogResource(hInstance, lpTemplateName, found)) {
        return nullptr;
    }
    return CreateDialogFromTemplate(hInstance, found.data, found.size, hWndParent, lpDialogFunc, dwInitParam, true);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    DialogResource found;
    if (!FindDialogResource(hInstance, ResourceNameOf(lpTemplateName).Get(), found)) {
        return -1;
    }
    return RunDialogBox(hInstance, found.data, found.size, hWndParent, lpDialogFunc, dwInitParam, false);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    DialogResource found;
    if (!FindDialogResource(hInstance, lpTemplateName, found)) {
        return -1;
    }
    return RunDialogBox(hInstance, found.data, found.size, hWndParent, lpDialogFunc, dwInitParam, true);
}

BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult)
{
    if (!FindWindowRecord(hDlg)) {
        return FALSE;
    }
    Dialog* dialog = FindDialog(hDlg);
    if (!dialog) {
        SetLastError(ERROR_WINDOW_NOT_DIALOG);
        return FALSE;
    }
    dialog->ended = true;
    dialog->result = nResult;
    // A modeless dialog has no loop of its own to take it down: it goes out of sight until its program destroys it.
    // A modal one's loop may be waiting for a message when the dialog is ended from outside its messages (a step of
    // the owner's idle time, say): an empty message wakes it to see the end.
    if (!dialog->modal) {
        ShowWindow(hDlg, SW_HIDE);
    } else {
        PostMessageA(hDlg, WM_NULL, 0, 0);
    }
    return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void)
{
    const SIZE units = FontBaseUnits(nullptr);
    return MAKELONG(units.cx, units.cy);
}

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    if (!FindWindowRecord(hDlg)) {
        return FALSE;
    }
    const Dialog* dialog = FindDialog(hDlg);
    if (!dialog) {
        SetLastError(ERROR_WINDOW_NOT_DIALOG);
        return FALSE;
    }
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SIZE units = dialog->baseUnits.cx ? dialog->baseUnits : FontBaseUnits(nullptr);
    lpRect->left = MulDiv(lpRect->left, units.cx, 4);
    lpRect->right = MulDiv(lpRect->right, units.cx, 4);
    lpRect->top = MulDiv(lpRect->top, units.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, units.cy, 8);
    return TRUE;
}

} // extern "C"
