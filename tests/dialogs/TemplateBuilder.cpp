// TemplateBuilder: the fields in the order and alignment the template formats document, little-endian.
#include "TemplateBuilder.h"

#include <cstring>

namespace thinwin::test {
namespace {

void PutWord(std::vector<BYTE>& out, WORD value)
{
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>(value >> 8));
}

void PutDword(std::vector<BYTE>& out, DWORD value)
{
    PutWord(out, static_cast<WORD>(value & 0xFFFF));
    PutWord(out, static_cast<WORD>(value >> 16));
}

void PutString(std::vector<BYTE>& out, const std::wstring& text)
{
    for (wchar_t c : text) {
        PutWord(out, static_cast<WORD>(c));
    }
    PutWord(out, 0);
}

void PutName(std::vector<BYTE>& out, const FieldName& name)
{
    if (const auto* ordinal = std::get_if<WORD>(&name)) {
        PutWord(out, 0xFFFF);
        PutWord(out, *ordinal);
    } else if (const auto* text = std::get_if<std::wstring>(&name)) {
        PutString(out, *text);
    } else {
        PutWord(out, 0);
    }
}

void AlignTo(std::vector<BYTE>& out, std::size_t alignment)
{
    while (out.size() % alignment) {
        out.push_back(0);
    }
}

} // namespace

TemplateBuilder::TemplateBuilder(Form form, DWORD style, short x, short y, short cx, short cy, DWORD exStyle)
    : m_form(form)
    , m_style(style)
    , m_exStyle(exStyle)
    , m_x(x)
    , m_y(y)
    , m_cx(cx)
    , m_cy(cy)
{
}

TemplateBuilder& TemplateBuilder::Menu(FieldName name)
{
    m_menu = std::move(name);
    return *this;
}

TemplateBuilder& TemplateBuilder::Class(FieldName name)
{
    m_class = std::move(name);
    return *this;
}

TemplateBuilder& TemplateBuilder::Title(FieldName name)
{
    m_title = std::move(name);
    return *this;
}

TemplateBuilder& TemplateBuilder::Font(WORD points, std::wstring face, WORD weight, BYTE italic, BYTE charSet)
{
    m_hasFont = true;
    m_style |= DS_SETFONT;
    m_points = points;
    m_face = std::move(face);
    m_weight = weight;
    m_italic = italic;
    m_charSet = charSet;
    return *this;
}

TemplateBuilder& TemplateBuilder::Item(ItemSpec item)
{
    m_items.push_back(std::move(item));
    return *this;
}

TemplateBuilder& TemplateBuilder::ClaimItems(WORD count)
{
    m_claimedItems = count;
    return *this;
}

void TemplateBuilder::Build()
{
    std::vector<BYTE>& out = m_bytes;
    out.clear();
    const bool extended = m_form == Form::Extended;
    const WORD count = m_claimedItems >= 0 ? static_cast<WORD>(m_claimedItems) : static_cast<WORD>(m_items.size());
    if (extended) {
        PutWord(out, 1);
        PutWord(out, 0xFFFF);
        PutDword(out, 0);
        PutDword(out, m_exStyle);
        PutDword(out, m_style);
    } else {
        PutDword(out, m_style);
        PutDword(out, m_exStyle);
    }
    PutWord(out, count);
    for (short v : {m_x, m_y, m_cx, m_cy}) {
        PutWord(out, static_cast<WORD>(v));
    }
    PutName(out, m_menu);
    PutName(out, m_class);
    PutName(out, m_title);
    if (m_hasFont) {
        PutWord(out, m_points);
        if (extended) {
            PutWord(out, m_weight);
            out.push_back(m_italic);
            out.push_back(m_charSet);
        }
        PutString(out, m_face);
    }
    for (const ItemSpec& item : m_items) {
        AlignTo(out, 4);
        if (extended) {
            PutDword(out, item.helpId);
            PutDword(out, item.exStyle);
            PutDword(out, item.style);
        } else {
            PutDword(out, item.style);
            PutDword(out, item.exStyle);
        }
        for (short v : {item.x, item.y, item.cx, item.cy}) {
            PutWord(out, static_cast<WORD>(v));
        }
        if (extended) {
            PutDword(out, item.id);
        } else {
            PutWord(out, static_cast<WORD>(item.id));
        }
        PutName(out, item.className);
        PutName(out, item.title);
        if (item.data.empty()) {
            PutWord(out, 0);
        } else {
            PutWord(out, static_cast<WORD>(extended ? item.data.size() : item.data.size() + 2));
            out.insert(out.end(), item.data.begin(), item.data.end());
        }
    }
}

const DLGTEMPLATE* TemplateBuilder::Get()
{
    Build();
    m_aligned.assign((m_bytes.size() + 3) / 4, 0);
    std::memcpy(m_aligned.data(), m_bytes.data(), m_bytes.size());
    return reinterpret_cast<const DLGTEMPLATE*>(m_aligned.data());
}

std::size_t TemplateBuilder::Size()
{
    Build();
    return m_bytes.size();
}

} // namespace thinwin::test
