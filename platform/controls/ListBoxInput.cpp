// ListBoxInput: clicks, drags, keys and the wheel in each selection style of a list box.
//
// Sections: choosing items; the mouse; the keyboard and the wheel; the focus.
#include "controls/ListBoxInput.h"

#include "controls/ListBox.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

namespace thinwin {
namespace {

// How often a press held above or below the list scrolls it by a line.
constexpr UINT kDragScrollInterval = 100;

bool KeyHeld(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The style that decides what a click or a key does to the selection.
enum class Picking { None, Single, Multiple, Extended };

Picking PickingOf(const ListBox& box)
{
    const DWORD style = box.Style();
    if (style & LBS_NOSEL) {
        return Picking::None;
    }
    if (style & LBS_EXTENDEDSEL) {
        return Picking::Extended;
    }
    return (style & LBS_MULTIPLESEL) ? Picking::Multiple : Picking::Single;
}

void SelectOnly(ListBoxItems& items, int index)
{
    items.SetAllSelected(false);
    items.SetSelected(index, true);
}

// The item the caret goes to, with what the modifier keys held ask for. extend is Shift in an extended list, the
// range from the anchor; toggle is Ctrl there, keeping the rest of the selection.
void PickItem(ListBox& box, int index, bool extend, bool toggle, bool fromClick)
{
    ListBoxItems& items = box.Items();
    switch (PickingOf(box)) {
    case Picking::None: break;
    case Picking::Single: SelectOnly(items, index); break;
    case Picking::Multiple:
        if (fromClick) {
            items.SetSelected(index, !items.IsSelected(index));
        }
        break;
    case Picking::Extended:
        if (extend) {
            if (!toggle) {
                items.SetAllSelected(false);
            }
            items.SetRangeSelected(items.Anchor(), index, true);
        } else if (toggle) {
            // Ctrl with the arrows moves the caret alone; Ctrl with a click flips the item.
            if (fromClick) {
                items.SetSelected(index, !items.IsSelected(index));
                items.SetAnchor(index);
            }
        } else {
            SelectOnly(items, index);
            items.SetAnchor(index);
        }
        break;
    }
    if (PickingOf(box) != Picking::Extended) {
        items.SetAnchor(index);
    }
    items.SetCaret(index);
    box.ScrollIntoView(index);
    box.Invalidate();
}

// A drag moves a single selection; in an extended list it spans from the anchor to the pointer; in a multiple
// list it moves only the caret. Answers whether the selection changed, which it does whenever a single or
// extended selection moves to another item.
bool DragTo(ListBox& box, int index)
{
    ListBoxItems& items = box.Items();
    if (!items.Valid(index) || index == items.Caret()) {
        return false;
    }
    switch (PickingOf(box)) {
    case Picking::Single: SelectOnly(items, index); break;
    case Picking::Extended:
        if (!KeyHeld(VK_CONTROL)) {
            items.SetAllSelected(false);
        }
        items.SetRangeSelected(items.Anchor(), index, items.IsSelected(items.Anchor()) || !KeyHeld(VK_CONTROL));
        break;
    case Picking::None:
    case Picking::Multiple: break;
    }
    items.SetCaret(index);
    box.ScrollIntoView(index);
    box.Invalidate();
    const Picking picking = PickingOf(box);
    return picking == Picking::Single || picking == Picking::Extended;
}

int ClientHeight(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return client.bottom;
}

// Where the pointer held outside the list takes the selection: the line beyond the first or last shown item.
// Answers whether the pointer is outside, so that the timer keeps scrolling.
bool FollowPointer(HWND hwnd, ListBox& box)
{
    const int y = box.lastPointer.y;
    const int count = box.Items().Count();
    if (count == 0) {
        return false;
    }
    int target = std::min(box.SlotAt(y), count - 1);
    const bool outside = y < 0 || y >= ClientHeight(hwnd);
    if (y < 0) {
        target = std::max(box.Top() - 1, 0);
    } else if (outside) {
        target = std::min(box.Top() + box.VisibleCount(), count - 1);
    }
    if (DragTo(box, target)) {
        box.changedWhileTracking = true;
    }
    return outside;
}

// The press is over: the parent hears of a selection it changed, once.
void EndTracking(HWND hwnd, bool releaseCapture)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box || !box->tracking) {
        return;
    }
    box->tracking = false;
    KillTimer(hwnd, kListDragTimer);
    const bool notify = box->changedWhileTracking && box->Notifies();
    if (releaseCapture && GetCapture() == hwnd) {
        ReleaseCapture();
    }
    box = ListBox::Of(hwnd);
    if (box && notify) {
        box->Notify(LBN_SELCHANGE);
    }
}

} // namespace

void OnListButtonDown(HWND hwnd, WPARAM keys, LPARAM point, bool doubleClick)
{
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        return;
    }
    box->tracking = true;
    box->changedWhileTracking = false;
    SetCapture(hwnd);
    box = ListBox::Of(hwnd);
    if (!box || !box->tracking) {
        return;
    }
    box->lastPointer = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    const int index = box->SlotAt(box->lastPointer.y);
    // A press below the last item leaves the selection as it is.
    if (!box->Items().Valid(index)) {
        return;
    }
    const std::vector<int> before = box->Items().SelectedItems();
    PickItem(*box, index, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, true);
    box->changedWhileTracking = box->Items().SelectedItems() != before;
    if (doubleClick && box->Notifies()) {
        box->Notify(LBN_DBLCLK);
    }
}

void OnListMouseMove(HWND hwnd, LPARAM point)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box || !box->tracking) {
        return;
    }
    box->lastPointer = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    if (FollowPointer(hwnd, *box)) {
        SetTimer(hwnd, kListDragTimer, kDragScrollInterval, nullptr);
    } else {
        KillTimer(hwnd, kListDragTimer);
    }
}

void OnListDragTimer(HWND hwnd)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box || !box->tracking) {
        KillTimer(hwnd, kListDragTimer);
        return;
    }
    if (!FollowPointer(hwnd, *box)) {
        KillTimer(hwnd, kListDragTimer);
    }
}

void OnListButtonUp(HWND hwnd)
{
    EndTracking(hwnd, true);
}

void OnListCaptureLost(HWND hwnd)
{
    EndTracking(hwnd, false);
}

void OnListKeyDown(HWND hwnd, WPARAM key)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        return;
    }
    int caret = box->Items().Caret();
    // LBS_WANTKEYBOARDINPUT lets the parent take the key first, or name the item the list acts on.
    if (box->Style() & LBS_WANTKEYBOARDINPUT) {
        if (const HWND parent = GetParent(hwnd)) {
            const LRESULT answer =
                SendMessageW(parent, WM_VKEYTOITEM, MAKEWPARAM(LOWORD(key), caret), reinterpret_cast<LPARAM>(hwnd));
            box = ListBox::Of(hwnd);
            if (!box || answer == -2) {
                return;
            }
            if (answer >= 0 && box->Items().Valid(static_cast<int>(answer))) {
                caret = static_cast<int>(answer);
                box->Items().SetCaret(caret);
            }
        }
    }
    const int count = box->Items().Count();
    if (count == 0) {
        return;
    }
    const int page = std::max(box->VisibleCount() - 1, 1);
    int target = -1;
    switch (key) {
    case VK_UP: target = caret - 1; break;
    case VK_DOWN: target = caret + 1; break;
    case VK_PRIOR: target = caret - page; break;
    case VK_NEXT: target = caret + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_SPACE: break;
    default: return;
    }
    const Picking picking = PickingOf(*box);
    const std::vector<int> before = box->Items().SelectedItems();
    bool notify = false;
    if (key == VK_SPACE) {
        if (picking == Picking::Multiple || (picking == Picking::Extended && KeyHeld(VK_CONTROL))) {
            box->Items().SetSelected(caret, !box->Items().IsSelected(caret));
            box->Items().SetAnchor(caret);
        } else if (picking == Picking::Extended) {
            PickItem(*box, caret, KeyHeld(VK_SHIFT), false, false);
        }
        box->Invalidate();
    } else {
        target = std::clamp(target, 0, count - 1);
        PickItem(*box, target, KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL), false);
        // A multiple-selection list tells of every arrow key, the selection changed or not, as the platform's does.
        notify = picking == Picking::Multiple;
    }
    notify = notify || box->Items().SelectedItems() != before;
    if (notify && box->Notifies()) {
        box->Notify(LBN_SELCHANGE);
    }
}

void OnListChar(HWND hwnd, wchar_t character)
{
    ListBox* box = ListBox::Of(hwnd);
    // Space is a key of its own in the multiple-selection styles; control characters choose nothing.
    if (!box || character <= L' ') {
        return;
    }
    const wchar_t typed[] = {character, L'\0'};
    const int found = box->Items().Find(box->Items().Caret(), typed, false);
    if (found < 0) {
        return;
    }
    const std::vector<int> before = box->Items().SelectedItems();
    PickItem(*box, found, false, false, false);
    if (box->Items().SelectedItems() != before && box->Notifies()) {
        box->Notify(LBN_SELCHANGE);
    }
}

void OnListWheel(HWND hwnd, WPARAM wParam)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        return;
    }
    box->wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = box->wheelRemainder / WHEEL_DELTA;
    box->wheelRemainder -= notches * WHEEL_DELTA;
    // The lines a notch scrolls are the user's setting; a list shorter than that, or a setting of a page a notch,
    // moves by its page instead.
    UINT setting = 0;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &setting, 0)) {
        setting = 1;
    }
    const int page = std::max(box->VisibleCount() - 1, 1);
    const int lines = setting >= static_cast<UINT>(page) ? page : static_cast<int>(setting);
    box->SetTop(box->Top() - notches * lines);
}

void OnListFocus(HWND hwnd, bool gained)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        return;
    }
    box->focused = gained;
    box->Invalidate();
    if (!gained) {
        EndTracking(hwnd, true);
        box = ListBox::Of(hwnd);
    }
    // The focus notifications go out whatever the style, as the platform's list boxes send them.
    if (box) {
        box->Notify(gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
    }
}

} // namespace thinwin
