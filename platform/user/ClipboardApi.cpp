// ClipboardApi: the clipboard calls, their arguments checked, over the program's clipboard.
#include "core/CodePage.h"
#include "user/Clipboard.h"
#include "user/ClipboardFormatNames.h"
#include "user/Window.h"

#include <windows.h>

namespace thinwin {
namespace {

UINT RegisterFormat(const std::wstring& name)
{
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const UINT format = ClipboardFormatNames::Instance().Register(name);
    if (format == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return format;
}

} // namespace
} // namespace thinwin

using thinwin::Clipboard;
using thinwin::FindWindowRecord;
using thinwin::RegisterFormat;
using thinwin::WideFromAnsi;

extern "C" {

BOOL WINAPI OpenClipboard(HWND hWndNewOwner)
{
    if (hWndNewOwner && !FindWindowRecord(hWndNewOwner)) {
        return FALSE;
    }
    return Clipboard::Instance().Open(hWndNewOwner);
}

BOOL WINAPI CloseClipboard(void)
{
    return Clipboard::Instance().Close();
}

BOOL WINAPI EmptyClipboard(void)
{
    return Clipboard::Instance().Empty();
}

HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem)
{
    return Clipboard::Instance().SetData(uFormat, hMem);
}

HANDLE WINAPI GetClipboardData(UINT uFormat)
{
    return Clipboard::Instance().GetData(uFormat);
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format)
{
    return Clipboard::Instance().IsAvailable(format) ? TRUE : FALSE;
}

int WINAPI CountClipboardFormats(void)
{
    return Clipboard::Instance().CountFormats();
}

UINT WINAPI EnumClipboardFormats(UINT format)
{
    return Clipboard::Instance().EnumFormats(format);
}

HWND WINAPI GetClipboardOwner(void)
{
    return Clipboard::Instance().Owner();
}

HWND WINAPI GetOpenClipboardWindow(void)
{
    return Clipboard::Instance().OpenWindow();
}

DWORD WINAPI GetClipboardSequenceNumber(void)
{
    return Clipboard::Instance().SequenceNumber();
}

UINT WINAPI RegisterClipboardFormatA(LPCSTR lpszFormat)
{
    if (!lpszFormat) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterFormat(WideFromAnsi(lpszFormat));
}

UINT WINAPI RegisterClipboardFormatW(LPCWSTR lpszFormat)
{
    if (!lpszFormat) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterFormat(lpszFormat);
}

} // extern "C"
