// StaticActions: what each of the seven buttons does to the static control.
#pragma once

#include "util/TMessageRec.h"

#include <cstdint>

namespace thinwin {

// The buttons' indices, top to bottom.
inline constexpr std::uint32_t kAlignLeftButton = 0;
inline constexpr std::uint32_t kAlignRightButton = 1;
inline constexpr std::uint32_t kAlignCenterButton = 2;
inline constexpr std::uint32_t kEdgeButton = 3;
inline constexpr std::uint32_t kTextPlusButton = 4;
inline constexpr std::uint32_t kBorderButton = 5;
inline constexpr std::uint32_t kColorButton = 6;

} // namespace thinwin

// The button group's click procedure: performs the action of the button whose index the record's WParam holds.
// The style word is read first whatever the index; an index past the last button then does nothing. The record
// is neither used further nor written.
void ButtonClick(TMessageRec& message);

// Sizes the static control to 0 by 0 and back to its outer size, keeping its place and z-order: the platform
// takes a new border or edge into the frame only when the window is sized.
void RefreshFrame();
