// TimerOnDisplayTests: a program with nothing to do but a timer to wait for is woken by it on a real display.
#include "DemoOnDisplay.h"

namespace display {
namespace {

// Nothing reaches the probe from the X server after its window shows, so only its timer can end each wait.
TEST_F(DemoOnDisplay, AnIdleProgramIsWokenByItsTimer)
{
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
    options.captureOutput = true;
    options.captureErrors = true;
    ChildProcess probe({THINWIN_TIMER_PROBE}, options);
    ASSERT_TRUE(m_client->WaitForWindow("TimerProbe", kAppear)) << "the probe wrote: " << probe.Errors();
    EXPECT_EQ(probe.WaitForExit(kSettle), 0) << "the probe wrote:\n" << probe.Output() << probe.Errors();
    EXPECT_EQ(probe.Output(), "tick 1\ntick 2\ntick 3\n");
}

} // namespace
} // namespace display
