// GalleryCommand: the main window's command hook: the question the Ask... button puts, and the menu's commands.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

#include <string>

namespace thinwin::gallery {

inline constexpr char kQuestionCaption[] = "Controls Gallery";
inline constexpr char kQuestionText[] = "Save the changes to the gallery?";

// A click on Ask... puts the question in a message box with Yes, No and Cancel and writes the answer into the
// answer line; menu commands go to the menu's handler. The record is left as it came.
void GalleryCommand(TMessageRec& message);

// The answer line's text for what MessageBoxA answered: "Answer: Yes" and so on, and the number for an answer
// the question does not offer.
std::string AnswerText(int answer);

} // namespace thinwin::gallery
