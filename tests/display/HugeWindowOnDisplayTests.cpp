// HugeWindowOnDisplayTests: a window far larger than the screen, on a real X server: it shows, painted where the
// screen shows it, and costs the program no more memory than a screen's worth.
#include "DemoOnDisplay.h"

#include <fstream>

namespace display {
namespace {

constexpr std::uint32_t kProbeColour = Rgb(12, 200, 56);
// Far more than a 1024 by 768 screen's worth of pixels, far less than a window of the asked size would take.
constexpr long kResidentAllowanceKb = 200L * 1024;

long ResidentKb(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct HugeCase {
    const char* name;
    const char* mode;
    const char* width;
    const char* height;
    const char* scale; // THINWIN_SCALE
    friend void PrintTo(const HugeCase& row, std::ostream* out) { *out << row.name; }
};

class HugeWindowOnDisplay : public DemoOnDisplay, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(HugeWindowOnDisplay, ShowsPaintedAndCostsAScreen)
{
    const HugeCase& row = GetParam();
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(),
                           "THINWIN_BACKEND=", std::string("THINWIN_SCALE=") + row.scale};
    options.captureErrors = true;
    ChildProcess probe({THINWIN_HUGE_WINDOW_PROBE, row.mode, row.width, row.height}, options);

    const std::optional<XClient::WindowId> window = m_client->WaitForWindow("HugeProbe", kAppear);
    ASSERT_TRUE(window) << "the pop-up never showed; the probe wrote: " << probe.Errors()
                        << (probe.Running() ? "" : " and ended");
    const Box screen{0, 0, XvfbServer::kWidth, XvfbServer::kHeight};
    EXPECT_TRUE(Eventually(
        [&] {
            const auto [colour, count] = m_client->Screenshot().MostCommonIn(screen);
            return colour == kProbeColour && count == screen.width * screen.height;
        },
        kSettle))
        << "the screen is not all the pop-up's colour";
    EXPECT_TRUE(probe.Running()) << probe.Errors();
    const long resident = ResidentKb(probe.Pid());
    EXPECT_GT(resident, 0);
    EXPECT_LT(resident, kResidentAllowanceKb);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HugeWindowOnDisplay,
                         ::testing::Values(HugeCase{"MadeHuge", "create", "1000000000", "1000000000", "1"},
                                           HugeCase{"SizedHugeLater", "resize", "40000", "40000", "1"},
                                           // Sizes past X's 16 bits, which would wrap round to a small window.
                                           HugeCase{"PastWhatXHolds", "create", "65636", "65636", "1"},
                                           HugeCase{"MadeHugeAtScale", "create", "1000000000", "1000000000", "4"},
                                           HugeCase{"SizedHugeLaterAtScale", "resize", "40000", "40000", "2"}),
                         [](const ::testing::TestParamInfo<HugeCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace display
