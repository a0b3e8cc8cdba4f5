// GalleryState: the gallery's process-wide state: its main window object and the line that shows answers.
#include "gallery/GalleryState.h"

namespace thinwin::gallery {

TSDIMainWindow* GalleryWindow = nullptr;
HWND AnswerHandle = nullptr;

} // namespace thinwin::gallery
