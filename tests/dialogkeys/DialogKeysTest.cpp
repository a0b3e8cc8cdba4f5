// DialogKeysTest: the window of controls, the keys and the loop of the dialog keyboard tests.
#include "DialogKeysTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"

namespace thinwin::test {

namespace {

// Builds the window the dialog keyboard tests share and turns strokes into results they can
// compare. SetUp walks one table to create the controls, so table order sets both the tab order
// and the order in which Checked reports ids. A test usually calls FocusOn, which empties the log,
// then Press, which queues each stroke and pumps it through IsDialogMessageA. Clicks then reads
// the log, while FocusId and Checked ask the live controls.
struct ControlRow {
    int id;
    const char* className;
    const char* text;
    DWORD style; // beyond WS_CHILD
};

// In creation order, which is the order the keyboard walks.
const ControlRow kControls[] = {
    {DialogKeysTest::kLabel, "STATIC", "&Items:", WS_VISIBLE | WS_GROUP | SS_LEFT},
    {DialogKeysTest::kList, "LISTBOX", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY},
    {DialogKeysTest::kBold, "BUTTON", "&Bold", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
    {DialogKeysTest::kItalic, "BUTTON", "&Italic", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {DialogKeysTest::kRed, "BUTTON", "&Red", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {DialogKeysTest::kGreen, "BUTTON", "&Green", WS_VISIBLE | BS_AUTORADIOBUTTON},
    {DialogKeysTest::kBlue, "BUTTON", "Bl&ue", WS_VISIBLE | WS_DISABLED | BS_AUTORADIOBUTTON},
    {DialogKeysTest::kSmall, "BUTTON", "&Small", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {DialogKeysTest::kLarge, "BUTTON", "&Large", WS_VISIBLE | BS_AUTORADIOBUTTON},
    {DialogKeysTest::kTiny, "BUTTON", "&Tiny", BS_AUTORADIOBUTTON},
    {DialogKeysTest::kApply, "BUTTON", "&Apply", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON},
    {DialogKeysTest::kOk, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {DialogKeysTest::kCancel, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {DialogKeysTest::kHidden, "BUTTON", "&Hidden", WS_TABSTOP | BS_PUSHBUTTON},
    {DialogKeysTest::kDisabled, "BUTTON", "&Disabled", WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON},
    {DialogKeysTest::kNoPrefix, "STATIC", "&Zoom", WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
};

constexpr int kRowHeight = 24;

} // namespace

void DialogKeysTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    const char* className = TrackClass(UniqueClassName("DialogKeysWindow"));
    ASSERT_NE(RegisterRecordingClass(className, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), 0);
    window = OpenTopLevel(className, "dialog keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 460);
    ASSERT_NE(window, nullptr);
    int y = 4;
    for (const ControlRow& row : kControls) {
        // The list box is 72 high and the others 22. With the gap of 2 added below, the label at y
        // 4 puts the list at 28 and the first check box at 102.
        const int height = row.id == kList ? 3 * kRowHeight : kRowHeight - 2;
        const HWND control =
            CreateWindowExA(0, row.className, row.text, WS_CHILD | row.style, 10, y, 200, height, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(control, nullptr) << row.text;
        y += height + 2;
    }
    SendMessageA(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("apple"));
    SendMessageA(Item(kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("banana"));
    SendMessageA(Item(kRed), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(Item(kSmall), BM_SETCHECK, BST_CHECKED, 0);
    // Pending messages are drained before the log is cleared, so nothing from the setup counts in
    // a test.
    DispatchPending();
    log.Name(window, "window");
    log.IgnoreMouseNoise();
    log.Clear();
}

void DialogKeysTest::TearDown()
{
    // Handlers set by the tests capture the fixture, so the log drops them before the base class
    // tears down.
    log.SetHandler(nullptr);
    HeadlessWindowTest::TearDown();
}

int DialogKeysTest::FocusId() const
{
    const HWND focus = GetFocus();
    if (focus == window) {
        return kNone;
    }
    // Only direct children of the window report their id; no focus, or focus elsewhere, gives -1.
    return focus && GetParent(focus) == window ? GetDlgCtrlID(focus) : -1;
}

void DialogKeysTest::FocusOn(int id)
{
    SetFocus(id == kNone ? window : Item(id));
    DispatchPending();
    log.Clear();
}

void Tap(Stroke stroke)
{
    if (stroke.modifier) {
        SendKey(stroke.modifier, false);
    }
    SendKey(stroke.key, false);
    SendKey(stroke.key, true);
    if (stroke.modifier) {
        SendKey(stroke.modifier, true);
    }
}

void RunDialogLoop()
{
    MSG msg;
    // The count bounds the loop, so messages that keep posting new ones cannot hang a test.
    for (int n = 0; n < 10000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
        if (msg.message == WM_QUIT) {
            // PeekMessageA has removed the quit message, so it is posted again with its exit code
            // for an outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        HWND dialog = msg.hwnd;
        // Climbs from a control to its first ancestor without WS_CHILD. A thread message has no
        // window and goes straight to dispatch.
        while (dialog && (GetWindowLongPtrA(dialog, GWL_STYLE) & WS_CHILD)) {
            dialog = GetParent(dialog);
        }
        // TRUE means the message has been processed already; dispatching it again would deliver it
        // twice.
        if (!dialog || !IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

void DialogKeysTest::Press(const std::vector<Stroke>& strokes)
{
    for (const Stroke& stroke : strokes) {
        Tap(stroke);
        // Running the loop after each stroke lets the next one start from the focus this one left.
        RunDialogLoop();
    }
}

std::vector<int> DialogKeysTest::Clicks() const
{
    std::vector<int> ids;
    for (const RecordedMessage& m : log.MessagesFor(window)) {
        if (m.message == WM_COMMAND && HIWORD(m.wParam) == BN_CLICKED) {
            ids.push_back(LOWORD(m.wParam));
        }
    }
    return ids;
}

std::vector<int> DialogKeysTest::Checked() const
{
    std::vector<int> ids;
    for (const ControlRow& row : kControls) {
        // Labels, the list box and push buttons answer 0 here, so the whole table can be asked.
        if (SendMessageA(Item(row.id), BM_GETCHECK, 0, 0) == BST_CHECKED) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

} // namespace thinwin::test
