// JotterWindow: Jotter's main window: its class, its menu and the procedure that keeps a multi-line EDIT in it.
#pragma once

#include <windows.h>

namespace thinwin::jotter {

inline constexpr char kJotterClass[] = "Jotter";
inline constexpr char kJotterName[] = "Jotter";
// The caption's name for a text that belongs to no file.
inline constexpr char kUntitled[] = "Untitled";

// The EDIT that fills the client area.
inline constexpr int kEditId = 1;

// The menu bar's popups, by position, and their commands.
inline constexpr int kFileMenuPosition = 0;
inline constexpr int kEditMenuPosition = 1;
inline constexpr int kHelpMenuPosition = 2;
inline constexpr UINT kNewCommand = 100;
inline constexpr UINT kSaveCommand = 101;
inline constexpr UINT kExitCommand = 102;
inline constexpr UINT kUndoCommand = 200;
inline constexpr UINT kCutCommand = 201;
inline constexpr UINT kCopyCommand = 202;
inline constexpr UINT kPasteCommand = 203;
inline constexpr UINT kDeleteCommand = 204;
inline constexpr UINT kSelectAllCommand = 205;
inline constexpr UINT kAboutCommand = 300;

// The window's size when it opens, frame included.
inline constexpr int kInitialWidth = 480;
inline constexpr int kInitialHeight = 360;

// Registers kJotterClass for the module; answers the atom, or 0 as RegisterClassA does.
ATOM RegisterJotterClass(HINSTANCE instance);

// A hidden main window with its menu bar, editing the file at path (null or empty for none), which it has read
// into its EDIT; a file that cannot be read is said so in a message box and the window starts empty. Null, after a
// message box, when the EDIT cannot be made.
HWND CreateJotterWindow(HINSTANCE instance, const char* path);

// The EDIT in a Jotter window.
HWND JotterEdit(HWND window);

// The window's procedure. Closing asks whether to save a changed text first (Yes, No or Cancel); destroying the
// window posts the quit message.
LRESULT CALLBACK JotterWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace thinwin::jotter
