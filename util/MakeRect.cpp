// MakeRect: a platform rectangle from four numbers.
#include "util/MakeRect.h"

RECT MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    RECT rect{};
    SetRect(&rect, left, top, right, bottom);
    return rect;
}
