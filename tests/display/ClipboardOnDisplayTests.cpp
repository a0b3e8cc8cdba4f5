// ClipboardOnDisplayTests: text copied in a program pastes in another X client, and text another client copied is
// what the program reads, through the desktop's CLIPBOARD selection.
#include "DemoOnDisplay.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace display {
namespace {

class ClipboardOnDisplay : public DemoOnDisplay {
protected:
    std::vector<std::string> Environment() const { return {"DISPLAY=" + m_server->Name(), "THINWIN_BACKEND="}; }

    // What xclip reads from the clipboard in that target, and whether it could.
    std::pair<int, std::string> Paste(const std::string& target = "") const
    {
        std::vector<std::string> command{"xclip", "-o", "-selection", "clipboard"};
        if (!target.empty()) {
            command.insert(command.end(), {"-t", target});
        }
        return ChildProcess::Run(command, Environment(), kSettle);
    }

    // xclip holding the text on the clipboard, in the foreground so the test can end it; it serves until then.
    std::unique_ptr<ChildProcess> CopyWithXclip(const std::string& text) const
    {
        // Tests run side by side, each with its own server: each hands xclip a file of its own.
        const std::string path = ::testing::TempDir() + "clipboard-text-" + std::to_string(getpid()) + ".txt";
        std::ofstream(path, std::ios::binary) << text;
        ChildProcess::Options options;
        options.environment = Environment();
        options.captureOutput = true;
        auto xclip = std::make_unique<ChildProcess>(
            std::vector<std::string>{"xclip", "-i", "-selection", "clipboard", "-quiet", path}, options);
        const auto deadline = std::chrono::steady_clock::now() + kSettle;
        while (Paste().second != text && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // xclip has read it by the time it serves it.
        std::remove(path.c_str());
        return xclip;
    }

    static bool WaitForOutput(const ChildProcess& process, const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + kAppear;
        while (process.Output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    ChildProcess::Options ProbeOptions() const
    {
        ChildProcess::Options options;
        options.environment = Environment();
        options.captureOutput = true;
        options.captureErrors = true;
        return options;
    }
};

// The probe copies "Grüße, €5 日本" and a second line as Unicode text; another client gets it as UTF-8 with lines
// ended the desktop's way, as Latin-1 for STRING, and is told the targets; when that client copies something of
// its own, the probe hears it has lost the clipboard.
TEST_F(ClipboardOnDisplay, TextCopiedInTheProgramPastesElsewhere)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    ChildProcess probe({THINWIN_CLIPBOARD_PROBE, "copy"}, ProbeOptions());
    ASSERT_TRUE(WaitForOutput(probe, "copied\n")) << probe.Output() << probe.Errors();

    EXPECT_EQ(Paste(), std::make_pair(0, std::string("Gr\u00FC\u00DFe, \u20AC5 \u65E5\u672C\nline two")));
    EXPECT_EQ(Paste("STRING"), std::make_pair(0, std::string("Gr\xFC\xDF"
                                                             "e, ?5 ??\nline two")));
    const std::string targets = Paste("TARGETS").second;
    for (const char* target : {"TARGETS", "UTF8_STRING", "STRING", "TEXT"}) {
        EXPECT_NE(targets.find(target), std::string::npos) << target << " is not among:\n" << targets;
    }
    EXPECT_NE(Paste("image/png").first, 0);

    const auto xclip = CopyWithXclip("taken");
    EXPECT_TRUE(WaitForOutput(probe, "lost\n")) << probe.Output() << probe.Errors();
    EXPECT_EQ(probe.WaitForExit(kEnd), 0) << probe.Output() << probe.Errors();
}

// Text another client holds reads as Unicode and, through the code page, as ANSI, with lines ended the platform's
// way: "Café € 日" and a second line.
TEST_F(ClipboardOnDisplay, TextCopiedElsewhereIsWhatTheProgramReads)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    const auto xclip = CopyWithXclip("Caf\u00E9 \u20AC \u65E5\nzwei");
    ChildProcess probe({THINWIN_CLIPBOARD_PROBE, "paste"}, ProbeOptions());
    EXPECT_EQ(probe.WaitForExit(kEnd), 0) << probe.Output() << probe.Errors();
    EXPECT_EQ(probe.Output(), "available 1 1\n"
                              "unicode 43 61 66 E9 20 20AC 20 65E5 D A 7A 77 65 69\n"
                              "ansi 43 61 66 E9 20 80 20 3F D A 7A 77 65 69\n");
}

// Text larger than xclip sends in one piece comes in parts (INCR), and all of it arrives.
TEST_F(ClipboardOnDisplay, LargeTextArrivesWhole)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    constexpr std::size_t kLength = std::size_t{6} * 1024 * 1024;
    const auto xclip = CopyWithXclip(std::string(kLength, 'x'));
    ChildProcess probe({THINWIN_CLIPBOARD_PROBE, "measure"}, ProbeOptions());
    EXPECT_EQ(probe.WaitForExit(kEnd), 0) << probe.Output() << probe.Errors();
    EXPECT_EQ(probe.Output(), "length " + std::to_string(kLength) + "\n");
}

// An owner that never answers costs the program one bounded wait, and then reads as an empty clipboard.
TEST_F(ClipboardOnDisplay, AnOwnerThatNeverAnswersDoesNotHangTheProgram)
{
    if (ChildProcess::Run({"xclip", "-version"}, Environment()).first != 0) {
        GTEST_SKIP() << "xclip is not installed";
    }
    const auto xclip = CopyWithXclip("never given");
    xclip->Signal(SIGSTOP);
    ChildProcess probe({THINWIN_CLIPBOARD_PROBE, "paste"}, ProbeOptions());
    EXPECT_EQ(probe.WaitForExit(kEnd), 0) << probe.Output() << probe.Errors();
    EXPECT_EQ(probe.Output(), "available 0 0\nunicode none\nansi none\n");
    xclip->Signal(SIGCONT);
}

} // namespace
} // namespace display
