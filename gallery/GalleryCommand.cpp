// GalleryCommand: the main window's command hook: the question the Ask... button puts, and the menu's commands.
#include "gallery/GalleryCommand.h"

#include "gallery/GalleryMenu.h"
#include "gallery/GallerySetup.h"
#include "gallery/GalleryState.h"

namespace thinwin::gallery {
namespace {

void Ask(HWND owner)
{
    const int answer = MessageBoxA(owner, kQuestionText, kQuestionCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    SetWindowTextA(AnswerHandle, AnswerText(answer).c_str());
}

} // namespace

void GalleryCommand(TMessageRec& message)
{
    const HWND main = GalleryWindow->Handle;
    if (LOWORD(message.WParam) == kAskButtonId && HIWORD(message.WParam) == BN_CLICKED && message.LParam != 0) {
        Ask(main);
        return;
    }
    HandleGalleryMenu(main, message);
}

std::string AnswerText(int answer)
{
    switch (answer) {
    case IDYES: return "Answer: Yes";
    case IDNO: return "Answer: No";
    case IDCANCEL: return "Answer: Cancel";
    default: return "Answer: " + std::to_string(answer);
    }
}

} // namespace thinwin::gallery
