// JotterTest: Jotter's window on a file of the test's own, its keys and its menus, and the answers to its boxes.
#include "JotterTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "WindowText.h"
#include "input/SendInputHelpers.h"
#include "jotter/JotterWindow.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include <unistd.h>

namespace thinwin::test {
namespace {

// The message box's class, and the identifier of the static that holds its text.
constexpr char kMessageBoxClass[] = "#32770";
constexpr int kMessageTextId = 0xFFFF;

} // namespace

void JotterTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    ASSERT_NE(jotter::RegisterJotterClass(GetModuleHandleA(nullptr)), 0);
    TrackClass(jotter::kJotterClass);
    // Tests run side by side in processes of their own: each has a file of its own.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& character : name) {
        if (character == '/') {
            character = '-';
        }
    }
    m_path = ::testing::TempDir() + "jotter-" + name + "-" + std::to_string(getpid()) + ".txt";
    std::remove(m_path.c_str());
}

void JotterTest::TearDown()
{
    CloseWindows();
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    std::remove(m_path.c_str());
    HeadlessWindowTest::TearDown();
}

void JotterTest::WriteFile(const std::string& bytes) const
{
    std::ofstream(m_path, std::ios::binary) << bytes;
}

std::optional<std::string> JotterTest::ReadFile() const
{
    std::ifstream file(m_path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

HWND JotterTest::Open(const char* path)
{
    AnsweringBoxes([&] { m_main = jotter::CreateJotterWindow(GetModuleHandleA(nullptr), path); }, {VK_RETURN});
    if (m_main == nullptr) {
        return nullptr;
    }
    Track(m_main);
    ShowWindow(m_main, SW_SHOWNORMAL);
    UpdateWindow(m_main);
    DispatchPending();
    return m_main;
}

HWND JotterTest::Edit() const
{
    return jotter::JotterEdit(m_main);
}

std::string JotterTest::Text() const
{
    return TextOf(Edit());
}

void JotterTest::Type(const char* text) const
{
    input::TypeText(text);
    DispatchPending();
}

void JotterTest::ChooseFromMenu(const std::vector<WORD>& mnemonics, const std::vector<WORD>& answers)
{
    AnsweringBoxes(
        [&] {
            input::Tap(VK_MENU);
            for (const WORD key : mnemonics) {
                input::Tap(key);
            }
            input::Pump();
        },
        answers);
}

void JotterTest::WithPopupOpen(int position, const std::function<void(HMENU)>& inside)
{
    static constexpr WORD kMnemonics[] = {'F', 'E', 'H'};
    {
        IdleSteps steps({
            [&] {
                inside(GetSubMenu(GetMenu(m_main), position));
                input::Tap(VK_ESCAPE);
                input::Tap(VK_ESCAPE);
            },
        });
        input::Tap(VK_MENU);
        input::Tap(kMnemonics[position]);
        input::Pump();
        EXPECT_EQ(steps.StepsRun(), 1u) << "the popup never waited for input";
    }
    DispatchPending();
}

void JotterTest::Close(const std::vector<WORD>& answers)
{
    AnsweringBoxes(
        [&] {
            PostMessageA(m_main, WM_CLOSE, 0, 0);
            DispatchPending();
        },
        answers);
}

void JotterTest::AnsweringBoxes(const std::function<void()>& act, const std::vector<WORD>& answers)
{
    m_boxes.clear();
    std::vector<std::function<void()>> answering;
    answering.reserve(answers.size() + 1);
    for (const WORD answer : answers) {
        answering.emplace_back([this, answer] {
            HWND box = FindWindowA(kMessageBoxClass, nullptr);
            m_boxes.push_back(Box{TextOf(box), TextOf(GetDlgItem(box, kMessageTextId))});
            input::Tap(answer);
        });
    }
    // Only if a box came that the test did not expect, a key left one open, or the keys left a menu open: all of it
    // is closed, so the test ends with a wrong result, not a hang.
    answering.emplace_back([this] {
        HWND box = FindWindowA(kMessageBoxClass, nullptr);
        m_boxes.push_back(Box{"(unexpected)", box != nullptr ? TextOf(GetDlgItem(box, kMessageTextId)) : "(a menu)"});
        input::Tap(VK_ESCAPE);
        input::Tap(VK_ESCAPE);
        input::Tap(VK_ESCAPE);
    });
    IdleSteps steps(std::move(answering));
    act();
    DispatchPending();
}

void PutOnClipboard(HWND owner, const std::string& text)
{
    // Opened for no window, EmptyClipboard would leave the clipboard without an owner, and SetClipboardData fails.
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    ASSERT_NE(memory, nullptr);
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    text.copy(bytes, text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(memory);
    EXPECT_NE(SetClipboardData(CF_TEXT, memory), nullptr);
    CloseClipboard();
}

std::optional<std::string> ClipboardText()
{
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text = bytes;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace thinwin::test
