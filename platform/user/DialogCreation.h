// DialogCreation: a dialog made from its template, modeless or run as a modal dialog box.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace thinwin {

// The template is at most size bytes long (SIZE_MAX when the caller does not say). unicode: the dialog and its
// controls are made through the W calls and take Unicode text.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc,
                              LPARAM param, bool unicode);
// A dialog template among the module's resources (RT_DIALOG), its bytes and their size; false with FindResource's
// error when there is none.
struct DialogResource {
    const void* data = nullptr;
    std::size_t size = 0;
};
bool FindDialogResource(HINSTANCE instance, LPCWSTR name, DialogResource& found);

INT_PTR RunDialogBox(HINSTANCE instance, const void* data, std::size_t size, HWND parent, DLGPROC proc, LPARAM param,
                     bool unicode);

// A narrow resource name in the wide form: a number passes as itself.
class ResourceNameOf {
public:
    explicit ResourceNameOf(LPCSTR name);
    LPCWSTR Get() const { return m_number ? m_number : m_text.c_str(); }

private:
    LPCWSTR m_number = nullptr;
    std::wstring m_text;
};

} // namespace thinwin
