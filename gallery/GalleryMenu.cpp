// GalleryMenu: the gallery's menu bar, which shows every kind of menu item, and the commands chosen on it.
#include "gallery/GalleryMenu.h"

#include "gallery/GalleryState.h"

#include <algorithm>
#include <array>
#include <string>

namespace thinwin::gallery {
namespace {

constexpr char kAboutCaption[] = "About Controls Gallery";
constexpr char kAboutText[] = "Controls Gallery\r\rEvery style of the classic buttons and statics, as the platform "
                              "draws them.";

struct Item {
    WORD Command;
    LPCSTR Text;
};

// Every command item's text, where both the menu and the answer line read it.
constexpr std::array<Item, 8> kItems = {{
    {kFirstRecentCommand, "&1 notes.txt"},
    {kSecondRecentCommand, "&2 letter.txt"},
    {kPrintCommand, "&Print..."},
    {kExitCommand, "E&xit"},
    {kStatusBarCommand, "&Status bar"},
    {kLargeIconsCommand, "&Large icons"},
    {kSmallIconsCommand, "S&mall icons"},
    {kListCommand, "L&ist"},
}};

LPCSTR TextOf(WORD command)
{
    const auto* found =
        std::find_if(kItems.begin(), kItems.end(), [command](const Item& item) { return item.Command == command; });
    return found == kItems.end() ? nullptr : found->Text;
}

// Names the chosen item in the answer line.
void ShowChoice(WORD command)
{
    const LPCSTR text = TextOf(command);
    if (text == nullptr) {
        return;
    }
    // The ampersand that marks the mnemonic is not drawn, so the line leaves it out too.
    std::string name = text;
    name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    SetWindowTextA(AnswerHandle, ("Menu: " + name).c_str());
}

void AppendItem(HMENU menu, UINT flags, WORD command)
{
    AppendMenuA(menu, MF_STRING | flags, command, TextOf(command));
}

void AppendPopup(HMENU bar, HMENU popup, LPCSTR text)
{
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
}

} // namespace

void CreateGalleryMenu(HWND window)
{
    const HMENU recent = CreatePopupMenu();
    AppendItem(recent, 0, kFirstRecentCommand);
    AppendItem(recent, 0, kSecondRecentCommand);

    const HMENU file = CreatePopupMenu();
    AppendPopup(file, recent, "&Recent files");
    AppendItem(file, MF_GRAYED, kPrintCommand);
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendItem(file, 0, kExitCommand);

    const HMENU view = CreatePopupMenu();
    AppendItem(view, MF_CHECKED, kStatusBarCommand);
    AppendMenuA(view, MF_SEPARATOR, 0, nullptr);
    AppendItem(view, 0, kLargeIconsCommand);
    AppendItem(view, 0, kSmallIconsCommand);
    AppendItem(view, 0, kListCommand);
    // CheckMenuRadioItem gives the group's choice the radio bullet, which AppendMenu's check cannot.
    CheckMenuRadioItem(view, kLargeIconsCommand, kListCommand, kLargeIconsCommand, MF_BYCOMMAND);

    const HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING, kAboutCommand, "&About Controls Gallery...");

    const HMENU bar = CreateMenu();
    AppendPopup(bar, file, "&File");
    AppendPopup(bar, view, "&View");
    AppendPopup(bar, help, "&Help");
    SetMenu(window, bar);
}

void HandleGalleryMenu(HWND window, const TMessageRec& message)
{
    if (message.LParam != 0 || HIWORD(message.WParam) != 0) {
        return;
    }
    const WORD command = LOWORD(message.WParam);
    switch (command) {
    case kExitCommand: DestroyWindow(window); break;
    case kAboutCommand: MessageBoxA(window, kAboutText, kAboutCaption, MB_OK | MB_ICONINFORMATION); break;
    case kStatusBarCommand: {
        // CheckMenuItem answers the state it replaces, so the toggle needs no copy of its own.
        const HMENU bar = GetMenu(window);
        const DWORD was = CheckMenuItem(bar, kStatusBarCommand, MF_BYCOMMAND | MF_CHECKED);
        if (was == MF_CHECKED) {
            CheckMenuItem(bar, kStatusBarCommand, MF_BYCOMMAND | MF_UNCHECKED);
        }
        ShowChoice(command);
        break;
    }
    case kLargeIconsCommand:
    case kSmallIconsCommand:
    case kListCommand:
        CheckMenuRadioItem(GetMenu(window), kLargeIconsCommand, kListCommand, command, MF_BYCOMMAND);
        ShowChoice(command);
        break;
    default: ShowChoice(command); break;
    }
}

} // namespace thinwin::gallery
