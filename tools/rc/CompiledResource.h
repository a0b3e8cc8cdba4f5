// CompiledResource: one resource as the compiler hands it on: its type, name, language and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace thinwin::rc {

// A resource type or name: a number, or a name (upper case, as the platform's compiler stores names).
struct ResourceId {
    bool isNumber = true;
    std::uint16_t number = 0;
    std::u16string name;

    static ResourceId Number(std::uint16_t value) { return ResourceId{true, value, {}}; }
    static ResourceId Name(std::u16string value) { return ResourceId{false, 0, std::move(value)}; }
    bool operator==(const ResourceId&) const = default;
};

struct CompiledResource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

} // namespace thinwin::rc
