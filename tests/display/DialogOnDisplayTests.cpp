// DialogOnDisplayTests: what the program's windows tell a window manager of themselves, read from the X server with
// no window manager running: the About box is a dialog above the main window with neither minimise nor maximise,
// the main window a normal window with every box, and a window whose style and owner change after it shows is
// told anew when it next moves.
#include "DemoOnDisplay.h"

namespace display {
namespace {

// The Motif window manager hints: flags, then functions and decorations, each bit one part of a frame.
constexpr long kFunctionsGiven = 1L << 0;
constexpr long kDecorationsGiven = 1L << 1;
// In the functions or the decorations: every part except the ones listed.
constexpr long kAllExceptListed = 1L << 0;
constexpr long kFunctionResize = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionMinimize = 1L << 3;
constexpr long kFunctionMaximize = 1L << 4;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationResizeHandle = 1L << 2;
constexpr long kDecorationTitle = 1L << 3;
constexpr long kDecorationMenu = 1L << 4;
constexpr long kDecorationMinimize = 1L << 5;
constexpr long kDecorationMaximize = 1L << 6;

struct FramePart {
    const char* name;
    long function;
    long decoration;
};

constexpr FramePart kParts[] = {
    {"minimise", kFunctionMinimize, kDecorationMinimize},
    {"maximise", kFunctionMaximize, kDecorationMaximize},
    {"resize", kFunctionResize, kDecorationResizeHandle},
    {"close and window menu", kFunctionClose, kDecorationMenu},
    {"move", kFunctionMove, kDecorationTitle},
};

struct WindowCase {
    const char* name;
    XClient::WindowId window;
    const char* type;
    std::optional<XClient::WindowId> transientFor;
    std::vector<std::string> parts; // the parts of kParts it has; it must lack the others
};

// What the window tells a window manager: its type, whose it is, and exactly the frame parts it has.
void ExpectToldToManager(const XClient& client, const WindowCase& each)
{
    SCOPED_TRACE(each.name);
    EXPECT_EQ(client.AtomNames(each.window, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{each.type});
    EXPECT_EQ(client.TransientFor(each.window), each.transientFor);

    const std::vector<long> motif = client.Values(each.window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u) << "no Motif hints";
    ASSERT_EQ(motif[0] & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven);
    const long functions = motif[1];
    const long decorations = motif[2];
    // With the "all" bit the list would name what is missing, and a window manager would read it so.
    ASSERT_EQ(functions & kAllExceptListed, 0);
    ASSERT_EQ(decorations & kAllExceptListed, 0);
    for (const FramePart& part : kParts) {
        const bool wanted = std::find(each.parts.begin(), each.parts.end(), part.name) != each.parts.end();
        EXPECT_EQ((functions & part.function) != 0, wanted) << part.name << " as an action";
        EXPECT_EQ((decorations & part.decoration) != 0, wanted) << part.name << " on the frame";
    }
}

TEST_F(DemoOnDisplay, AboutBoxIsADialogAboveTheMainWindowWithoutMinimiseOrMaximise)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    ASSERT_TRUE(m_client->Keys({"alt", "h", "a"}));
    const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
    ASSERT_TRUE(about) << "no window titled \"About ...\" appeared";

    const WindowCase cases[] = {
        {"the About box", *about, "_NET_WM_WINDOW_TYPE_DIALOG", m_window, {"close and window menu", "move"}},
        {"the main window",
         m_window,
         "_NET_WM_WINDOW_TYPE_NORMAL",
         std::nullopt,
         {"minimise", "maximise", "resize", "close and window menu", "move"}},
    };
    for (const WindowCase& each : cases) {
        ExpectToldToManager(*m_client, each);
    }
    ASSERT_TRUE(m_client->Keys({"Escape"}));
    EXPECT_TRUE(m_client->WaitForNoWindow("About ...", kSettle));
}

// A program that changes a window's style and owner after it shows: the window manager hears of it with the next
// move, as the platform shows a changed frame once the window is moved or its frame recalculated.
TEST_F(DemoOnDisplay, StyleAndOwnerChangedAfterShowingReachTheManagerWithTheNextMove)
{
    ChildProcess::Options options;
    options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
    options.captureOutput = true;
    options.captureErrors = true;
    ChildProcess probe({THINWIN_STYLE_PROBE}, options);
    const std::optional<XClient::WindowId> owner = m_client->WaitForWindow("StyleOwner", kAppear);
    const std::optional<XClient::WindowId> window = m_client->WaitForWindow("StyleWindow", kAppear);
    ASSERT_TRUE(owner && window) << "the probe's windows never showed; it wrote: " << probe.Errors();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when it is empty
    const XClient::WindowId styled = *window;
    ASSERT_NO_FATAL_FAILURE(
        ExpectToldToManager(*m_client, {"as made",
                                        styled,
                                        "_NET_WM_WINDOW_TYPE_NORMAL",
                                        std::nullopt,
                                        {"minimise", "maximise", "resize", "close and window menu", "move"}}));

    ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == window; }, kSettle));
    ASSERT_TRUE(m_client->Keys({"r"}));
    ASSERT_TRUE(Eventually([&] { return probe.Output() == "restyled\n"; }, kSettle)) << probe.Output();
    ASSERT_TRUE(Eventually([&] { return m_client->TransientFor(styled) == owner; }, kSettle))
        << "the new owner never reached the window manager";
    ExpectToldToManager(*m_client,
                        {"restyled", styled, "_NET_WM_WINDOW_TYPE_NORMAL", owner, {"close and window menu", "move"}});
}

} // namespace
} // namespace display
