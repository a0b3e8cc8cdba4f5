// IconOnDisplayTests: the icon each top-level window shows a window manager (_NET_WM_ICON): the program's first icon
// group, or the class's own icon when it has one, as width, height and ARGB pixels.
#include "DemoOnDisplay.h"

namespace display {
namespace {

struct IconCase {
    const char* title;
    long size;
    unsigned long color; // 0xAARRGGBB inside the picture
};

TEST_F(DemoOnDisplay, TopLevelWindowsShowTheProgramsFirstIconOrTheirClasssOwn)
{
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
    options.captureErrors = true;
    ChildProcess probe({THINWIN_ICON_PROBE}, options);
    const IconCase cases[] = {
        {"FirstIconWindow", 32, 0xFF0000FFul}, // group 3, the lowest number, before 7 and a named one
        {"ClassIconWindow", 16, 0xFFFF0000ul}, // its class's icon, group 7
    };
    for (const IconCase& each : cases) {
        SCOPED_TRACE(each.title);
        const std::optional<XClient::WindowId> window = m_client->WaitForWindow(each.title, kAppear);
        ASSERT_TRUE(window) << "the probe's window never showed; it wrote: " << probe.Errors();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when it is empty
        const std::vector<long> icon = m_client->Values(*window, "_NET_WM_ICON", 4096);
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(2 + each.size * each.size));
        EXPECT_EQ(icon[0], each.size);
        EXPECT_EQ(icon[1], each.size);
        const auto pixel = [&](long x, long y) {
            return static_cast<unsigned long>(icon[static_cast<std::size_t>(2 + y * each.size + x)]) & 0xFFFFFFFFul;
        };
        EXPECT_EQ(pixel(8, 8), each.color);
        EXPECT_EQ(pixel(0, 8) >> 24, 0ul) << "where the mask lets the background through the icon is clear";
    }
}

} // namespace
} // namespace display
