// main: the ControlsGallery program's entry.
#include "gallery/GalleryProgram.h"

int main()
{
    thinwin::gallery::GalleryEntry();
}
