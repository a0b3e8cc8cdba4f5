// GalleryProgram: the gallery's start and shutdown, and its one main window.
#pragma once

namespace thinwin::gallery {

// The main window's class name; its caption is kGalleryTitle.
inline constexpr char kGalleryClass[] = "ControlsGallery";
inline constexpr char kGalleryTitle[] = "Controls Gallery";

// Makes the main window object, attaches its hooks and executes it; true when the window exists. GalleryWindow
// holds the object from before its window is made.
bool OpenGalleryWindow();

// Opens the main window, runs the message loop and ends the process with the quit code. When the main window
// cannot be created it says so in one line on stderr and ends the process with exit code 1.
[[noreturn]] void GalleryEntry();

} // namespace thinwin::gallery
