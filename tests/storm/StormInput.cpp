// StormInput: choosing each input from weighted kinds and targets, and sending it through SendInput.
#include "StormInput.h"

#include "demo/DemoState.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <array>
#include <cstdio>

namespace thinwin::storm {
namespace {

using input::KeyInput;
using input::MouseAt;

constexpr char kPopupMenuClass[] = "#32768";
constexpr char kDialogClass[] = "#32770";

constexpr int kBarItems = 3;
constexpr int kPopupItemHeight = 17;

struct NamedKey {
    WORD key;
    const char* name;
};

// The keys the program answers, and a few it does not; with the menu's letters here, they come far more often than
// other letters.
constexpr std::array kKeys = {
    NamedKey{VK_MENU, "Alt"},     NamedKey{VK_F10, "F10"},     NamedKey{VK_ESCAPE, "Escape"},
    NamedKey{VK_RETURN, "Enter"}, NamedKey{VK_SPACE, "Space"}, NamedKey{VK_LEFT, "Left"},
    NamedKey{VK_RIGHT, "Right"},  NamedKey{VK_UP, "Up"},       NamedKey{VK_DOWN, "Down"},
    NamedKey{VK_TAB, "Tab"},      NamedKey{VK_F4, "F4"},       NamedKey{'F', "F"},
    NamedKey{'X', "X"},           NamedKey{'T', "T"},          NamedKey{'H', "H"},
    NamedKey{'A', "A"},
};

// Keys come from AnyKey, so one missing from the table is a capital letter, whose virtual-key code
// equals its ASCII code: 'B' is named "B".
std::string KeyName(WORD key)
{
    for (const NamedKey& named : kKeys) {
        if (named.key == key) {
            return named.name;
        }
    }
    return std::string(1, static_cast<char>(key));
}

// The point, and the window under it as a reader of the report would name it.
std::string Describe(POINT point)
{
    std::string where = "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    const HWND under = WindowFromPoint(point);
    if (under == nullptr) {
        return where + " on no window";
    }
    char className[64] = {};
    GetClassNameA(under, className, sizeof(className));
    char text[64] = {};
    GetWindowTextA(under, text, sizeof(text));
    return where + " on " + className + " \"" + text + "\"";
}

// Answers null for a window that exists but is hidden, so Target aims at a menu or dialog only
// while it can be seen.
HWND Showing(const char* className)
{
    const HWND window = FindWindowA(className, nullptr);
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

RECT OuterOf(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return outer;
}

} // namespace

// Both halves of the seed and the start number go into the generator, so each start under one seed
// draws its own sequence, and the same pair draws it again.
StormInput::StormInput(std::uint64_t seed, std::uint64_t start, HWND main)
    : m_main(main)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(start)};
    m_random.seed(sequence);
}

// The bound must not be zero. Each call uses up one number of the generator, so adding, removing
// or reordering draws changes what an existing seed replays.
std::uint32_t StormInput::Below(std::uint32_t bound)
{
    // The plain remainder rather than a library distribution, so that a seed means the same inputs everywhere.
    return static_cast<std::uint32_t>(m_random() % bound);
}

bool StormInput::OneIn(std::uint32_t chances)
{
    return Below(chances) == 0;
}

// Right and bottom are exclusive: for (10,10)-(160,45), x falls in 10 to 159 and y in 10 to 44. An
// empty rectangle gives its top left corner and draws no number.
POINT StormInput::Within(const RECT& rect)
{
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return POINT{rect.left, rect.top};
    }
    // Braces evaluate their elements left to right, so x is drawn before y whatever the compiler.
    return POINT{rect.left + static_cast<LONG>(Below(static_cast<std::uint32_t>(width))),
                 rect.top + static_cast<LONG>(Below(static_cast<std::uint32_t>(height)))};
}

// Out of 100 picks, 12 go anywhere on the screen, 18 to the whole window, 25 to a button, 12 to
// the menu bar, 12 to a pop-up, 12 to a dialog, 6 to the static control and 3 to the caption. A
// target that is not there falls back to the whole window, so a point always comes out.
POINT StormInput::Target()
{
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT outer = OuterOf(m_main);
    const std::uint32_t pick = Below(100);
    if (pick < 12) {
        return Within(screen);
    }
    if (pick < 30) {
        return Within(outer);
    }
    if (pick < 55) {
        // A button of the column, anywhere on it: every child but the static control.
        const HWND staticControl = GetDlgItem(m_main, kStaticControlId);
        std::vector<HWND> buttons;
        for (HWND child = GetWindow(m_main, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (child != staticControl) {
                buttons.push_back(child);
            }
        }
        if (buttons.empty()) {
            return Within(outer);
        }
        return Within(OuterOf(buttons[Below(static_cast<std::uint32_t>(buttons.size()))]));
    }
    if (pick < 67) {
        const POINT centre = input::MenuBarItemCentre(m_main, static_cast<int>(Below(kBarItems)));
        // A square of 9 by 9 pixels around the item's centre, since the right and bottom edges are
        // exclusive.
        return Within(RECT{centre.x - 4, centre.y - 4, centre.x + 5, centre.y + 5});
    }
    if (pick < 79) {
        if (const HWND popup = Showing(kPopupMenuClass)) {
            if (OneIn(2)) {
                // Half the picks aim at the first item. With a height of 17 the half is 8, so y
                // runs from 8 above its centre to 7 below.
                const POINT first = input::PopupItemCentre(0);
                return Within(
                    RECT{first.x - 10, first.y - kPopupItemHeight / 2, first.x + 10, first.y + kPopupItemHeight / 2});
            }
            return Within(OuterOf(popup));
        }
        return Within(outer);
    }
    if (pick < 91) {
        if (const HWND box = Showing(kDialogClass)) {
            // Half the time the box's button, the child that closes it.
            const HWND button = GetWindow(box, GW_CHILD);
            if (OneIn(2) && button != nullptr) {
                // Runs through the siblings to the last one, so the button has to stay the last of
                // the dialog's children.
                HWND last = button;
                for (HWND child = button; child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                    last = child;
                }
                return Within(OuterOf(last));
            }
            return Within(OuterOf(box));
        }
        return Within(outer);
    }
    if (pick < 97) {
        const HWND staticControl = GetDlgItem(m_main, kStaticControlId);
        return staticControl != nullptr ? Within(OuterOf(staticControl)) : Within(outer);
    }
    // The caption, the close box at its right end included.
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int captionTop = outer.top + GetSystemMetrics(SM_CYFRAME);
    // One caption pick in eight aims at a fixed point: 10 pixels in from the frame's right inner
    // edge, halfway down the caption.
    if (OneIn(8)) {
        return POINT{outer.right - frame - 10, captionTop + GetSystemMetrics(SM_CYCAPTION) / 2};
    }
    return Within(
        RECT{outer.left + frame, captionTop, outer.right - frame, captionTop + GetSystemMetrics(SM_CYCAPTION)});
}

// A quarter of the draws take any letter, the rest one of the 16 table entries. F can come both
// ways, about 5.6% of the time, while B comes only from the letters, about 1%.
WORD StormInput::AnyKey()
{
    if (OneIn(4)) {
        return static_cast<WORD>('A' + Below(26));
    }
    return kKeys[Below(kKeys.size())].key;
}

int StormInput::BurstLength()
{
    // One time in ten the burst is 2, 3 or 4 inputs. The driver cuts it short when a drag starts
    // or the run's inputs run out.
    return OneIn(10) ? 2 + static_cast<int>(Below(3)) : 1;
}

std::string StormInput::Next()
{
    // The headless screen has no taskbar to open a minimised window from; the user's next act does what a click
    // on its button would.
    if (IsIconic(m_main)) {
        return RestoreFromTaskbar();
    }
    // Shares of 200: 68 clicks, 8 double clicks, 10 right clicks, 14 drags, 10 moves, 44 taps, 22
    // presses, 23 releases and a single Alt+F4. Each bound is the running total, so changing one
    // share shifts all that follow.
    const std::uint32_t pick = Below(200);
    if (pick < 68) {
        return Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, "click");
    }
    if (pick < 76) {
        return DoubleClick();
    }
    if (pick < 86) {
        return Click(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, "right click");
    }
    if (pick < 100) {
        return StartDrag();
    }
    if (pick < 110) {
        const POINT to = Target();
        input::MoveTo(to);
        return "move to " + Describe(to);
    }
    if (pick < 154) {
        return TapKey();
    }
    if (pick < 176) {
        return PressKey();
    }
    if (pick < 199) {
        return ReleaseKey();
    }
    return AltF4();
}

// The target is drawn once, so press and release land on the same point, and they go out in one
// SendInput call.
std::string StormInput::Click(DWORD down, DWORD up, const char* what)
{
    const POINT at = Target();
    INPUT inputs[] = {MouseAt(at, down), MouseAt(at, up)};
    SendInput(2, inputs, sizeof(INPUT));
    return std::string(what) + " at " + Describe(at);
}

std::string StormInput::DoubleClick()
{
    const POINT at = Target();
    INPUT inputs[] = {MouseAt(at, MOUSEEVENTF_LEFTDOWN), MouseAt(at, MOUSEEVENTF_LEFTUP),
                      MouseAt(at, MOUSEEVENTF_LEFTDOWN), MouseAt(at, MOUSEEVENTF_LEFTUP)};
    SendInput(4, inputs, sizeof(INPUT));
    return "double click at " + Describe(at);
}

// Presses the button here and leaves the rest to ContinueDrag. There is always at least one step,
// so Dragging is true from now until the release.
std::string StormInput::StartDrag()
{
    const POINT from = Target();
    const POINT to = Target();
    const int steps = 1 + static_cast<int>(Below(3));
    m_dragPath.clear();
    // Stored last point first, so that ContinueDrag can take points off the back. From (0,0) to
    // (30,60) in 3 steps, the path holds (30,60), (20,40), (10,20), and the button comes up
    // exactly on the end point.
    for (int step = steps; step >= 1; --step) {
        m_dragPath.push_back(POINT{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
    input::PressAt(from);
    return "drag from " + Describe(from) + " to " + Describe(to) + " in " + std::to_string(steps) + " moves";
}

// Call it only while Dragging is true, since the path must not be empty. Taking the last point
// releases the button there; with a single step that release is the drag's only further input.
std::string StormInput::ContinueDrag()
{
    const POINT at = m_dragPath.back();
    m_dragPath.pop_back();
    if (m_dragPath.empty()) {
        input::ReleaseAt(at);
        return "release the drag at " + Describe(at);
    }
    input::MoveTo(at);
    return "drag on to " + Describe(at);
}

std::string StormInput::TapKey()
{
    const WORD key = AnyKey();
    input::Tap(key);
    // A tap ends with the key up, so a key held from an earlier press is no longer held.
    m_held.erase(key);
    return "tap " + KeyName(key);
}

std::string StormInput::PressKey()
{
    const WORD key = AnyKey();
    input::KeyDown(key);
    // Pressing a key already held sends another key down, as auto-repeat does, but the set keeps
    // one entry, so one release clears it.
    m_held.insert(key);
    return "press " + KeyName(key);
}

std::string StormInput::ReleaseKey()
{
    WORD key = AnyKey();
    // With keys held, two releases in three pick one of them; the others release the key drawn
    // above, which may not be down. The set is ordered, so the same draw finds the same key on a
    // replay.
    if (!m_held.empty() && !OneIn(3)) {
        auto held = m_held.begin();
        std::advance(held, Below(static_cast<std::uint32_t>(m_held.size())));
        key = *held;
    }
    input::KeyUp(key);
    m_held.erase(key);
    return "release " + KeyName(key);
}

// Sent as one batch that ends with both keys up, so neither stays in the held set even if it was
// pressed before.
std::string StormInput::AltF4()
{
    INPUT inputs[] = {KeyInput(VK_MENU, false), KeyInput(VK_F4, false), KeyInput(VK_F4, true), KeyInput(VK_MENU, true)};
    SendInput(4, inputs, sizeof(INPUT));
    m_held.erase(VK_MENU);
    m_held.erase(VK_F4);
    return "Alt+F4";
}

// The command is posted, so the window is still minimised on return and opens when the program
// takes the message.
std::string StormInput::RestoreFromTaskbar()
{
    PostMessageA(m_main, WM_SYSCOMMAND, SC_RESTORE, 0);
    return "restore the minimised window";
}

// Goes in order of key code and clears the set only after the loop, as erasing inside it would
// invalidate the iterator. With Alt and F10 held the answer is "release Alt, F10".
std::string StormInput::ReleaseKeys()
{
    std::string released;
    for (const WORD key : m_held) {
        input::KeyUp(key);
        released += (released.empty() ? "release " : ", ") + KeyName(key);
    }
    m_held.clear();
    return released.empty() ? "no key held" : released;
}

} // namespace thinwin::storm
