// JotterOnDisplayTests: the real Jotter on a real display: text typed into its EDIT and copied with the keyboard is
// what another X client pastes, and text another client copied pastes into the EDIT and is saved as it came.
#include "DemoOnDisplay.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace display {
namespace {

class JotterOnDisplay : public DemoOnDisplay {
protected:
    void TearDown() override
    {
        DemoOnDisplay::TearDown();
        std::remove(m_path.c_str());
    }

    std::vector<std::string> Environment() const { return {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="}; }

    // Jotter on a file of the test's own holding nothing, its window up and its EDIT given the keyboard.
    void ShowJotter()
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string file = "jotter-" + name + "-" + std::to_string(getpid()) + ".txt";
        m_path = ::testing::TempDir() + file;
        std::ofstream(m_path, std::ios::binary).flush();
        ChildProcess::Options options;
        options.environment = Environment();
        options.captureErrors = true;
        m_demo = std::make_unique<ChildProcess>(std::vector<std::string>{THINWIN_JOTTER, m_path}, options);
        const std::optional<XClient::WindowId> window = m_client->WaitForWindow(file + " - Jotter", kAppear);
        ASSERT_TRUE(window) << "no Jotter window appeared; it wrote: " << m_demo->Errors();
        m_window = *window; // NOLINT(bugprone-unchecked-optional-access): the ASSERT_TRUE above returns when empty
        ASSERT_NO_FATAL_FAILURE(WaitForFocus());
    }

    std::string SavedText() const
    {
        std::ifstream file(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::pair<int, std::string> Paste() const
    {
        return ChildProcess::Run({"xclip", "-o", "-selection", "clipboard"}, Environment(), kSettle);
    }

    // Keys that type the text: each letter its own key, the space bar, Return for a line end.
    static std::vector<std::string> KeysOf(const std::string& text)
    {
        std::vector<std::string> keys;
        for (const char character : text) {
            keys.push_back(character == ' ' ? "space" : character == '\n' ? "Return" : std::string(1, character));
        }
        return keys;
    }

    std::string m_path;
};

TEST_F(JotterOnDisplay, TextTypedAndCopiedInTheEditIsWhatAnotherClientPastes)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    ASSERT_NO_FATAL_FAILURE(ShowJotter());
    std::vector<std::string> keys = KeysOf("Typed in Jotter\nsecond line");
    keys.insert(keys.end(), {"ctrl+a", "ctrl+c"});
    ASSERT_TRUE(m_client->Keys(keys));
    // The EDIT holds CR LF; the desktop's clients get its lines ended their own way.
    const std::string expected = "Typed in Jotter\nsecond line";
    EXPECT_TRUE(Eventually([&] { return Paste() == std::make_pair(0, expected); }, kSettle))
        << "xclip pasted: " << Paste().second;
    // Nothing was saved, so the closing question comes; No ends the program.
    m_client->RequestClose(m_window);
    ASSERT_TRUE(m_client->WaitForWindow("Jotter", kAppear)) << "no question before the changed text was dropped";
    ASSERT_TRUE(m_client->Keys({"n"}));
    ExpectEndsWithCode(0);
    EXPECT_EQ(SavedText(), "");
}

TEST_F(JotterOnDisplay, TextAnotherClientCopiedPastesIntoTheEditAndIsSavedAsItCame)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    const std::string copied = "Caf\u00E9 from xclip\nline two";
    const std::string source = ::testing::TempDir() + "jotter-xclip-" + std::to_string(getpid()) + ".txt";
    std::ofstream(source, std::ios::binary) << copied;
    ChildProcess::Options options;
    options.environment = Environment();
    options.captureOutput = true;
    // xclip serves the clipboard in the foreground until the test ends it.
    ChildProcess xclip({"xclip", "-i", "-selection", "clipboard", "-quiet", source}, options);
    ASSERT_TRUE(Eventually([&] { return Paste().second == copied; }, kSettle)) << "xclip never held the text";
    std::remove(source.c_str());

    ASSERT_NO_FATAL_FAILURE(ShowJotter());
    ASSERT_TRUE(m_client->Keys({"ctrl+v", "alt", "f", "s"}));
    // The EDIT holds the platform's line ends and the system code page's bytes, and Save writes them as they are.
    const std::string expected = "Caf\xE9 from xclip\r\nline two";
    EXPECT_TRUE(Eventually([&] { return SavedText() == expected; }, kSettle)) << "the file holds: " << SavedText();
    // Saved, the text goes without a question.
    ASSERT_TRUE(m_client->Keys({"alt", "f", "x"}));
    ExpectEndsWithCode(0);
}

} // namespace
} // namespace display
