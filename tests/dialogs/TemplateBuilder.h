// TemplateBuilder: dialog templates for the tests, written as the documented DLGTEMPLATE and DLGTEMPLATEEX bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace thinwin::test {

// A menu, class or title field: nothing, a number, or a string.
using FieldName = std::variant<std::monostate, WORD, std::wstring>;

struct ItemSpec {
    ItemSpec(FieldName cls, FieldName text, DWORD itemStyle = WS_CHILD | WS_VISIBLE, short left = 0, short top = 0,
             short width = 0, short height = 0, DWORD itemId = 0)
        : className(std::move(cls))
        , title(std::move(text))
        , style(itemStyle)
        , x(left)
        , y(top)
        , cx(width)
        , cy(height)
        , id(itemId)
    {
    }

    FieldName className;
    FieldName title;
    DWORD style = WS_CHILD | WS_VISIBLE;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD id = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    // Creation data: for DLGTEMPLATE written after a size word that counts itself, for DLGTEMPLATEEX after a count
    // of these bytes alone.
    std::vector<BYTE> data;
};

class TemplateBuilder {
public:
    enum class Form { Standard, Extended };

    TemplateBuilder(Form form, DWORD style, short x, short y, short cx, short cy, DWORD exStyle = 0);

    TemplateBuilder& Menu(FieldName name);
    TemplateBuilder& Class(FieldName name);
    TemplateBuilder& Title(FieldName name);
    // Adds DS_SETFONT; the weight, italic flag and character set are written only in the extended form.
    TemplateBuilder& Font(WORD points, std::wstring face, WORD weight = FW_NORMAL, BYTE italic = FALSE,
                          BYTE charSet = DEFAULT_CHARSET);
    TemplateBuilder& Item(ItemSpec item);
    // The item count the header claims, when a test wants it to differ from the items written.
    TemplateBuilder& ClaimItems(WORD count);

    // The template's bytes, DWORD-aligned in memory as a resource's are.
    const DLGTEMPLATE* Get();
    std::size_t Size();

private:
    void Build();

    Form m_form;
    DWORD m_style;
    DWORD m_exStyle;
    short m_x;
    short m_y;
    short m_cx;
    short m_cy;
    FieldName m_menu;
    FieldName m_class;
    FieldName m_title;
    bool m_hasFont = false;
    WORD m_points = 0;
    std::wstring m_face;
    WORD m_weight = FW_NORMAL;
    BYTE m_italic = FALSE;
    BYTE m_charSet = DEFAULT_CHARSET;
    std::vector<ItemSpec> m_items;
    int m_claimedItems = -1;
    std::vector<BYTE> m_bytes;
    std::vector<std::uint32_t> m_aligned;
};

} // namespace thinwin::test
