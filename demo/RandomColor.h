// RandomColor: the demonstration's pseudo-random source of colour components, and the seam tests draw through.
#pragma once

#include <cstdint>
#include <functional>

namespace thinwin {

// One colour component, 0 to 255 by its type.
using TColorDraw = std::function<std::uint8_t()>;

// Seeds the standard generator from the clock, so every run shows other colours.
void SeedRandomColor();

// The next component: from the seeded generator, or from the replacement while one is in place.
std::uint8_t DrawColorComponent();

// Puts a fixed sequence of draws in the generator's place, for tests; an empty function puts the generator back.
void ReplaceColorDraw(TColorDraw draw);

} // namespace thinwin
