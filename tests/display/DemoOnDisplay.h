// DemoOnDisplay: the fixture of the display tests: a private Xvfb, the tests' own X client, and the real
// StaticDemo binary started on that display, with the waits and looks the tests share.
#pragma once

#include "ChildProcess.h"
#include "XClient.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace display {

// Generous, since the sanitizer build starts and paints several times slower.
inline constexpr std::chrono::milliseconds kAppear = std::chrono::seconds(20);
inline constexpr std::chrono::milliseconds kSettle = std::chrono::seconds(5);
inline constexpr std::chrono::milliseconds kEnd = std::chrono::seconds(15);

inline constexpr std::uint32_t kButtonFace = Rgb(192, 192, 192);
inline constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
inline constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
inline constexpr std::uint32_t kShadow = Rgb(128, 128, 128);

// Without a window manager the X window is the client area and the menu bar above it, whose height is the
// classic scheme's.
inline constexpr int kMenuBarHeight = 19;

// The demonstration's layout in logical pixels, as the program lays it out at any scale: the client area below
// the menu bar, the static control at its top, and the seven buttons in a column below that.
inline constexpr int kClientWidth = 360;
inline constexpr int kClientHeight = 310;
inline constexpr Box kStatic{10, 10, 150, 35};
inline constexpr int kButtonX = 70;
inline constexpr int kButtonTop = 50;
inline constexpr int kButtonPitch = 36;
inline constexpr int kButtonWidth = 200;
inline constexpr int kButtonHeight = 34;

// A clock tick is 10 ms: a program that polls or spins shows tens of them a second, an idle one none.
inline constexpr long kIdleTicksAllowed = 2;

inline int LineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class DemoOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        m_server = XvfbServer::Start(why, ServerArguments());
        if (!m_server) {
            GTEST_SKIP() << "no X server could be started for the display tests: " << why;
        }
        m_client = std::make_unique<XClient>(m_server->Name());
        ASSERT_TRUE(m_client->Connected()) << "Xvfb started on " << m_server->Name() << " but takes no connection";
    }

    // What a fixture of its own adds to the server's command line.
    virtual std::vector<std::string> ServerArguments() const { return {}; }

    void TearDown() override
    {
        // What the screen showed when a check failed is kept beside the test for a person to look at.
        if (HasFailure() && m_client && m_client->Connected()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string path = std::string("display-") + test->name() + ".png";
            if (m_client->Screenshot().SavePng(path)) {
                std::printf("the screen at the failure: %s\n", path.c_str());
            }
        }
    }

    // Starts the program; `environment` adds to or overrides what it is given.
    void StartDemo(const std::vector<std::string>& environment = {})
    {
        ChildProcess::Options options;
        // The default backend where DISPLAY is set, whatever the test run chose for itself.
        options.environment = {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="};
        options.environment.insert(options.environment.end(), environment.begin(), environment.end());
        options.captureErrors = true;
        m_demo = std::make_unique<ChildProcess>(std::vector<std::string>{THINWIN_STATIC_DEMO}, options);
    }

    // Starts the program and waits for its main window and its first painting.
    void ShowDemo(const std::vector<std::string>& environment = {})
    {
        StartDemo(environment);
        const std::optional<XClient::WindowId> window = m_client->WaitForWindow("StaticDemo", kAppear);
        ASSERT_TRUE(window) << "no window titled StaticDemo appeared; the program wrote: " << m_demo->Errors();
        m_window = *window; // NOLINT(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when empty
        ASSERT_TRUE(Eventually([&] { return MostlyButtonFace(WindowBox()); }, kSettle))
            << "the window was never painted in the button face colour";
    }

    Box WindowBox() const { return m_client->Geometry(m_window).value_or(Box{}); }

    // The client area on the screen: the window below its menu bar, if it has one.
    Box ClientBox(bool withMenuBar) const
    {
        Box box = WindowBox();
        if (withMenuBar) {
            box.y += kMenuBarHeight;
            box.height -= kMenuBarHeight;
        }
        return box;
    }

    bool MostlyButtonFace(const Box& box) const
    {
        if (box.width <= 0 || box.height <= 0) {
            return false;
        }
        const auto [colour, count] = m_client->Screenshot().MostCommonIn(box);
        return colour == kButtonFace && count * 10 >= box.width * box.height * 8;
    }

    void WaitForFocus()
    {
        ASSERT_TRUE(Eventually([&] { return m_client->FocusedWindow() == m_window; }, kSettle))
            << "the keyboard focus never reached the window";
    }

    // Moves and sizes the window from outside, as a window manager would, and checks that it stays there and
    // paints the part it grew by, which is the program's to paint once its record knows the new size.
    void ExpectMovedAndSizedFromOutsideToStay(const Box& wanted)
    {
        m_client->MoveResize(m_window, wanted);
        const auto placed = [&] {
            const Box now = WindowBox();
            return now.x == wanted.x && now.y == wanted.y && now.width == wanted.width && now.height == wanted.height;
        };
        ASSERT_TRUE(Eventually(placed, kSettle));
        const Box grown{wanted.x + wanted.width - 60, wanted.y + wanted.height - 60, 50, 50};
        EXPECT_TRUE(Eventually([&] { return MostlyButtonFace(grown); }, kSettle));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(placed()) << "the window went back after it was moved";
    }

    void ExpectEndsWithCode(int expected)
    {
        const std::optional<int> code = m_demo->WaitForExit(kEnd);
        ASSERT_TRUE(code) << "the program did not end";
        EXPECT_EQ(code, expected) << "the program wrote: " << m_demo->Errors();
    }

    long TicksWhileIdle(std::chrono::milliseconds span)
    {
        const long before = m_demo->CpuTicks();
        std::this_thread::sleep_for(span);
        return m_demo->CpuTicks() - before;
    }

    std::unique_ptr<XvfbServer> m_server;
    std::unique_ptr<XClient> m_client;
    std::unique_ptr<ChildProcess> m_demo;
    XClient::WindowId m_window = 0;
};

} // namespace display
