// MinimiseOnDisplayTests: the real StaticDemo under openbox, which offers minimise on every window and minimises a
// transient window together with the one it is transient for: a window the user could not minimise on the platform
// (the About box, the main window while the box disables it) comes straight back; the main window alone stays
// minimised. Then a program of the tests' own that minimises, maximises and restores itself, and is minimised,
// maximised and opened again from outside, each heard as the platform's WM_SIZE without a WM_SYSCOMMAND.
#include "DemoOnDisplay.h"

#include <algorithm>
#include <string>
#include <vector>

namespace display {
namespace {

constexpr long kNormalState = 1;
constexpr long kIconicState = 3;
constexpr int kCannotRun = 127;

// How long a window that may be minimised is watched for coming back by itself.
constexpr std::chrono::milliseconds kStaysMinimised = std::chrono::seconds(2);

class DemoUnderOpenbox : public DemoOnDisplay {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoOnDisplay::SetUp());
        if (IsSkipped()) {
            return;
        }
        ChildProcess::Options options;
        // The system's own configuration, whatever the user running the tests has set up.
        options.environment = {"DISPLAY=" + m_server->Name(), "XDG_CONFIG_HOME=/nonexistent",
                               "XDG_CONFIG_DIRS=/etc/xdg"};
        options.captureErrors = true;
        m_windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, options);
        if (!m_client->WaitForWindowManager(kAppear)) {
            const std::optional<int> code = m_windowManager->WaitForExit(std::chrono::milliseconds(0));
            if (code == kCannotRun) {
                GTEST_SKIP() << "openbox is not installed";
            }
            FAIL() << "openbox never took the screen; it wrote: " << m_windowManager->Errors();
        }
    }

    void TearDown() override
    {
        DemoOnDisplay::TearDown();
        m_demo.reset();
        m_windowManager.reset();
    }

    // The About box, open and holding the keyboard focus.
    XClient::WindowId OpenAboutBox()
    {
        EXPECT_TRUE(m_client->Keys({"alt", "h", "a"}));
        const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
        EXPECT_TRUE(about) << "no window titled \"About ...\" appeared";
        if (!about) {
            return 0;
        }
        EXPECT_TRUE(Eventually([&] { return m_client->FocusedWindow() == *about; }, kSettle))
            << "the About box never had the keyboard focus";
        return *about;
    }

    bool OnScreen(XClient::WindowId window) const
    {
        return m_client->Viewable(window) && m_client->ManagerState(window) == kNormalState;
    }

    std::unique_ptr<ChildProcess> m_windowManager;
};

TEST_F(DemoUnderOpenbox, AboutBoxAndTheMainWindowComeBackWhenEitherIsMinimisedWhileTheBoxIsOpen)
{
    struct Case {
        const char* name;
        bool minimiseTheBox; // otherwise the main window, which the box disables
    };
    for (const Case& each : {Case{"the About box", true}, Case{"the main window", false}}) {
        SCOPED_TRACE(each.name);
        ASSERT_NO_FATAL_FAILURE(ShowDemo());
        ASSERT_NO_FATAL_FAILURE(WaitForFocus());
        const XClient::WindowId about = OpenAboutBox();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(about, 0u);

        // openbox takes both off the screen, whichever is asked for.
        ASSERT_TRUE(m_client->Minimize(each.minimiseTheBox ? about : m_window, kSettle))
            << "the window manager did not minimise the window";
        EXPECT_TRUE(Eventually([&] { return OnScreen(about) && OnScreen(m_window); }, kSettle))
            << "left minimised: the About box is " << (m_client->Viewable(about) ? "" : "not ")
            << "viewable, the main window is " << (m_client->Viewable(m_window) ? "" : "not ") << "viewable";

        // The box still has the keyboard and still closes on Enter, leaving the program running.
        EXPECT_TRUE(Eventually([&] { return m_client->FocusedWindow() == about; }, kSettle))
            << "the keyboard focus did not come back to the About box";
        ASSERT_TRUE(m_client->Keys({"Return"}));
        EXPECT_TRUE(m_client->WaitForNoWindow("About ...", kSettle)) << "Enter did not close the About box";
        EXPECT_TRUE(m_demo->Running()) << "the program wrote: " << m_demo->Errors();
        EXPECT_TRUE(OnScreen(m_window));

        m_demo.reset();
        ASSERT_TRUE(m_client->WaitForNoWindow("StaticDemo", kSettle));
    }
}

TEST_F(DemoUnderOpenbox, MainWindowWithoutABoxStaysMinimised)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Minimize(m_window, kSettle)) << "the window manager did not minimise the window";
    std::this_thread::sleep_for(kStaysMinimised);
    EXPECT_FALSE(m_client->Viewable(m_window));
    EXPECT_EQ(m_client->ManagerState(m_window), kIconicState);
    EXPECT_TRUE(m_demo->Running()) << "the program wrote: " << m_demo->Errors();
}

class StatesUnderOpenbox : public DemoUnderOpenbox {
protected:
    void StartProbe()
    {
        ChildProcess::Options options;
        options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
        options.captureOutput = true;
        options.captureErrors = true;
        m_probe = std::make_unique<ChildProcess>(std::vector<std::string>{THINWIN_STATE_PROBE}, options);
        const std::optional<XClient::WindowId> window = m_client->WaitForWindow("StateProbe", kAppear);
        ASSERT_TRUE(window) << "the probe never showed; it wrote: " << m_probe->Errors();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when it is empty
        m_probeWindow = *window;
        ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == m_probeWindow; }, kSettle));
    }

    void TearDown() override
    {
        m_probe.reset();
        DemoUnderOpenbox::TearDown();
    }

    // The lines the probe wrote since the last call.
    std::vector<std::string> NewLines()
    {
        const std::string all = m_probe->Output();
        std::vector<std::string> lines;
        std::size_t start = m_read;
        for (std::size_t end = all.find('\n', start); end != std::string::npos; end = all.find('\n', start)) {
            lines.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        m_read = start;
        return lines;
    }

    // Waits for the probe to write this line, failing the test where it does not, and answers every line it wrote
    // until then.
    std::vector<std::string> ExpectLine(const std::string& wanted, const char* after)
    {
        std::vector<std::string> seen;
        const bool written = Eventually(
            [&] {
                for (const std::string& line : NewLines()) {
                    seen.push_back(line);
                }
                return std::find(seen.begin(), seen.end(), wanted) != seen.end();
            },
            kSettle);
        EXPECT_TRUE(written) << after << ": the probe never wrote \"" << wanted << "\"; it wrote:" << Listed(seen);
        return seen;
    }

    bool Maximized() const
    {
        const std::vector<std::string> states = m_client->AtomNames(m_probeWindow, "_NET_WM_STATE");
        const auto has = [&](const char* name) {
            return std::find(states.begin(), states.end(), name) != states.end();
        };
        return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    static bool HasSysCommand(const std::vector<std::string>& lines)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("syscommand", 0) == 0; });
    }

    static std::string Listed(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) {
            text += "\n  " + line;
        }
        return text;
    }

    std::unique_ptr<ChildProcess> m_probe;
    XClient::WindowId m_probeWindow = 0;
    std::size_t m_read = 0;
};

// The program's own ShowWindow reaches the window manager: the window is iconified and maximised there, and the
// program hears each change as WM_SIZE with its kind.
TEST_F(StatesUnderOpenbox, ShowWindowMinimisesAndMaximisesThroughTheWindowManager)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    ASSERT_TRUE(m_client->Keys({"x"}));
    std::vector<std::string> lines = ExpectLine("size maximized iconic=0 zoomed=1", "x");
    EXPECT_TRUE(Eventually([&] { return Maximized(); }, kSettle)) << "the window manager was not asked to maximise";
    EXPECT_TRUE(Eventually(
        [&] {
            const Box box = m_client->Geometry(m_probeWindow).value_or(Box{});
            return box.width > 600 && box.height > 400;
        },
        kSettle))
        << "the window did not grow to the screen";

    ASSERT_TRUE(m_client->Keys({"r"}));
    lines = ExpectLine("size restored iconic=0 zoomed=0", "r");
    EXPECT_TRUE(Eventually([&] { return !Maximized(); }, kSettle)) << "still maximised:" << Listed(lines);

    ASSERT_TRUE(m_client->Keys({"n"}));
    lines = ExpectLine("size minimized iconic=1 zoomed=0", "n");
    EXPECT_TRUE(Eventually([&] { return m_client->ManagerState(m_probeWindow) == kIconicState; }, kSettle))
        << "the window manager did not iconify the window:" << Listed(lines);
    EXPECT_TRUE(m_probe->Running()) << "the probe wrote: " << m_probe->Errors();
}

// What the window manager does from outside reaches the program as the change of state and size alone.
TEST_F(StatesUnderOpenbox, WindowManagersChangesReachTheProgramWithoutASystemCommand)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    NewLines();
    std::vector<std::string> heard;
    const auto expect = [&](const std::string& line, const char* what) {
        const std::vector<std::string> lines = ExpectLine(line, what);
        heard.insert(heard.end(), lines.begin(), lines.end());
    };

    ASSERT_TRUE(m_client->Minimize(m_probeWindow, kSettle)) << "the window manager did not minimise the window";
    expect("size minimized iconic=1 zoomed=0", "minimised from outside");
    ASSERT_TRUE(m_client->Activate(m_probeWindow));
    expect("size restored iconic=0 zoomed=0", "opened from outside");
    EXPECT_TRUE(Eventually([&] { return OnScreen(m_probeWindow); }, kSettle));

    m_client->SetMaximized(m_probeWindow, true);
    expect("size maximized iconic=0 zoomed=1", "maximised from outside");
    m_client->SetMaximized(m_probeWindow, false);
    expect("size restored iconic=0 zoomed=0", "restored from outside");

    EXPECT_FALSE(HasSysCommand(heard)) << "a window manager's change is no system command:" << Listed(heard);
    EXPECT_TRUE(m_probe->Running()) << "the probe wrote: " << m_probe->Errors();
}

} // namespace
} // namespace display
