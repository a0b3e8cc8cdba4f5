// JotterTest: the fixture of Jotter's tests: its window opened on a file of the test's own, driven through the
// keyboard, with the message boxes it puts answered.
#pragma once

#include "HeadlessWindowTest.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace thinwin::test {

// Text put on the clipboard by the owner as the platform's other programs put it, in CF_TEXT; what it holds in
// CF_TEXT, or nothing when it holds no text.
void PutOnClipboard(HWND owner, const std::string& text);
std::optional<std::string> ClipboardText();

class JotterTest : public HeadlessWindowTest {
protected:
    void SetUp() override;
    // Closes the window without its question, empties the clipboard and removes the test's file.
    void TearDown() override;

    // The path of the test's own file in the temporary folder, which does not exist until written.
    const std::string& FilePath() const { return m_path; }
    void WriteFile(const std::string& bytes) const;
    // The file's bytes, or nothing when it cannot be read.
    std::optional<std::string> ReadFile() const;

    // Jotter's window on that path (null for none), shown and painted, as the program opens it; null when it
    // could not be made. A message box it puts while it opens is answered with Enter, its text kept in Boxes.
    HWND Open(const char* path);
    HWND Main() const { return m_main; }
    HWND Edit() const;
    std::string Text() const;

    // Keys typed into the window as a person types them (the EDIT has the focus).
    void Type(const char* text) const;
    // Alt, then each mnemonic, through the keyboard, and the queue run; the message boxes that come are answered
    // with the keys given, one each, in turn, and kept in Boxes.
    void ChooseFromMenu(const std::vector<WORD>& mnemonics, const std::vector<WORD>& answers = {});
    // Runs inside with the menu bar's popup at that position open, then closes it.
    void WithPopupOpen(int position, const std::function<void(HMENU)>& inside);
    // Asks the window to close, as its close box does, answering the boxes that come as ChooseFromMenu does.
    void Close(const std::vector<WORD>& answers);

    // The message boxes answered since the last Open, ChooseFromMenu or Close: caption, then text.
    struct Box {
        std::string caption;
        std::string text;
    };
    const std::vector<Box>& Boxes() const { return m_boxes; }

private:
    // Runs act, answering each message box whose loop waits with the next key, and recording it in Boxes.
    void AnsweringBoxes(const std::function<void()>& act, const std::vector<WORD>& answers);

    std::string m_path;
    HWND m_main = nullptr;
    std::vector<Box> m_boxes;
};

} // namespace thinwin::test
