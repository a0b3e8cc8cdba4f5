// WindowGeometry: moving, sizing and centring any window by its handle.
#pragma once

#include <windows.h>

#include <cstdint>

// Moves the window, keeping its size and its place in the z-order; true when SetWindowPos succeeded. A child
// is placed in its parent's client coordinates, a top-level window on the screen.
bool MoveWindowTo(HWND window, std::int32_t x, std::int32_t y);

// Gives the window this outer size, keeping its position and its place in the z-order; true when SetWindowPos
// succeeded.
bool SizeWindowTo(HWND window, std::int32_t width, std::int32_t height);

// Centres the window's outer rectangle on the whole primary screen, task bar included. Halves are truncated
// toward zero, so a window wider than the screen by an odd number of pixels still gets the smaller overhang.
void CenterWindow(HWND window);
