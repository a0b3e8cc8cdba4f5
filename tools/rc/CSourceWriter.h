// CSourceWriter: the C source that holds compiled resources and hands them to the stand-in at start-up.
#pragma once

#include "CompiledResource.h"

#include <string>
#include <vector>

namespace thinwin::rc {

class CSourceWriter {
public:
    // Valid as C and as C++; scriptName goes into its opening comment.
    static std::string Write(const std::vector<CompiledResource>& resources, const std::string& scriptName);
};

} // namespace thinwin::rc
