// ScaleOnDisplayTests: the real StaticDemo on a desktop of more than 96 dpi: its window at the desktop's scale in
// exact pixel blocks while the program keeps its 96-dpi layout, clicks and the window manager's changes mapped back,
// and THINWIN_SCALE over the desktop's setting.
#include "DemoOnDisplay.h"

#include <cstdlib>

namespace display {
namespace {

constexpr int kBorderButton = 5;

constexpr char kTwiceResources[] = "Xft.dpi:\t192\n";

// The window's size on the device at a scale of quarters / 4, sizes being rounded down.
int Scaled(int logical, int quarters)
{
    return logical * quarters / 4;
}

// How many 2-by-2 blocks of the box, counted from its corner, are not one colour.
int MixedBlocks(const ScreenImage& screen, const Box& box)
{
    int mixed = 0;
    for (int y = 0; y + 1 < box.height; y += 2) {
        for (int x = 0; x + 1 < box.width; x += 2) {
            const std::uint32_t corner = screen.At(box.x + x, box.y + y);
            if (screen.At(box.x + x + 1, box.y + y) != corner || screen.At(box.x + x, box.y + y + 1) != corner ||
                screen.At(box.x + x + 1, box.y + y + 1) != corner) {
                ++mixed;
            }
        }
    }
    return mixed;
}

class DemoAtScale : public DemoOnDisplay {
protected:
    void ShowDemoWith(const std::string& resources, const std::vector<std::string>& environment = {})
    {
        m_client->SetResources(resources);
        ShowDemo(environment);
    }

    void EndDemo()
    {
        m_client->RequestClose(m_window);
        ExpectEndsWithCode(0);
    }
};

TEST_F(DemoAtScale, AtTwiceTheDesktopScaleEveryPixelIsATwoByTwoBlockAndClicksReachTheirButtons)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemoWith(kTwiceResources));
    const Box box = WindowBox();
    ASSERT_EQ(box.width, 2 * kClientWidth);
    ASSERT_EQ(box.height, 2 * (kClientHeight + kMenuBarHeight));
    // Centred on the screen the program sees, which is the X screen halved.
    EXPECT_LE(std::abs(box.x - (XvfbServer::kWidth - box.width) / 2), 2);
    EXPECT_LE(std::abs(box.y - (XvfbServer::kHeight - box.height) / 2), 2);

    const int clientX = box.x;
    const int clientY = box.y + 2 * kMenuBarHeight;
    ASSERT_TRUE(m_client->Click(clientX + 2 * (kButtonX + kButtonWidth / 2),
                                clientY + 2 * (kButtonTop + kBorderButton * kButtonPitch + kButtonHeight / 2)));
    // The control's one-pixel black border, two device pixels wide on each side.
    const Box control{clientX + 2 * kStatic.x, clientY + 2 * kStatic.y, 2 * kStatic.width, 2 * kStatic.height};
    const auto borderShows = [&](const ScreenImage& s) {
        const int middle = control.y + control.height / 2;
        const int nearLeft = control.x + 6;
        return s.At(control.x, middle) == kBlack && s.At(control.x + 1, middle) == kBlack &&
               s.At(control.x + 2, middle) != kBlack && s.At(nearLeft, control.y) == kBlack &&
               s.At(nearLeft, control.y + 1) == kBlack && s.At(nearLeft, control.y + 2) != kBlack;
    };
    ASSERT_TRUE(Eventually([&] { return borderShows(m_client->Screenshot()); }, kSettle))
        << "a click on Border On/Off at its doubled place did not give the control a doubled border";
    EXPECT_EQ(MixedBlocks(m_client->Screenshot(), box), 0);
    ASSERT_NO_FATAL_FAILURE(EndDemo());
}

struct ScaleCase {
    const char* resources;
    std::vector<std::string> environment;
    int quarters; // the scale the window must show, in quarters
};

TEST_F(DemoAtScale, ThinwinScaleOverridesTheDesktopWhoseXftDpiIsRoundedToQuarters)
{
    const ScaleCase cases[] = {
        {"", {"THINWIN_SCALE=2"}, 8},
        {"", {"THINWIN_SCALE=1.5"}, 6},
        {kTwiceResources, {"THINWIN_SCALE=1"}, 4},
        {kTwiceResources, {"THINWIN_SCALE=1.25"}, 5},
        {"Xft.dpi:\t144\n", {}, 6},
        {"Xft.dpi:\t120\n", {}, 5},
        {"Xft.dpi:\t100\n", {}, 4},
        {"Xft.dpi:\t72\n", {}, 4},
        {"Xft.dpi:\tnone\n", {}, 4},
    };
    for (const ScaleCase& each : cases) {
        SCOPED_TRACE(std::string(each.resources) + (each.environment.empty() ? "" : each.environment[0]));
        ASSERT_NO_FATAL_FAILURE(ShowDemoWith(each.resources, each.environment));
        const Box box = WindowBox();
        EXPECT_EQ(box.width, Scaled(kClientWidth, each.quarters));
        EXPECT_EQ(box.height, Scaled(kClientHeight + kMenuBarHeight, each.quarters));
        EXPECT_EQ(m_demo->Errors(), "");
        ASSERT_NO_FATAL_FAILURE(EndDemo());
    }
}

TEST_F(DemoAtScale, BadThinwinScaleIsReportedOnOneLineAndTheDesktopsScaleUsed)
{
    for (const char* value : {"abc", "0", "-2", "1.3", "4.5", "2x", "nan", "1e400"}) {
        SCOPED_TRACE(value);
        ASSERT_NO_FATAL_FAILURE(ShowDemoWith(kTwiceResources, {std::string("THINWIN_SCALE=") + value}));
        EXPECT_EQ(WindowBox().width, 2 * kClientWidth);
        const std::string errors = m_demo->Errors();
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_NE(errors.find(std::string("THINWIN_SCALE=\"") + value + "\""), std::string::npos) << errors;
        ASSERT_NO_FATAL_FAILURE(EndDemo());
    }
}

TEST_F(DemoAtScale, UncoveredPartIsShownAgainAtScale)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemoWith(kTwiceResources));
    const Box box = WindowBox();
    // Right of the controls, where the window shows only its face.
    const Box covered{box.x + box.width * 5 / 8, box.y + box.height / 4, box.width / 4, box.height / 2};
    const XClient::WindowId cover = m_client->Cover(covered);
    ASSERT_TRUE(Eventually([&] { return m_client->Screenshot().MostCommonIn(covered).first == kBlack; }, kSettle));
    m_client->Uncover(cover);
    EXPECT_TRUE(Eventually([&] { return MostlyButtonFace(covered); }, kSettle));
}

TEST_F(DemoAtScale, WindowSizedFromOutsideAtScaleStaysThereAndPaintsItsNewPart)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemoWith(kTwiceResources));
    ASSERT_NO_FATAL_FAILURE(ExpectMovedAndSizedFromOutsideToStay(Box{100, 60, 860, 700}));
    EXPECT_EQ(MixedBlocks(m_client->Screenshot(), WindowBox()), 0);
}

// No resources at all: the X screen's own resolution says how large the desktop draws.
class DemoOnHighDpiScreen : public DemoAtScale {
protected:
    std::vector<std::string> ServerArguments() const override { return {"-dpi", "192"}; }
};

TEST_F(DemoOnHighDpiScreen, ScreenOf192DpiDoublesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(ShowDemo());
    const Box box = WindowBox();
    EXPECT_EQ(box.width, 2 * kClientWidth);
    EXPECT_EQ(box.height, 2 * (kClientHeight + kMenuBarHeight));
}

} // namespace
} // namespace display
