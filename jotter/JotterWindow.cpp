// JotterWindow: the main window's menu, the EDIT in it, the questions before a changed text is dropped, and Save.
#include "jotter/JotterWindow.h"

#include "jotter/JotterFile.h"

#include <string>

namespace thinwin::jotter {
namespace {

// What a Jotter window keeps between messages, in its GWLP_USERDATA.
struct Document {
    HWND edit = nullptr;
    // The file named on the command line, empty when there was none. Save always writes it, also after New.
    std::string path;
};

Document* DocumentOf(HWND window)
{
    return reinterpret_cast<Document*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The name the caption and the questions give the text: the file's own name without its folders.
std::string DisplayName(const Document& document)
{
    if (document.path.empty()) {
        return kUntitled;
    }
    const std::string::size_type slash = document.path.find_last_of("/\\");
    return slash == std::string::npos ? document.path : document.path.substr(slash + 1);
}

HMENU BuildMenu()
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU edit = CreatePopupMenu();
    HMENU help = CreatePopupMenu();
    if (bar == nullptr || file == nullptr || edit == nullptr || help == nullptr) {
        for (HMENU menu : {bar, file, edit, help}) {
            if (menu != nullptr) {
                DestroyMenu(menu);
            }
        }
        return nullptr;
    }
    AppendMenuA(file, MF_STRING, kNewCommand, "&New");
    AppendMenuA(file, MF_STRING, kSaveCommand, "&Save");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, kExitCommand, "E&xit");
    // The keys beside the items are the EDIT's own, which it handles without the menu.
    AppendMenuA(edit, MF_STRING, kUndoCommand, "&Undo\tCtrl+Z");
    AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(edit, MF_STRING, kCutCommand, "Cu&t\tCtrl+X");
    AppendMenuA(edit, MF_STRING, kCopyCommand, "&Copy\tCtrl+C");
    AppendMenuA(edit, MF_STRING, kPasteCommand, "&Paste\tCtrl+V");
    AppendMenuA(edit, MF_STRING, kDeleteCommand, "De&lete\tDel");
    AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(edit, MF_STRING, kSelectAllCommand, "Select &All\tCtrl+A");
    AppendMenuA(help, MF_STRING, kAboutCommand, "&About Jotter");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

void ShowCaption(HWND window, const Document& document)
{
    const std::string caption = DisplayName(document) + " - " + kJotterName;
    SetWindowTextA(window, caption.c_str());
}

// The EDIT's text as it would be written: the A form converts to the system code page, as the file was read.
std::string EditText(HWND edit)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    const int copied = GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

// A fresh text: nothing to undo, and nothing changed until the user types.
void ReplaceText(HWND edit, const char* text)
{
    SetWindowTextA(edit, text);
    SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
}

void LoadFile(HWND window, const Document& document)
{
    std::string text;
    if (!ReadTextFile(document.path, &text)) {
        const std::string message =
            "Jotter cannot read " + document.path + ".\n\nIt starts with an empty text; Save writes it there.";
        MessageBoxA(window, message.c_str(), kJotterName, MB_OK | MB_ICONWARNING);
        return;
    }
    ReplaceText(document.edit, text.c_str());
}

bool Save(HWND window, const Document& document)
{
    if (document.path.empty()) {
        MessageBoxA(window,
                    "Jotter saves into the file named on its command line. Started without one, it has nowhere to "
                    "save this text.",
                    kJotterName, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!WriteTextFile(document.path, EditText(document.edit))) {
        const std::string message = "Jotter cannot write " + document.path + ".";
        MessageBoxA(window, message.c_str(), kJotterName, MB_OK | MB_ICONERROR);
        return false;
    }
    SendMessageA(document.edit, EM_SETMODIFY, FALSE, 0);
    return true;
}

// Before a changed text is dropped: Yes saves it first (and a save that fails keeps it), No drops it, Cancel keeps
// it. Answers whether the text may go.
bool MayDropText(HWND window, const Document& document)
{
    if (SendMessageA(document.edit, EM_GETMODIFY, 0, 0) == 0) {
        return true;
    }
    const std::string question = "Do you want to save the changes to " + DisplayName(document) + "?";
    switch (MessageBoxA(window, question.c_str(), kJotterName, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return Save(window, document);
    case IDNO: return true;
    default: return false;
    }
}

void Enable(HMENU menu, UINT command, bool enabled)
{
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Each popup's items as they can apply at the moment it opens.
void UpdatePopup(HWND window, const Document& document, HMENU popup)
{
    HMENU bar = GetMenu(window);
    if (popup == GetSubMenu(bar, kFileMenuPosition)) {
        Enable(popup, kSaveCommand, !document.path.empty());
    } else if (popup == GetSubMenu(bar, kEditMenuPosition)) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageA(document.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const bool selection = start != end;
        Enable(popup, kUndoCommand, SendMessageA(document.edit, EM_CANUNDO, 0, 0) != 0);
        Enable(popup, kCutCommand, selection);
        Enable(popup, kCopyCommand, selection);
        Enable(popup, kPasteCommand, IsClipboardFormatAvailable(CF_TEXT) != FALSE);
        Enable(popup, kDeleteCommand, selection);
        Enable(popup, kSelectAllCommand, GetWindowTextLengthA(document.edit) > 0);
    }
}

void OnCommand(HWND window, Document& document, UINT command)
{
    switch (command) {
    case kNewCommand:
        if (MayDropText(window, document)) {
            ReplaceText(document.edit, "");
        }
        break;
    case kSaveCommand: Save(window, document); break;
    case kExitCommand: SendMessageA(window, WM_CLOSE, 0, 0); break;
    case kUndoCommand: SendMessageA(document.edit, WM_UNDO, 0, 0); break;
    case kCutCommand: SendMessageA(document.edit, WM_CUT, 0, 0); break;
    case kCopyCommand: SendMessageA(document.edit, WM_COPY, 0, 0); break;
    case kPasteCommand: SendMessageA(document.edit, WM_PASTE, 0, 0); break;
    case kDeleteCommand: SendMessageA(document.edit, WM_CLEAR, 0, 0); break;
    case kSelectAllCommand: SendMessageA(document.edit, EM_SETSEL, 0, -1); break;
    case kAboutCommand:
        MessageBoxA(window, "Jotter\n\nA plain text editor: one multi-line edit control in a window.", "About Jotter",
                    MB_OK | MB_ICONINFORMATION);
        break;
    default: break;
    }
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA& create)
{
    HWND edit =
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 0, 0,
                        window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), create.hInstance, nullptr);
    if (edit == nullptr) {
        MessageBoxA(nullptr, "Jotter cannot make its text area, so it cannot start.", kJotterName,
                    MB_OK | MB_ICONERROR);
        return -1;
    }
    // The user may type past the EDIT's small default limit, as into any text file.
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
    auto* document = new Document{};
    document->edit = edit;
    if (const auto* path = static_cast<const char*>(create.lpCreateParams)) {
        document->path = path;
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(document));
    ShowCaption(window, *document);
    if (!document->path.empty()) {
        LoadFile(window, *document);
    }
    RECT client{};
    GetClientRect(window, &client);
    MoveWindow(edit, 0, 0, client.right, client.bottom, FALSE);
    return 0;
}

void OnDestroy(HWND window)
{
    if (Document* document = DocumentOf(window)) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete document;
    }
    PostQuitMessage(0);
}

} // namespace

ATOM RegisterJotterClass(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = JotterWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The EDIT covers the client area; the colour shows only while it is being resized.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kJotterClass;
    return RegisterClassA(&windowClass);
}

HWND CreateJotterWindow(HINSTANCE instance, const char* path)
{
    HMENU menu = BuildMenu();
    if (menu == nullptr) {
        return nullptr;
    }
    HWND window = CreateWindowExA(0, kJotterClass, kJotterName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  kInitialWidth, kInitialHeight, nullptr, menu, instance, const_cast<char*>(path));
    if (window == nullptr) {
        // A window that was never made does not take its menu with it.
        DestroyMenu(menu);
    }
    return window;
}

HWND JotterEdit(HWND window)
{
    const Document* document = DocumentOf(window);
    return document != nullptr ? document->edit : nullptr;
}

LRESULT CALLBACK JotterWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        return OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    }
    Document* document = DocumentOf(window);
    if (document == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_SIZE: MoveWindow(document->edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
    case WM_SETFOCUS: SetFocus(document->edit); return 0;
    case WM_ACTIVATE:
        // Coming back to the window puts the keyboard in the text, where the user left the caret.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            SetFocus(document->edit);
            return 0;
        }
        break;
    case WM_INITMENUPOPUP:
        if (HIWORD(lParam) == 0) {
            UpdatePopup(window, *document, reinterpret_cast<HMENU>(wParam));
            return 0;
        }
        break;
    case WM_COMMAND:
        // The EDIT's notifications come here too; only the menu's commands have no control.
        if (lParam == 0) {
            OnCommand(window, *document, LOWORD(wParam));
            return 0;
        }
        break;
    case WM_CLOSE:
        if (MayDropText(window, *document)) {
            DestroyWindow(window);
        }
        return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace thinwin::jotter
