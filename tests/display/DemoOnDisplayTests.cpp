// DemoOnDisplayTests: the real StaticDemo binary on a private Xvfb, driven by xdotool and judged on the X server's
// own screenshot and on what the process does, as a person at that display would see it.
#include "DemoOnDisplay.h"

#include <cstdlib>
#include <functional>

namespace display {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST_F(DemoOnDisplay, WindowTitledStaticDemoAppearsOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const Box box = WindowBox();
    EXPECT_GT(box.width, 0);
    EXPECT_GT(box.height, 0);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, XvfbServer::kWidth);
    EXPECT_LE(box.y + box.height, XvfbServer::kHeight);
}

TEST_F(DemoOnDisplay, ClientAreaShowsTheButtonFace)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const ScreenImage screen = m_client->Screenshot();
    const Box box = WindowBox();
    // The corners and a point right of the controls, not just most of it: the whole surface reached the server.
    for (const auto& [x, y] : {std::pair{box.width - 30, box.height / 2}, std::pair{1, 1}, std::pair{box.width - 2, 1},
                               std::pair{1, box.height - 2}, std::pair{box.width - 2, box.height - 2}}) {
        EXPECT_EQ(screen.At(box.x + x, box.y + y), kButtonFace) << "at " << x << ", " << y << " of the window";
    }
}

TEST_F(DemoOnDisplay, CloseRequestEndsTheProgramWithCodeZero)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    m_client->RequestClose(m_window);
    ExpectEndsWithCode(0);
}

// While the About box is open its owner is disabled, and a disabled window has no close box, not even the one the
// window manager draws: that request is dropped. The requests reach the program in the order they were made, so once
// the box's own has closed the box, the owner's has been answered.
TEST_F(DemoOnDisplay, CloseRequestReachesOnlyAnEnabledWindow)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Keys({"alt", "h", "a"}));
    const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
    ASSERT_TRUE(about) << "no window titled \"About ...\" appeared";
    m_client->RequestClose(m_window);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when it is empty
    m_client->RequestClose(*about);
    ASSERT_TRUE(m_client->WaitForNoWindow("About ...", kSettle)) << "the About box's close box did not close it";
    EXPECT_TRUE(m_demo->Running()) << "the main window closed while the About box disabled it";
    EXPECT_TRUE(m_client->WaitForWindow("StaticDemo", kSettle));
    m_client->RequestClose(m_window);
    ExpectEndsWithCode(0);
}

TEST_F(DemoOnDisplay, AltF4FromTheKeyboardEndsTheProgramWithCodeZero)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Keys({"alt+F4"}));
    ExpectEndsWithCode(0);
}

// Alt held while the user switches to another program is released there; coming back, plain letters must stay
// plain letters, not Alt with a letter opening a menu.
TEST_F(DemoOnDisplay, AltReleasedInAnotherProgramDoesNotStayDown)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->KeyDown("alt"));
    const XClient::WindowId other = m_client->TakeFocusAway();
    ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == other; }, kSettle));
    ASSERT_TRUE(m_client->KeyUp("alt"));
    m_client->GiveFocus(m_window);
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Keys({"h", "a"}));
    EXPECT_FALSE(m_client->WaitForWindow("About ...", seconds(1))) << "Alt was still down: H, A opened the About box";
    EXPECT_TRUE(m_demo->Running());
    m_client->Uncover(other);
}

TEST_F(DemoOnDisplay, IdleProgramUsesNoProcessorTime)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    std::this_thread::sleep_for(milliseconds(500));
    EXPECT_LE(TicksWhileIdle(seconds(1)), kIdleTicksAllowed);
    // Input that the program answers leaves it idle again afterwards.
    const Box box = WindowBox();
    ASSERT_TRUE(m_client->Click(box.x + box.width / 2, box.y + box.height / 2));
    std::this_thread::sleep_for(milliseconds(500));
    EXPECT_LE(TicksWhileIdle(seconds(1)), kIdleTicksAllowed);
}

TEST_F(DemoOnDisplay, UncoveredPartIsShownAgain)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const Box box = WindowBox();
    const Box covered{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
    const XClient::WindowId cover = m_client->Cover(covered);
    ASSERT_TRUE(Eventually([&] { return m_client->Screenshot().MostCommonIn(covered).first == kBlack; }, kSettle));
    m_client->Uncover(cover);
    EXPECT_TRUE(Eventually([&] { return MostlyButtonFace(covered); }, kSettle));
}

TEST_F(DemoOnDisplay, WindowMovedAndSizedFromOutsideStaysThereAndPaintsItsNewPart)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(ExpectMovedAndSizedFromOutsideToStay(Box{100, 80, 880, 660}));
    EXPECT_LE(TicksWhileIdle(seconds(1)), kIdleTicksAllowed);
}

TEST_F(DemoOnDisplay, LostConnectionEndsTheProgramWithOneLine)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    // The tests' own connection would break too, which Xlib answers by ending the test program.
    m_client.reset();
    m_server->Kill();
    const std::optional<int> code = m_demo->WaitForExit(kEnd);
    ASSERT_TRUE(code) << "the program went on without its display";
    EXPECT_NE(code, 0);
    EXPECT_LT(code, 128) << "the program died of a signal";
    const std::string errors = m_demo->Errors();
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(m_server->Name()), std::string::npos) << errors;
}

// No server is needed to find that one cannot be reached, so this one is never skipped.
TEST(DemoWithoutDisplay, UnreachableDisplayIsReportedOnOneLine)
{
    const std::string nowhere = ":65000";
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + nowhere, "THINWIN_BACKEND="};
    options.captureErrors = true;
    ChildProcess demo({THINWIN_STATIC_DEMO}, options);
    const std::optional<int> code = demo.WaitForExit(kEnd);
    ASSERT_TRUE(code) << "the program waited for a display that is not there";
    EXPECT_NE(code, 0);
    EXPECT_LT(code, 128) << "the program died of a signal";
    const std::string errors = demo.Errors();
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(nowhere), std::string::npos) << errors;
}

// How the program starts, or says in one line why it cannot, for each way a person may set the environment.
TEST(DemoWithoutDisplay, StartWithoutAUsableDisplaySaysWhyOnOneLine)
{
    struct StartCase {
        const char* name;
        std::vector<std::string> environment;
        int code;
        std::vector<std::string> said;
    };
    const StartCase cases[] = {
        {"no display set", {"DISPLAY=", "THINWIN_BACKEND="}, 3, {"no display is set", "DISPLAY", "scripts/demo"}},
        {"x11 in capitals", {"DISPLAY=:65000", "THINWIN_BACKEND=X11"}, 2, {":65000"}},
        {"an unknown backend", {"DISPLAY=", "THINWIN_BACKEND=wayland"}, 2, {"\"wayland\"", "THINWIN_BACKEND", "x11"}},
    };
    for (const StartCase& start : cases) {
        SCOPED_TRACE(start.name);
        ChildProcess::Options options;
        options.environment = start.environment;
        options.captureErrors = true;
        ChildProcess demo({THINWIN_STATIC_DEMO}, options);
        const std::optional<int> code = demo.WaitForExit(kEnd);
        ASSERT_TRUE(code) << "the program did not end";
        EXPECT_EQ(*code, start.code);
        const std::string errors = demo.Errors();
        EXPECT_EQ(LineCount(errors), 1) << errors;
        for (const std::string& part : start.said) {
            EXPECT_NE(errors.find(part), std::string::npos) << "no \"" << part << "\" in: " << errors;
        }
    }
}

// The demonstration itself: its size and place, the buttons' actions, the menu and the About box.

TEST_F(DemoOnDisplay, ClientIs360By310CentredOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const Box box = WindowBox();
    EXPECT_EQ(box.width, kClientWidth);
    EXPECT_EQ(box.height, kClientHeight + kMenuBarHeight);
    // Centred to the pixel, give or take the rounding of an odd difference.
    EXPECT_LE(std::abs(box.x - (XvfbServer::kWidth - box.width) / 2), 1);
    EXPECT_LE(std::abs(box.y - (XvfbServer::kHeight - box.height) / 2), 1);
}

struct ButtonCase {
    int index;
    const char* caption;
    // What the static control shows after the click, given the screen and the control's box on it.
    std::function<bool(const ScreenImage&, const Box&)> shows;
};

// The columns of the box that hold the control's text: those with a dark pixel inside its border and edge.
std::pair<int, int> TextColumns(const ScreenImage& screen, const Box& box)
{
    int first = box.width;
    int last = -1;
    for (int x = 3; x < box.width - 3; ++x) {
        for (int y = 3; y < box.height - 3; ++y) {
            if ((screen.At(box.x + x, box.y + y) & 0xFF) < 0x80) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(DemoOnDisplay, EachButtonChangesTheStaticControl)
{
    const ButtonCase cases[] = {
        {0, "SS_LEFT", [](const ScreenImage& s, const Box& b) { return TextColumns(s, b).first < 8; }},
        {1, "SS_RIGHT", [](const ScreenImage& s, const Box& b) { return TextColumns(s, b).second > b.width - 9; }},
        {2, "SS_CENTER",
         [](const ScreenImage& s, const Box& b) {
             const auto [first, last] = TextColumns(s, b);
             return std::abs(first - (b.width - 1 - last)) <= 3;
         }},
        {3, "Change EdgeStyle",
         [](const ScreenImage& s, const Box& b) {
             return s.At(b.x, b.y) == kShadow && s.At(b.x + b.width - 1, b.y + b.height - 1) == kWhite;
         }},
        {4, "Text = Text+", [](const ScreenImage&, const Box&) { return true; }},
        {5, "Border On/Off", [](const ScreenImage& s, const Box& b) { return s.At(b.x, b.y) == kBlack; }},
        {6, "Change Color",
         [](const ScreenImage& s, const Box& b) {
             return s.MostCommonIn(Box{b.x + 3, b.y + 3, b.width - 6, b.height - 6}).first != kWhite;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const Box client = ClientBox(true);
    const Box control{client.x + kStatic.x, client.y + kStatic.y, kStatic.width, kStatic.height};
    // Each click changes the control from what the click before it left.
    for (const ButtonCase& button : cases) {
        const ScreenImage before = m_client->Screenshot();
        ASSERT_TRUE(m_client->Click(client.x + kButtonX + kButtonWidth / 2,
                                    client.y + kButtonTop + button.index * kButtonPitch + kButtonHeight / 2));
        EXPECT_TRUE(Eventually(
            [&] {
                const ScreenImage after = m_client->Screenshot();
                return after.DifferingIn(before, control) > 0 && button.shows(after, control);
            },
            kSettle))
            << button.caption;
    }
}

TEST_F(DemoOnDisplay, HelpAboutOpensTheAboutBoxThatEnterCloses)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Keys({"alt", "h", "a"}));
    const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
    ASSERT_TRUE(about) << "no window titled \"About ...\" appeared";
    ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == about; }, kSettle));
    ASSERT_TRUE(m_client->Keys({"Return"}));
    EXPECT_TRUE(m_client->WaitForNoWindow("About ...", kSettle));
    EXPECT_TRUE(m_demo->Running());
}

struct ExitRoute {
    const char* name;
    std::function<bool(const XClient&, const Box&)> choose;
};

TEST_F(DemoOnDisplay, FileExitEndsTheProgramWithCodeZero)
{
    const ExitRoute routes[] = {
        {"keyboard: Alt, F, X",
         [](const XClient& c, const Box&) {
             return c.Keys({"alt", "f", "x"});
         }},
        {"mouse: File, then Exit below it",
         [](const XClient& c, const Box& w) {
             return c.Click(w.x + 12, w.y + kMenuBarHeight / 2) &&
                    c.Click(w.x + 20, w.y + kMenuBarHeight + kMenuBarHeight / 2 + 2);
         }},
    };
    for (const ExitRoute& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_NO_FATAL_FAILURE(ShowDemo());
        ASSERT_NO_FATAL_FAILURE(WaitForFocus());
        ASSERT_TRUE(route.choose(*m_client, WindowBox()));
        ASSERT_NO_FATAL_FAILURE(ExpectEndsWithCode(0));
    }
}

} // namespace
} // namespace display
