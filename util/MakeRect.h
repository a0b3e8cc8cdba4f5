// MakeRect: a platform rectangle from four numbers.
#pragma once

#include <windows.h>

#include <cstdint>

// The four values go into left, top, right and bottom in that order, whatever they stand for: a control group
// keeps x, y, width and height in them.
RECT MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
