// MenuOnDisplayTests: the real StaticDemo's menu bar on a private Xvfb, driven by xdotool with the keyboard and with
// the mouse sliding along the bar, judged by the menu windows on the screen and by what the program then does.
#include "DemoOnDisplay.h"

#include <functional>
#include <optional>

namespace display {
namespace {

// Pop-up items are 17 pixels high inside a 3-pixel edge.
constexpr int kPopupFirstItemY = 3 + 17 / 2;
constexpr int kPopupItemX = 20;

class MenuOnDisplay : public DemoOnDisplay {
protected:
    // The middles of the bar's items on the screen, left to right, found where their text is dark on the bar: the
    // tests depend on the font only through what the screen shows.
    std::vector<int> BarItemCentres() const
    {
        const ScreenImage screen = m_client->Screenshot();
        const Box box = WindowBox();
        std::vector<bool> dark(static_cast<std::size_t>(std::max(box.width, 0)), false);
        for (int x = 0; x < box.width; ++x) {
            for (int y = 2; y < kMenuBarHeight - 2; ++y) {
                if ((screen.At(box.x + x, box.y + y) & 0xFF) < 0x80) {
                    dark[static_cast<std::size_t>(x)] = true;
                }
            }
        }
        // Letters stand a pixel or two apart; items stand twice their padding of 7 apart.
        constexpr int kGapBetweenItems = 6;
        std::vector<int> centres;
        int first = -1;
        int last = -1;
        for (int x = 0; x <= box.width; ++x) {
            const bool isDark = x < box.width && dark[static_cast<std::size_t>(x)];
            if (isDark) {
                if (first >= 0 && x - last > kGapBetweenItems) {
                    centres.push_back(box.x + (first + last) / 2);
                    first = -1;
                }
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
        if (first >= 0) {
            centres.push_back(box.x + (first + last) / 2);
        }
        return centres;
    }

    // Finds File, Test! and Help on the bar.
    void FindBarItems()
    {
        ASSERT_TRUE(Eventually([&] { return BarItemCentres().size() == 3; }, kSettle))
            << "the bar does not show three items: " << BarItemCentres().size();
        const std::vector<int> centres = BarItemCentres();
        m_file = centres[0];
        m_test = centres[1];
        m_help = centres[2];
    }

    int BarY() const { return WindowBox().y + kMenuBarHeight / 2; }

    // The menu window showing now, other than the covers of `except`.
    std::optional<Box> ShownPopup(const std::vector<XClient::WindowId>& except = {}) const
    {
        for (const XClient::WindowId window : m_client->BareWindows()) {
            if (std::find(except.begin(), except.end(), window) == except.end()) {
                if (const std::optional<Box> box = m_client->Geometry(window)) {
                    return box;
                }
            }
        }
        return std::nullopt;
    }

    // A pop-up is painted once its raised edge shows: a white inner ring at the top left, a black outer and a grey
    // inner one at the bottom right.
    bool RaisedEdgeAround(const Box& box) const
    {
        const ScreenImage screen = m_client->Screenshot();
        const int right = box.x + box.width - 1;
        const int bottom = box.y + box.height - 1;
        return screen.At(box.x + 1, box.y + 1) == kWhite && screen.At(right, bottom) == kBlack &&
               screen.At(right - 1, bottom - 1) == kShadow;
    }

    // True when a painted pop-up shows whose left edge lies between the two screen columns.
    bool PopupShowsBetween(int left, int right, const std::vector<XClient::WindowId>& except = {}) const
    {
        const std::optional<Box> popup = ShownPopup(except);
        return popup && popup->x > left && popup->x < right && RaisedEdgeAround(*popup);
    }

    bool HelpPopupShows(const std::vector<XClient::WindowId>& except = {}) const
    {
        return PopupShowsBetween(m_test, m_help, except);
    }

    bool NoPopupShows(const std::vector<XClient::WindowId>& except = {}) const { return !ShownPopup(except); }

    int m_file = 0;
    int m_test = 0;
    int m_help = 0;
};

struct KeyRoute {
    const char* name;
    std::vector<std::string> keys;
};

// The pointer resting outside the window while the keyboard works the menu: the menu's own grab of the pointer
// must not take the highlight of File's first item, which is Exit.
TEST_F(MenuOnDisplay, KeyboardChoosesExitWithThePointerOutsideTheWindow)
{
    const KeyRoute routes[] = {
        {"F10, Down, Enter", {"F10", "Down", "Return"}},
        {"Alt+F, Enter", {"alt+f", "Return"}},
    };
    for (const KeyRoute& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_NO_FATAL_FAILURE(ShowDemo());
        ASSERT_NO_FATAL_FAILURE(WaitForFocus());
        ASSERT_TRUE(m_client->MoveMouse(5, 5));
        ASSERT_TRUE(m_client->Keys(route.keys));
        ASSERT_NO_FATAL_FAILURE(ExpectEndsWithCode(0));
    }
}

// Pressing on File and sliding with the button held: Test! is highlighted on the way, Help's pop-up opens, and the
// button coming up on About.. chooses it.
TEST_F(MenuOnDisplay, SlidingFromFileOverTestToHelpOpensHelpAndTheReleaseChoosesItsItem)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(FindBarItems());
    ASSERT_TRUE(m_client->MoveMouse(m_file, BarY()));
    ASSERT_TRUE(m_client->MouseDown());
    ASSERT_TRUE(Eventually([&] { return PopupShowsBetween(WindowBox().x - 1, m_file); }, kSettle))
        << "File's pop-up did not open";
    ASSERT_TRUE(m_client->MoveMouse(m_test, BarY()));
    ASSERT_TRUE(Eventually([&] { return NoPopupShows(); }, kSettle)) << "a pop-up still shows over Test!";
    ASSERT_TRUE(m_client->MoveMouse(m_help, BarY()));
    ASSERT_TRUE(Eventually([&] { return HelpPopupShows(); }, kSettle)) << "Help's pop-up did not open";
    const Box popup = ShownPopup().value_or(Box{});
    ASSERT_TRUE(m_client->MoveMouse(popup.x + kPopupItemX, popup.y + kPopupFirstItemY));
    ASSERT_TRUE(m_client->MouseUp());
    const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
    ASSERT_TRUE(about) << "the release on About.. did not open the About box";
    ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == about; }, kSettle));
    ASSERT_TRUE(m_client->Keys({"Return"}));
    EXPECT_TRUE(m_client->WaitForNoWindow("About ...", kSettle));
    EXPECT_TRUE(m_demo->Running());
}

struct BarRoute {
    const char* name;
    std::function<bool(const XClient&, int file, int test, int help, int barY)> toHelp;
};

// Once a pop-up is open the bar stays dropped: hovering after a click, or the arrow keys, go over Test! to Help and
// open its pop-up; Enter on About.. then opens the About box.
TEST_F(MenuOnDisplay, TheDroppedBarOpensHelpAfterTest)
{
    const BarRoute routes[] = {
        {"click on File, then hover over Test! to Help",
         [](const XClient& c, int file, int test, int help, int y) {
             return c.Click(file, y) && c.MoveMouse(test, y) && c.MoveMouse(help, y);
         }},
        {"Alt+F, Right, Right",
         [](const XClient& c, int, int, int, int) {
             return c.Keys({"alt+f", "Right", "Right"});
         }},
    };
    for (const BarRoute& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_NO_FATAL_FAILURE(ShowDemo());
        ASSERT_NO_FATAL_FAILURE(WaitForFocus());
        ASSERT_NO_FATAL_FAILURE(FindBarItems());
        ASSERT_TRUE(m_client->MoveMouse(m_file, BarY() + 100));
        ASSERT_TRUE(route.toHelp(*m_client, m_file, m_test, m_help, BarY()));
        ASSERT_TRUE(Eventually([&] { return HelpPopupShows(); }, kSettle)) << "Help's pop-up did not open";
        const Box popup = ShownPopup().value_or(Box{});
        ASSERT_TRUE(m_client->MoveMouse(popup.x + kPopupItemX, popup.y + kPopupFirstItemY));
        ASSERT_TRUE(m_client->Keys({"Return"}));
        const std::optional<XClient::WindowId> about = m_client->WaitForWindow("About ...", kAppear);
        ASSERT_TRUE(about) << "Enter on About.. did not open the About box";
        ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == about; }, kSettle));
        ASSERT_TRUE(m_client->Keys({"Return"}));
        ASSERT_TRUE(m_client->WaitForNoWindow("About ...", kSettle));
        m_client->RequestClose(m_window);
        ASSERT_NO_FATAL_FAILURE(ExpectEndsWithCode(0));
    }
}

// The button held from the bar and let go over another program's window, once the slide has closed File's pop-up:
// the menu holds the mouse until the button comes up, so that program hears nothing of it, and the menu, still
// dropped, opens Help when the pointer comes back to it.
TEST_F(MenuOnDisplay, TheButtonLetGoOutsideAfterASlideStaysWithTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    ASSERT_NO_FATAL_FAILURE(FindBarItems());
    const Box elsewhere{10, 10, 60, 60};
    const XClient::WindowId other = m_client->Cover(elsewhere);
    ASSERT_TRUE(m_client->MoveMouse(m_file, BarY()));
    ASSERT_TRUE(m_client->MouseDown());
    ASSERT_TRUE(Eventually([&] { return !NoPopupShows({other}); }, kSettle)) << "File's pop-up did not open";
    ASSERT_TRUE(m_client->MoveMouse(m_test, BarY()));
    ASSERT_TRUE(Eventually([&] { return NoPopupShows({other}); }, kSettle)) << "a pop-up still shows over Test!";
    // Time for the program to act on the pop-up closing, as it would on its own between the user's moves.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(m_client->MoveMouse(elsewhere.x + elsewhere.width / 2, elsewhere.y + elsewhere.height / 2));
    ASSERT_TRUE(m_client->MouseUp());
    EXPECT_FALSE(m_client->ButtonReleasedOver(other)) << "the button came up over the other program";
    ASSERT_TRUE(m_client->MoveMouse(m_help, BarY()));
    EXPECT_TRUE(Eventually([&] { return HelpPopupShows({other}); }, kSettle)) << "Help's pop-up did not open";
    EXPECT_TRUE(m_demo->Running());
    m_client->Uncover(other);
}

} // namespace
} // namespace display
