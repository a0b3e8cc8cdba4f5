// MinimiseOnDisplayTests: the real StaticDemo under openbox, which offers minimise on every window and minimises a
// transient window together with the one it is transient for: a window the user could not minimise on the platform
// (the About box, the main window while the box disables it) comes straight back; the main window alone stays
// minimised.
#include "DemoOnDisplay.h"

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

} // namespace
} // namespace display
