// MessageBoxTests: the modal box: owner disabled while it shows, its caption and text, its keys, its answer.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

constexpr int kTextId = 0xFFFF;

struct Seen {
    HWND box = nullptr;
    bool ownerEnabled = true;
    std::string caption;
    std::string text;
    RECT boxRect{};
};

Seen LookAtTheBox(const char* caption, HWND owner)
{
    Seen seen;
    seen.box = FindWindowA("#32770", caption);
    seen.ownerEnabled = IsWindowEnabled(owner) != FALSE;
    if (seen.box) {
        char buffer[256] = {};
        GetWindowTextA(seen.box, buffer, sizeof(buffer));
        seen.caption = buffer;
        GetWindowTextA(GetDlgItem(seen.box, kTextId), buffer, sizeof(buffer));
        seen.text = buffer;
        GetWindowRect(seen.box, &seen.boxRect);
    }
    return seen;
}

class MessageBoxTest : public ::testing::TestWithParam<WORD> {
protected:
    MessageLog log;
    MenuWindow owner;
};

TEST_P(MessageBoxTest, IsModalOnItsOwnerAndAnswersOkToItsKey)
{
    const char* text = "First line\r\rThird line";
    Seen seen;
    const WORD key = GetParam();
    int answer = 0;
    {
        IdleSteps steps({[&] {
            seen = LookAtTheBox("About ...", owner.Handle());
            input::Tap(key);
        }});
        answer = MessageBoxA(owner.Handle(), text, "About ...", MB_OK);
    }
    EXPECT_EQ(answer, IDOK);
    ASSERT_NE(seen.box, nullptr);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_EQ(seen.caption, "About ...");
    EXPECT_EQ(seen.text, text);
    EXPECT_FALSE(IsWindow(seen.box));
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetActiveWindow(), owner.Handle());

    // Centred on its owner.
    RECT ownerRect;
    GetWindowRect(owner.Handle(), &ownerRect);
    EXPECT_NEAR((seen.boxRect.left + seen.boxRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
    EXPECT_NEAR((seen.boxRect.top + seen.boxRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxTest, ::testing::Values(VK_RETURN, VK_ESCAPE, VK_SPACE),
                         [](const ::testing::TestParamInfo<WORD>& param) {
                             return param.param == VK_RETURN ? std::string("Enter")
                                    : param.param == VK_ESCAPE ? std::string("Escape")
                                                              : std::string("Space");
                         });

TEST(MessageBoxLayoutTest, CarriageReturnsMakeLines)
{
    MessageLog log;
    MenuWindow owner;
    RECT oneLine{};
    RECT threeLines{};
    {
        IdleSteps steps({[&] {
                             GetWindowRect(FindWindowA("#32770", "one"), &oneLine);
                             input::Tap(VK_RETURN);
                         },
                         [&] {
                             GetWindowRect(FindWindowA("#32770", "three"), &threeLines);
                             input::Tap(VK_RETURN);
                         }});
        MessageBoxA(owner.Handle(), "text", "one", MB_OK);
        MessageBoxA(owner.Handle(), "text\rtext\rtext", "three", MB_OK);
    }
    const int lineHeight = ((threeLines.bottom - threeLines.top) - (oneLine.bottom - oneLine.top)) / 2;
    EXPECT_GT(lineHeight, 10);
    EXPECT_LT(lineHeight, 20);
}

} // namespace
} // namespace thinwin::test
