// FocusOnDisplayTests: the keyboard focus moved between a program's windows from outside, as a window manager or
// the user's click does: an enabled window it comes to becomes the active window and takes the keys, a disabled
// one leaves them with the active window.
#include "DemoOnDisplay.h"

#include <map>
#include <string>

namespace display {
namespace {

struct FocusStep {
    const char* focused; // the window given the X focus
    const char* key;     // then typed
    const char* reached; // the window whose procedure gets the character
};

TEST_F(DemoOnDisplay, KeysGoToTheEnabledWindowTheFocusCameTo)
{
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
    options.captureOutput = true;
    options.captureErrors = true;
    ChildProcess probe({THINWIN_FOCUS_PROBE}, options);
    std::map<std::string, XClient::WindowId> windows;
    for (const char* title : {"FocusFirst", "FocusDisabled", "FocusSecond"}) {
        const std::optional<XClient::WindowId> window = m_client->WaitForWindow(title, kAppear);
        ASSERT_TRUE(window) << title << " never showed; the probe wrote: " << probe.Errors();
        windows[title] = *window;
    }
    // The probe activates its windows as it shows them, so the X focus settles on the last one first.
    ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == windows["FocusSecond"]; }, kSettle));

    const FocusStep steps[] = {
        {"FocusFirst", "a", "FocusFirst"},
        {"FocusDisabled", "b", "FocusFirst"},
        {"FocusSecond", "c", "FocusSecond"},
        {"FocusFirst", "d", "FocusFirst"},
    };
    std::string expected;
    for (const FocusStep& step : steps) {
        m_client->GiveFocus(windows[step.focused]);
        ASSERT_TRUE(m_client->Keys({step.key}));
        expected += std::string(step.reached) + " got " + step.key + "\n";
        EXPECT_TRUE(Eventually([&] { return probe.Output() == expected; }, kSettle))
            << "after the focus went to " << step.focused << " and " << step.key << " was typed, the probe wrote:\n"
            << probe.Output();
    }
}

} // namespace
} // namespace display
