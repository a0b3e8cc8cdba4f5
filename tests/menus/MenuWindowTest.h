// MenuWindowTest: the menu tests' fixture, a menu window whose messages are logged from the start of each test.
#pragma once

#include "MenuWindow.h"

#include "MessageLog.h"

#include <gtest/gtest.h>

namespace thinwin::test {

class MenuWindowTest : public ::testing::Test {
protected:
    MessageLog log;
    MenuWindow window;

    // What creating the window sent is behind each test; a fixture that changes the menus first calls this after.
    void SetUp() override;
};

} // namespace thinwin::test
