// MessageLoopTests: the loop dispatches what is queued and answers the code of the quit message.
#include "util/MessageLoop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<UINT> g_received;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) {
        g_received.push_back(message);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class MessageLoopTest : public ::testing::TestWithParam<int> {};

TEST_P(MessageLoopTest, AnswersTheQuitMessagesCode)
{
    PostQuitMessage(GetParam());
    EXPECT_EQ(MessageLoop(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(MessageLoop, MessageLoopTest, ::testing::Values(0, 1, 42, -5, INT32_MAX, INT32_MIN));

TEST(MessageLoop, DispatchesPostedMessagesBeforeItReturns)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "MessageLoopRecorder";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window = CreateWindowExA(0, "MessageLoopRecorder", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    g_received.clear();
    PostMessageA(window, WM_USER + 1, 0, 0);
    // The quit message waits until nothing else is posted, even when it was posted first.
    PostQuitMessage(3);
    PostMessageA(window, WM_USER + 2, 0, 0);
    EXPECT_EQ(MessageLoop(), 3);
    EXPECT_EQ(g_received, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));

    DestroyWindow(window);
    UnregisterClassA("MessageLoopRecorder", windowClass.hInstance);
}

} // namespace
