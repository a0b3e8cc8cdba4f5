// CSourceWriter: byte arrays, name arrays and the registration the generated source makes.
#include "CSourceWriter.h"

#include <cstdio>
#include <sstream>

namespace thinwin::rc {

namespace {

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

// A name as a WCHAR array; WCHAR is wide enough for a code point here, so surrogate pairs are joined.
void WriteName(std::ostringstream& out, const std::string& symbol, const std::u16string& name)
{
    out << "static const WCHAR " << symbol << "[] = {";
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned c = name[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < name.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<unsigned>(name[++i]) - 0xDC00);
        }
        out << Hex(c) << ", ";
    }
    out << "0};\n";
}

std::string Id(std::ostringstream& out, const std::string& symbol, const ResourceId& id)
{
    if (id.isNumber) {
        return "MAKEINTRESOURCEW(" + std::to_string(id.number) + ")";
    }
    WriteName(out, symbol, id.name);
    return symbol;
}

} // namespace

std::string CSourceWriter::Write(const std::vector<CompiledResource>& resources, const std::string& scriptName)
{
    std::ostringstream out;
    out << "/* The resources of " << scriptName << ", compiled by thinwin-rc: generated, not edited. */\n";
    out << "#include <thinwin/resources.h>\n\n";
    std::ostringstream registration;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const CompiledResource& resource = resources[i];
        const std::string index = std::to_string(i);
        out << "static const unsigned char thinwin_rc_data_" << index << "[] = {";
        for (std::size_t b = 0; b < resource.data.size(); ++b) {
            out << (b % 16 == 0 ? "\n    " : " ") << Hex(resource.data[b]) << ",";
        }
        // An array of no elements is not C; an empty resource keeps one byte and says its size is 0.
        out << (resource.data.empty() ? "0};\n" : "\n};\n");
        const std::string type = Id(out, "thinwin_rc_type_" + index, resource.type);
        const std::string name = Id(out, "thinwin_rc_name_" + index, resource.name);
        registration << "    thinwin_rc_entries[" << index << "].type = " << type << ";\n";
        registration << "    thinwin_rc_entries[" << index << "].name = " << name << ";\n";
        registration << "    thinwin_rc_entries[" << index << "].language = " << resource.language << ";\n";
        registration << "    thinwin_rc_entries[" << index << "].data = thinwin_rc_data_" << index << ";\n";
        registration << "    thinwin_rc_entries[" << index << "].size = " << resource.data.size() << ";\n";
    }
    const std::size_t count = resources.empty() ? 1 : resources.size();
    // The table is filled in the constructor itself, so no other start-up code can see it before it is complete.
    out << "\nstatic thinwin_resource_entry thinwin_rc_entries[" << count << "];\n\n";
    out << "__attribute__((constructor)) static void thinwin_rc_register(void)\n{\n";
    out << registration.str();
    out << "    thinwin_register_resources(thinwin_rc_entries, " << resources.size() << ");\n}\n";
    return out.str();
}

} // namespace thinwin::rc
