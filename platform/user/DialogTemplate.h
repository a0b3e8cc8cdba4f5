// DialogTemplate: a dialog template, DLGTEMPLATE or DLGTEMPLATEEX, read from its documented bytes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace thinwin {

// The menu, class and title fields, and an item's class and title: nothing, a number, or a string.
struct TemplateName {
    bool present = false;
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring text;
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD id = 0;
    TemplateName className;
    TemplateName title;
    // The creation data, as the control's WM_CREATE gets it in lpCreateParams: null when the item has none.
    const void* creationData = nullptr;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    TemplateName menu;
    TemplateName className;
    TemplateName title;
    // DS_SETFONT's font.
    WORD pointSize = 0;
    WORD weight = FW_DONTCARE;
    BYTE italic = FALSE;
    BYTE charSet = DEFAULT_CHARSET;
    std::wstring faceName;
    std::vector<DialogItemTemplate> items;
};

// Reads the template at data, of at most size bytes (SIZE_MAX when the caller does not know). False when the
// template runs past the size, or its fields cannot be what the format allows.
bool ReadDialogTemplate(const void* data, std::size_t size, DialogTemplate& out);

} // namespace thinwin
