// StormInput: random user input for the demonstration, aimed where it does something: the buttons, the menu bar
// and its pop-ups, the About box, the frame, and anywhere else on the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace thinwin::storm {

// One input is one thing a user does: a click, a double click, a right click, a drag, a move, a key tapped, pressed or
// released, Alt+F4. Keys may stay held across other inputs; a drag's moves and its release come one at a time, each at
// the next wait, so the program sees the button held down between them.
class StormInput {
public:
    // The same seed and start give the same inputs, as long as the program answers them the same way.
    StormInput(std::uint64_t seed, std::uint64_t start, HWND main);

    // Sends the next input and answers what it was, for the record.
    std::string Next();

    // How many inputs to send before the program may take any: mostly one.
    int BurstLength();

    // A drag under way sends its next move, or its release, before any other input.
    bool Dragging() const { return !m_dragPath.empty(); }
    std::string ContinueDrag();

    // Lets go of every key the storm holds down.
    std::string ReleaseKeys();
    // Opens the main window again when it is minimised.
    std::string RestoreFromTaskbar();

private:
    std::uint32_t Below(std::uint32_t bound);
    bool OneIn(std::uint32_t chances);
    POINT Within(const RECT& rect);
    POINT Target();
    WORD AnyKey();

    std::string Click(DWORD down, DWORD up, const char* what);
    std::string DoubleClick();
    std::string StartDrag();
    std::string TapKey();
    std::string PressKey();
    std::string ReleaseKey();
    std::string AltF4();

    std::mt19937_64 m_random;
    HWND m_main = nullptr;
    std::set<WORD> m_held;
    std::vector<POINT> m_dragPath;
};

} // namespace thinwin::storm
