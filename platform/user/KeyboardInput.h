// KeyboardInput: the key state table the keyboard and mouse input keep, and the conversion of a raw key.
#pragma once

#include "user/InputQueue.h"

#include <windows.h>

#include <array>

namespace thinwin {

// Each key's byte in the table, as GetKeyboardState would give it. The platform documents these bits without
// naming them, so they are ours.
constexpr BYTE kKeyDown = 0x80;    // the key or button is held
constexpr BYTE kKeyToggled = 0x01; // flips at each press: CAPS LOCK and its like are on

// One byte per virtual key, indexed by the code.
std::array<BYTE, 256>& KeyTable();

// The keys and buttons as the input has arrived, before its messages are read: GetAsyncKeyState's table, moved by
// each raw input as it is queued.
std::array<BYTE, 256>& AsyncKeyTable();
void NoteInputArrived(const RawInput& in);

// Turns a raw key into WM_KEYDOWN/UP or WM_SYSKEYDOWN/UP for the focus, or the active window when none has it.
void ConvertKey(const RawInput& in);

} // namespace thinwin
