// WheelOnDisplayTests: the X server's wheel buttons reach a program as WM_MOUSEWHEEL, and the tilt buttons as
// WM_MOUSEHWHEEL, one notch a click, with the pointer's place on the screen.
#include "DemoOnDisplay.h"

#include <string>

namespace display {
namespace {

TEST_F(DemoOnDisplay, WheelButtonsTurnAndTiltTheWheel)
{
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
    options.captureOutput = true;
    options.captureErrors = true;
    ChildProcess probe({THINWIN_WHEEL_PROBE}, options);
    const std::optional<XClient::WindowId> window = m_client->WaitForWindow("WheelProbe", kAppear);
    ASSERT_TRUE(window) << "the probe never showed; it wrote: " << probe.Errors();
    const std::optional<Box> box = m_client->Geometry(*window);
    ASSERT_TRUE(box);
    const int x = box->x + 100;
    const int y = box->y + 80;
    ASSERT_TRUE(m_client->MoveMouse(x, y));
    const std::string at = " at " + std::to_string(x) + "," + std::to_string(y) + "\n";
    std::string expected;
    for (const auto& [button, line] :
         {std::pair{4, "wheel 120"}, std::pair{5, "wheel -120"}, std::pair{6, "tilt -120"}, std::pair{7, "tilt 120"}}) {
        ASSERT_TRUE(m_client->ClickButton(button));
        expected += line + at;
        EXPECT_TRUE(Eventually([&] { return probe.Output() == expected; }, kSettle))
            << "after button " << button << " the probe wrote:\n"
            << probe.Output();
    }
}

} // namespace
} // namespace display
