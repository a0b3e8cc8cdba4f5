// DialogCreation: a dialog made from its template, modeless or run as a modal dialog box.
#pragma once

#include <windows.h>

#include <cstddef>

namespace thinwin {

// The template is at most size bytes long (SIZE_MAX when the caller does not say). unicode: the dialog and its
// controls are made through the W calls and take Unicode text.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc,
                              LPARAM param, bool unicode);
INT_PTR RunDialogBox(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc, LPARAM param,
                     bool unicode);

} // namespace thinwin
