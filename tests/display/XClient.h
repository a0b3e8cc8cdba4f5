// XClient: the tests' own connection to the X server: finding windows, their geometry, the screen's pixels, and
// what a window manager or the user would do to a window (close it, move it, cover it, type, click).
#pragma once

#include "ScreenImage.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;

namespace display {

class XClient {
public:
    using WindowId = unsigned long;

    // Null display when the server cannot be reached; every test then fails on its first question.
    explicit XClient(std::string displayName);
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    ~XClient();

    bool Connected() const { return m_display != nullptr; }
    const std::string& DisplayName() const { return m_name; }

    // The mapped top-level window whose title is exactly `title`, as xdotool finds it, once it shows up.
    std::optional<WindowId> WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) const;
    // True once no mapped window has that title.
    bool WaitForNoWindow(const std::string& title, std::chrono::milliseconds timeout) const;
    // The window's place on the screen and size.
    std::optional<Box> Geometry(WindowId window) const;
    // The window that has the keyboard focus, as xdotool reports it.
    std::optional<WindowId> FocusedWindow() const;
    ScreenImage Screenshot() const;

    // What a window says of itself to a window manager: the names of the atoms a property lists, the 32-bit
    // values it holds (empty when it is not set), and the window it is transient for.
    std::vector<std::string> AtomNames(WindowId window, const std::string& property) const;
    std::vector<long> Values(WindowId window, const std::string& property, long most = 1024) const;
    std::optional<WindowId> TransientFor(WindowId window) const;
    // Sets the X resources on the root window, as xrdb does; programs read them when they connect.
    void SetResources(const std::string& resources) const;

    // Once a window manager runs and takes new windows: one window of this client made for the question is
    // managed (it has WM_STATE). A window manager that has just started names itself before it handles windows.
    bool WaitForWindowManager(std::chrono::milliseconds timeout) const;
    // Asks the window manager to minimise the window, as its frame's minimise button does (the WM_CHANGE_STATE
    // request to IconicState); answers whether the window was then taken off the screen within the timeout.
    bool Minimize(WindowId window, std::chrono::milliseconds timeout) const;
    // Asks the window manager to maximise the window or to take that back, as a pager does (_NET_WM_STATE with both
    // maximised states).
    void SetMaximized(WindowId window, bool maximized) const;
    // Asks the window manager to activate the window, opening it if it is minimised, as a taskbar does.
    bool Activate(WindowId window) const;
    // Mapped with every ancestor, so on the screen unless covered.
    bool Viewable(WindowId window) const;
    // WM_STATE's state as the window manager last set it: 1 normal, 3 iconic; nothing when not set.
    std::optional<long> ManagerState(WindowId window) const;

    // Asks the window to close as a window manager's close box does: WM_PROTOCOLS with WM_DELETE_WINDOW.
    void RequestClose(WindowId window) const;
    void MoveResize(WindowId window, const Box& box) const;
    // A plain black window over the box, above everything, until Uncover. It listens for the buttons, as the
    // window of another program below the pointer would.
    WindowId Cover(const Box& box) const;
    // Whether a button came up over the cover since it was made or last asked.
    bool ButtonReleasedOver(WindowId cover) const;
    // The mapped top-level windows no window manager frames (override-redirect), as menus and covers are.
    std::vector<WindowId> BareWindows() const;
    void Uncover(WindowId cover) const;

    // A plain window of this client, mapped and given the keyboard focus, as another program the user switches
    // to; GiveFocus hands the focus to any window, as the user coming back does.
    WindowId TakeFocusAway() const;
    void GiveFocus(WindowId window) const;

    // Input through xdotool, which sends it as the server's own (XTEST); true when xdotool ran.
    bool Click(int x, int y) const;
    bool MoveMouse(int x, int y) const;
    // The left button down or up where the pointer is.
    bool MouseDown() const;
    bool MouseUp() const;
    // One click of an X button where the pointer is: 4 and 5 turn the wheel up and down, 6 and 7 tilt it.
    bool ClickButton(int button) const;
    bool Keys(const std::vector<std::string>& keys) const;
    bool KeyDown(const std::string& key) const;
    bool KeyUp(const std::string& key) const;

private:
    std::pair<int, std::string> Xdotool(const std::vector<std::string>& arguments) const;

    std::string m_name;
    _XDisplay* m_display = nullptr;
};

// Waits until the condition holds, checking it every few milliseconds; answers whether it did in time.
template <typename Condition>
bool Eventually(Condition&& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace display
