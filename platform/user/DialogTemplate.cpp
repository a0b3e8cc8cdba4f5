// DialogTemplate: reads DLGTEMPLATE and DLGTEMPLATEEX with their items, field by field as the formats lay them out,
// never past the bytes the caller vouches for.
#include "user/DialogTemplate.h"

#include <cstdint>
#include <cstring>

namespace thinwin {
namespace {

// What marks a name field as a number, and DLGTEMPLATEEX's signature.
constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kExtendedVersion = 1;

// Reads the template's little-endian fields in order. Offsets count from the template's start, which the formats
// place on a DWORD boundary, so alignment is kept relative to it.
class TemplateReader {
public:
    TemplateReader(const void* data, std::size_t size)
        : m_data(static_cast<const BYTE*>(data))
        , m_size(size)
    {
    }

    bool Word(WORD& value)
    {
        if (!Fits(2)) {
            return false;
        }
        value = static_cast<WORD>(m_data[m_at] | (m_data[m_at + 1] << 8));
        m_at += 2;
        return true;
    }

    bool Short(short& value)
    {
        WORD raw = 0;
        if (!Word(raw)) {
            return false;
        }
        value = static_cast<short>(raw);
        return true;
    }

    bool Dword(DWORD& value)
    {
        WORD low = 0;
        WORD high = 0;
        if (!Word(low) || !Word(high)) {
            return false;
        }
        value = static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
        return true;
    }

    bool Byte(BYTE& value)
    {
        if (!Fits(1)) {
            return false;
        }
        value = m_data[m_at++];
        return true;
    }

    // A string of 16-bit units up to its terminating zero.
    bool String(std::wstring& text)
    {
        text.clear();
        for (;;) {
            WORD unit = 0;
            if (!Word(unit)) {
                return false;
            }
            if (unit == 0) {
                return true;
            }
            text.push_back(static_cast<wchar_t>(unit));
        }
    }

    // 0x0000 for nothing, 0xFFFF and a number, or a string.
    bool Name(TemplateName& name)
    {
        name = TemplateName{};
        const std::size_t start = m_at;
        WORD first = 0;
        if (!Word(first)) {
            return false;
        }
        if (first == 0) {
            return true;
        }
        name.present = true;
        if (first == kOrdinalMark) {
            name.isOrdinal = true;
            return Word(name.ordinal);
        }
        m_at = start;
        return String(name.text);
    }

    bool Skip(std::size_t count)
    {
        if (!Fits(count)) {
            return false;
        }
        m_at += count;
        return true;
    }

    // Moves to the next multiple of the alignment; at the very end of the bytes there may be nothing to move over.
    void Align(std::size_t alignment)
    {
        const std::size_t next = (m_at + alignment - 1) / alignment * alignment;
        m_at = next <= m_size ? next : m_size;
    }

    const BYTE* Here() const { return m_data + m_at; }

private:
    bool Fits(std::size_t count) const { return count <= m_size - m_at; }

    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

bool ReadHeader(TemplateReader& reader, DialogTemplate& out, WORD& itemCount)
{
    WORD version = 0;
    WORD signature = 0;
    {
        TemplateReader peek = reader;
        if (!peek.Word(version) || !peek.Word(signature)) {
            return false;
        }
    }
    out.extended = version == kExtendedVersion && signature == kOrdinalMark;
    if (out.extended) {
        reader.Skip(4);
        if (!reader.Dword(out.helpId) || !reader.Dword(out.exStyle) || !reader.Dword(out.style)) {
            return false;
        }
    } else if (!reader.Dword(out.style) || !reader.Dword(out.exStyle)) {
        return false;
    }
    if (!reader.Word(itemCount) || !reader.Short(out.x) || !reader.Short(out.y) || !reader.Short(out.cx) ||
        !reader.Short(out.cy) || !reader.Name(out.menu) || !reader.Name(out.className) || !reader.Name(out.title)) {
        return false;
    }
    if (out.style & DS_SETFONT) {
        if (!reader.Word(out.pointSize)) {
            return false;
        }
        if (out.extended && (!reader.Word(out.weight) || !reader.Byte(out.italic) || !reader.Byte(out.charSet))) {
            return false;
        }
        if (!reader.String(out.faceName)) {
            return false;
        }
    }
    return true;
}

bool ReadItem(TemplateReader& reader, bool extended, DialogItemTemplate& item)
{
    reader.Align(4);
    if (extended) {
        if (!reader.Dword(item.helpId) || !reader.Dword(item.exStyle) || !reader.Dword(item.style)) {
            return false;
        }
    } else if (!reader.Dword(item.style) || !reader.Dword(item.exStyle)) {
        return false;
    }
    if (!reader.Short(item.x) || !reader.Short(item.y) || !reader.Short(item.cx) || !reader.Short(item.cy)) {
        return false;
    }
    if (extended) {
        if (!reader.Dword(item.id)) {
            return false;
        }
    } else {
        WORD id = 0;
        if (!reader.Word(id)) {
            return false;
        }
        item.id = id;
    }
    if (!reader.Name(item.className) || !reader.Name(item.title)) {
        return false;
    }
    // DLGITEMTEMPLATE's creation data counts its own size word; DLGITEMTEMPLATEEX's count is of the bytes after it.
    const BYTE* sizeWord = reader.Here();
    WORD count = 0;
    if (!reader.Word(count)) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    if (extended) {
        item.creationData = reader.Here();
        return reader.Skip(count);
    }
    item.creationData = sizeWord;
    return count < 2 || reader.Skip(count - 2U);
}

} // namespace

bool ReadDialogTemplate(const void* data, std::size_t size, DialogTemplate& out)
{
    out = DialogTemplate{};
    if (!data) {
        return false;
    }
    TemplateReader reader(data, size);
    WORD itemCount = 0;
    if (!ReadHeader(reader, out, itemCount)) {
        return false;
    }
    out.items.resize(itemCount);
    for (DialogItemTemplate& item : out.items) {
        if (!ReadItem(reader, out.extended, item)) {
            return false;
        }
    }
    return true;
}

} // namespace thinwin
