// ApiModel: the operations against the Win32 API, the model of what they leave, and the checks between the two.
//
// Sections: the window procedure and posted messages; windows; painting and device contexts; the queue and input;
// properties; GDI objects; menus; the checks.
#include "ApiModel.h"

#include <thinwin/backend.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace thinwin::model {
namespace {

// ClassKinds is the count of the kinds before it and serves as the modulus in CreateWindowOp, so a
// new kind must go in front of it.
enum ClassKind { OwnClass, Button, Static, ClassKinds };

// Bounds on what is alive at once keep every step cheap and far below the quotas.
constexpr std::size_t kMaxWindows = 40;
// At this bound GetDcOp releases a context instead of getting another, so one opcode both fills
// and drains the list.
constexpr std::size_t kMaxDcs = 6;
// At this bound the brush and font operations turn into a DeleteObjectOp with the same operands.
constexpr std::size_t kMaxObjects = 24;
// Here the bound skips work instead of destroying anything: CreateMenuOp returns, and AppendMenuOp
// adds a plain item where it would have made a pop-up.
constexpr std::size_t kMaxMenus = 24;
// Dead handles are kept so that later operations can be aimed at them and CheckAll can confirm
// they stay dead. Bury drops the oldest one beyond this number.
constexpr std::size_t kMaxDead = 48;
// PumpOp stops here and reports a divergence, so a message that keeps producing messages cannot
// hang a step.
constexpr int kMaxPumped = 20000;
// Marks the messages the model posts, apart from any the stand-in posts itself.
constexpr LPARAM kPostedMark = 0x5eed;

// Lengths are counted in bytes. The escape \xe9 ends before the t, which is no hex digit, so that
// entry is three bytes long.
const char* const kTexts[] = {"", "a", "Hello", "&File", "tab\there", "line\r\nbreak", "\xe9t\xe9", "&"};
// Sizes around the edges of the texts: 0 must copy nothing, 1 has room for the terminator alone, 5
// cuts "Hello" to four characters, and 1024 holds the longest text SetTextOp makes, which is under
// 1000.
constexpr int kTextBuffers[] = {0, 1, 2, 5, 64, 1024};

// String names in different cases name one property; two atoms name their own.
const char* const kPropertyNames[] = {"Alpha", "ALPHA", "beta", "Gamma", MAKEINTATOM(0x1234), MAKEINTATOM(0x2345)};

// Style bits the operations combine; WS_CHILD and WS_POPUP are kept as the window was made.
constexpr DWORD kStyleBits[] = {WS_VISIBLE,      WS_BORDER,   WS_DLGFRAME, WS_THICKFRAME, WS_SYSMENU, WS_CLIPCHILDREN,
                                WS_CLIPSIBLINGS, WS_DISABLED, WS_GROUP,    WS_TABSTOP,    0x1,        0x2};

// ChangeState sorts these into minimising, maximising and restoring ones; SW_SHOW and SW_SHOWNA
// fall in none of the groups and leave the state as it is. SW_HIDE is dealt with in ShowWindowOp
// before that.
constexpr int kShowCommands[] = {
    SW_HIDE,     SW_SHOWNORMAL,  SW_SHOW,    SW_SHOWNA,        SW_SHOWNOACTIVATE,  SW_MINIMIZE,
    SW_MAXIMIZE, SW_SHOWDEFAULT, SW_RESTORE, SW_SHOWMINIMIZED, SW_SHOWMINNOACTIVE, SW_FORCEMINIMIZE};

// KeyOp takes its key from here when the choice is even. The last entry, 0x141, is deliberately
// above 0xFF, the highest index of a 256-entry key state.
const WORD kKeys[] = {VK_SPACE, VK_RETURN, VK_ESCAPE, VK_TAB, VK_MENU, VK_F10, 'A', 'F', 'X', VK_LEFT, VK_DOWN, 0x141};

// Formats any pointer-sized value for a message. Styles, flags and colours are cast to a pointer
// to pass through here too, so the text has whatever form the C library gives %p.
std::string Hex(const void* handle)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

// Gives the key under which a window's property map stores a name, so that names the API treats as
// one share an entry. "Alpha" and "ALPHA" both become "alpha", and the atom 0x1234 becomes
// "#4660".
std::string PropertyKey(const char* name)
{
    // A value that fits in 16 bits is an atom carried in the pointer, not an address. It has to be
    // caught before the string is built, which would read from that address.
    if (reinterpret_cast<ULONG_PTR>(name) <= 0xFFFF) {
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    }
    std::string key(name);
    for (char& c : key) {
        // std::tolower is undefined for negative values, which a plain char above 0x7F can be,
        // hence the detour through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// Appends to a dead list, dropping the oldest entry when it is full. CheckAll expects buried
// window and menu handles to stay invalid, so a handle value given out again while it is still
// listed shows up as a divergence.
template <typename Handle>
void Bury(std::vector<Handle>& dead, Handle handle)
{
    if (dead.size() >= kMaxDead) {
        dead.erase(dead.begin());
    }
    dead.push_back(handle);
}

// Takes long long so that callers can pass sums and differences that would not fit an int. Both
// bounds must fit one, and low must not exceed high.
int ClampInt(long long value, long long low, long long high)
{
    return static_cast<int>(std::clamp(value, low, high));
}

// Bit i of the choice turns on kStyleBits[i], so 0b1001 gives WS_VISIBLE | WS_THICKFRAME. Bits
// beyond the table are ignored, which lets CreateWindowOp keep its child and pop-up choices in the
// same number.
DWORD Style(std::uint32_t choice)
{
    DWORD style = 0;
    for (std::size_t i = 0; i < std::size(kStyleBits); ++i) {
        if (choice & (1u << i)) {
            style |= kStyleBits[i];
        }
    }
    return style;
}

std::string RectText(const RECT& r)
{
    std::ostringstream out;
    out << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
    return out.str();
}

} // namespace

// The window procedure is a static callback without a this pointer and finds its model here. The
// model constructed last owns it, so two models alive together would mix up their messages.
ApiModel* ApiModel::s_current = nullptr;

ApiModel::ApiModel()
{
    s_current = this;
    // A new name for each model keeps its class apart from one that an earlier model registered.
    static int serial = 0;
    m_className = "ModelWindow" + std::to_string(++serial);
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = m_className.c_str();
    if (!RegisterClassA(&wc)) {
        Diverge("RegisterClassA refused the model's class");
    }
    // A click on a menu bar or Alt starts a modal menu loop, which waits on the headless screen: Escape ends it,
    // and a loop that Escape does not end loses the capture it tracks with.
    thinwin::SetHeadlessIdleDriver([this] {
        // The count runs per operation, since Apply and Finish reset it. Calls 1 to 8 only send
        // Escape, calls 9 to 64 also release the capture first, and from call 65 on the driver
        // answers false and sends nothing.
        ++m_idleCalls;
        if (m_idleCalls > 64) {
            return false;
        }
        if (m_idleCalls > 8) {
            ReleaseCapture();
        }
        // A press and its release go together, so Escape is not left held down for the operations
        // that follow.
        INPUT keys[2]{};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
        return true;
    });
    // Taken last, so whatever the class and its cursor added to the count is part of the baseline.
    // CheckAll and Finish measure against this number.
    m_gdiAtStart = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

// The idle driver holds this model's address and has to be removed before the model goes.
// Unregistering the class works only once no window of it is left, which is why Finish should have
// run first.
ApiModel::~ApiModel()
{
    thinwin::SetHeadlessIdleDriver(nullptr);
    UnregisterClassA(m_className.c_str(), GetModuleHandleA(nullptr));
    // A newer model may have taken the pointer over; clearing it then would cut that model off
    // from its messages.
    if (s_current == this) {
        s_current = nullptr;
    }
}

// Runs one operation and returns all it found wrong, empty when model and API agree. Each
// operation predicts the answer of its call, updates the model, and leaves the resulting state to
// CheckAll. One that finds nothing to act on returns early with an empty m_call.
std::vector<std::string> ApiModel::Apply(const ApiOperation& op)
{
    m_divergences.clear();
    m_call.clear();
    m_idleCalls = 0;
    switch (op.kind) {
    case OperationKind::CreateWindowCall: CreateWindowOp(op); break;
    case OperationKind::DestroyWindow: DestroyWindowOp(op); break;
    case OperationKind::SetText: SetTextOp(op); break;
    case OperationKind::GetText: GetTextOp(op); break;
    case OperationKind::SetStyle: SetStyleOp(op); break;
    case OperationKind::SetWindowPos: PlaceOp(op, false); break;
    case OperationKind::MoveWindow: PlaceOp(op, true); break;
    case OperationKind::ShowWindow: ShowWindowOp(op); break;
    case OperationKind::Invalidate: InvalidateOp(op); break;
    case OperationKind::Update: UpdateOp(op); break;
    case OperationKind::GetDC: GetDcOp(op); break;
    case OperationKind::Draw: DrawOp(op); break;
    case OperationKind::ReleaseDC: ReleaseDcOp(op); break;
    case OperationKind::PostMessageCall: PostMessageOp(op); break;
    case OperationKind::Pump: PumpOp(); break;
    case OperationKind::Click: ClickOp(op); break;
    case OperationKind::Key: KeyOp(op); break;
    case OperationKind::SetPropCall: SetPropOp(op); break;
    case OperationKind::RemovePropCall: RemovePropOp(op); break;
    case OperationKind::CreateBrush: CreateBrushOp(op); break;
    case OperationKind::CreateFontCall: CreateFontOp(op); break;
    case OperationKind::SelectObject: SelectObjectOp(op); break;
    case OperationKind::DeleteObject: DeleteObjectOp(op); break;
    case OperationKind::CreateMenu: CreateMenuOp(); break;
    case OperationKind::AppendMenuCall: AppendMenuOp(op); break;
    case OperationKind::SetMenu: SetMenuOp(op); break;
    case OperationKind::DestroyMenu: DestroyMenuOp(op); break;
    case OperationKind::Count: break;
    }
    // Runs after every operation, even one that did nothing, so a wrong state is reported at the
    // step that brought it about and not at some later one that trips over it.
    CheckAll();
    return m_divergences;
}

// Takes everything down and compares the GDI count with the start. The order matters: contexts go
// before objects, because an object still selected is not deleted, and windows go before menus,
// because DestroyWindow takes a window's menu with it.
std::vector<std::string> ApiModel::Finish()
{
    m_divergences.clear();
    m_call = "Finish";
    m_idleCalls = 0;
    for (const DcState& dc : m_dcs) {
        ReleaseDC(dc.window, dc.dc);
    }
    m_dcs.clear();
    // Held up for the whole loop, so that WindowProc accepts the WM_NCDESTROY of each window in
    // the trees.
    ++m_destroying;
    while (!m_windows.empty()) {
        // Climbs from any window to the top of its tree, whose destruction takes the descendants
        // along. ForgetTree then removes at least the root from m_windows, whatever DestroyWindow
        // answered, so the loop ends.
        HWND root = m_windows.front().hwnd;
        while (WindowState* w = Find(root)) {
            if (!w->parent) {
                break;
            }
            root = w->parent;
        }
        DestroyWindow(root);
        ForgetTree(root);
    }
    --m_destroying;
    // A pop-up is appended to m_menus after the menu that owns it, and erasing keeps the order, so
    // the front entry is not a pop-up of another live menu. KillMenu removes its pop-ups along
    // with it.
    while (!m_menus.empty()) {
        HMENU menu = m_menus.front().menu;
        DestroyMenu(menu);
        KillMenu(menu);
    }
    for (HGDIOBJ object : m_objects) {
        DeleteObject(object);
    }
    m_objects.clear();
    // With every window forgotten, messages still recorded as posted belong to dead windows, and
    // PumpOp does not count those as lost. It also replaces the text in m_call with its own.
    PumpOp();
    m_posted.clear();
    const DWORD now = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (now != m_gdiAtStart) {
        Diverge("GDI objects left after everything was deleted: " + std::to_string(now) + ", " +
                std::to_string(m_gdiAtStart) + " at the start");
    }
    return m_divergences;
}

void ApiModel::Diverge(const std::string& what)
{
    m_divergences.push_back(what);
}

// The window procedure and posted messages

LRESULT CALLBACK ApiModel::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a model the procedure still has to answer, so it goes on to the default handling
    // below.
    ApiModel* model = s_current;
    WNDPROC next = nullptr;
    if (model) {
        // Buttons and statics are subclassed, and their own procedure is looked up here. The
        // pointer is copied before WM_NCDESTROY erases the entry, so the last message still
        // reaches the control's procedure.
        auto found = model->m_subclassed.find(hwnd);
        if (found != model->m_subclassed.end()) {
            next = found->second;
        }
        // Sixteen messages, matching the choice % 16 in PostMessageOp; the two must change
        // together. The mark in lParam has to match as well before the message counts as one of
        // the model's.
        if (message >= WM_APP && message < WM_APP + 16 && lParam == kPostedMark) {
            model->OnPosted(hwnd, wParam);
        }
        // Every DestroyWindow call of the model is wrapped in a raised m_destroying. At zero,
        // something else is destroying the window while the model still lists it as live.
        if (message == WM_NCDESTROY) {
            if (model->m_destroying == 0) {
                model->Diverge("window " + Hex(hwnd) + " destroyed without DestroyWindow");
            }
            model->m_subclassed.erase(hwnd);
        }
    }
    // The close box and Alt+F4 reach a window through input; the model decides when windows go. So with the caption's
    // minimise and maximise boxes and the window menu: the model decides the states.
    if (message == WM_CLOSE) {
        // Answering here keeps DefWindowProcA from its default for WM_CLOSE, which is to destroy
        // the window.
        return 0;
    }
    if (message == WM_SYSCOMMAND) {
        // The system uses the low four bits of a system command itself, so they are masked off
        // before comparing: 0xF032 becomes 0xF030, SC_MAXIMIZE.
        const WPARAM command = wParam & 0xFFF0;
        if (command == SC_MINIMIZE || command == SC_MAXIMIZE || command == SC_RESTORE) {
            return 0;
        }
    }
    return next ? CallWindowProcA(next, hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

// Posted messages arrive in the order they were posted; those to windows destroyed since may be dropped.
void ApiModel::OnPosted(HWND hwnd, WPARAM serial)
{
    // Skips entries at the front whose window is gone until the serial matches. With 5 to a dead
    // window and 6 to a live one waiting, the arrival of 6 drops 5 and matches. Were the window of
    // 5 alive, 6 would be out of order.
    while (!m_posted.empty() && m_posted.front().serial != serial && !Find(m_posted.front().hwnd)) {
        m_posted.pop_front();
    }
    if (m_posted.empty() || m_posted.front().serial != serial) {
        Diverge("posted message " + std::to_string(serial) + " to " + Hex(hwnd) + " arrived out of order (next " +
                (m_posted.empty() ? std::string("none") : std::to_string(m_posted.front().serial)) + ")");
        return;
    }
    // The serial matched, so the entry is used up below even when the window is wrong; one
    // misdirected message does not make the later ones look out of order.
    if (m_posted.front().hwnd != hwnd) {
        Diverge("posted message " + std::to_string(serial) + " reached " + Hex(hwnd) + ", posted to " +
                Hex(m_posted.front().hwnd));
    }
    m_posted.pop_front();
}

// Windows

HWND ApiModel::PickWindow(std::uint32_t choice) const
{
    // Treats the live and then the dead windows as one list, so operations also land on destroyed
    // handles. With 3 live and 2 dead, choice 9 gives index 4, the second dead one. Null means
    // that neither list has an entry, and callers then do nothing.
    const std::size_t all = m_windows.size() + m_deadWindows.size();
    if (all == 0) {
        return nullptr;
    }
    const std::size_t index = choice % all;
    return index < m_windows.size() ? m_windows[index].hwnd : m_deadWindows[index - m_windows.size()];
}

// Null stands for a window that is dead or unknown, and callers use it as the test for liveness.
// The pointer goes into m_windows, so adding or erasing a window makes it stale.
ApiModel::WindowState* ApiModel::Find(HWND hwnd)
{
    for (WindowState& w : m_windows) {
        if (w.hwnd == hwnd) {
            return &w;
        }
    }
    return nullptr;
}

// Removes a window and all its descendants from the model and buries their handles. It makes no
// API call: the caller has already destroyed the window, and destroying a parent destroys its
// children.
void ApiModel::ForgetTree(HWND hwnd)
{
    std::vector<HWND> doomed{hwnd};
    // The list grows while it is walked, children being added behind their parent, so the loop
    // goes by index; an iterator would not survive the push_back.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        for (const WindowState& w : m_windows) {
            if (w.parent == doomed[i]) {
                doomed.push_back(w.hwnd);
            }
        }
    }
    for (HWND gone : doomed) {
        // Looked up anew each round because the erase below moves the windows behind it.
        WindowState* w = Find(gone);
        if (!w) {
            continue;
        }
        // DestroyWindow destroys the window's menu with it.
        if (w->menuKnown && w->menu) {
            KillMenu(w->menu);
        }
        // A menu still linked to the gone window becomes free, and SetMenuOp can offer it again.
        for (MenuState& m : m_menus) {
            if (m.window == gone) {
                m.window = nullptr;
            }
        }
        m_windows.erase(m_windows.begin() + (w - m_windows.data()));
        Bury(m_deadWindows, gone);
    }
}

// A window shows only if it and every ancestor have WS_VISIBLE. The bit in a child's own style
// says nothing about its parents, which is why this is kept apart from the check of the style.
bool ApiModel::Visible(const WindowState& window)
{
    for (const WindowState* w = &window; w; w = w->parent ? Find(w->parent) : nullptr) {
        if (!(w->style & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

// The window range, and the tracking limits that DefWindowProcA keeps an overlapped window with a frame to.
RECT ApiModel::Constrain(const WindowState& window, long long x, long long y, long long cx, long long cy,
                         bool creating) const
{
    // Positions are held to the signed 16-bit range and sizes to 0 through 32767, so a negative
    // size becomes 0. The far edges may exceed that range: 32767 + 32767 still fits a LONG.
    const int left = ClampInt(x, SHRT_MIN, SHRT_MAX);
    const int top = ClampInt(y, SHRT_MIN, SHRT_MAX);
    int width = ClampInt(cx, 0, SHRT_MAX);
    int height = ClampInt(cy, 0, SHRT_MAX);
    const bool overlapped = !(window.style & (WS_CHILD | WS_POPUP));
    // A minimised or maximised window takes the size its state gives it, whatever the tracking limits.
    const bool inState = (window.style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and the test asks for any of them, so a
    // border alone already brings an overlapped window under the limits.
    if (overlapped && !inState && (window.style & (WS_THICKFRAME | WS_CAPTION))) {
        const int minX = GetSystemMetrics(SM_CXMINTRACK), minY = GetSystemMetrics(SM_CYMINTRACK);
        // CreateWindowExA holds a new window to the largest tracking size only; later sizing to both limits.
        const int lowX = creating ? 0 : minX, lowY = creating ? 0 : minY;
        // std::clamp needs its low bound at or below the high one, which the std::max guarantees
        // even if the largest tracking size were under the smallest. A width of 5 stays 5 at
        // creation and becomes minX at a later sizing.
        width = ClampInt(std::clamp(width, lowX, std::max(minX, GetSystemMetrics(SM_CXMAXTRACK))), 0, SHRT_MAX);
        height = ClampInt(std::clamp(height, lowY, std::max(minY, GetSystemMetrics(SM_CYMAXTRACK))), 0, SHRT_MAX);
    }
    return RECT{left, top, left + width, top + height};
}

// Makes a window from one packed choice: the remainder by 3 picks the class, bit 2 makes a child,
// bits 3 to 14 are the style table, and bit 15 picks a pop-up for a window that is no child. At
// the limit it destroys a window instead.
void ApiModel::CreateWindowOp(const ApiOperation& op)
{
    if (m_windows.size() >= kMaxWindows) {
        DestroyWindowOp(op);
        return;
    }
    const int classKind = static_cast<int>(op.choice % ClassKinds);
    const char* className = classKind == Button ? "BUTTON" : classKind == Static ? "STATIC" : m_className.c_str();
    const bool child = (op.choice >> 2) & 1;
    DWORD style = Style(op.choice >> 3);
    HWND parent = nullptr;
    if (child) {
        style |= WS_CHILD;
        // May pick a dead window on purpose, to see the creation refused. With no window in either
        // list there is no parent to name, and the operation ends without a call.
        parent = PickWindow(op.other);
        if (!parent) {
            return;
        }
    } else if ((op.choice >> 15) & 1) {
        style |= WS_POPUP;
    } else {
        // What is neither a child nor a pop-up is overlapped. The caption bits set here are part
        // of the style CheckWindow expects, and they also put the window under the tracking limits
        // in Constrain.
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    }
    const char* text = kTexts[op.target % std::size(kTexts)];
    const int id = static_cast<int>(op.target);
    m_call = std::string("CreateWindowExA(") + className + ", style " + Hex(reinterpret_cast<void*>(style)) +
             ", parent " + Hex(parent) + ")";
    // A successful call need not touch the last error, so it is cleared first; otherwise an old
    // code could pass for the one expected.
    SetLastError(0);
    HWND hwnd = CreateWindowExA(0, className, text, style, op.values[0], op.values[1], op.values[2], op.values[3],
                                parent, child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    const bool parentLive = !child || Find(parent);
    if (!parentLive) {
        if (hwnd) {
            Diverge("CreateWindowExA made a child of the dead window " + Hex(parent));
        } else if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE) {
            Diverge("CreateWindowExA under a dead parent set error " + std::to_string(GetLastError()));
        }
        // A child that should not exist is destroyed at once and never listed. The raised counter
        // keeps its WM_NCDESTROY from being reported as well.
        if (hwnd) {
            ++m_destroying;
            DestroyWindow(hwnd);
            --m_destroying;
        }
        return;
    }
    if (!hwnd) {
        Diverge("CreateWindowExA failed with error " + std::to_string(GetLastError()));
        return;
    }
    // The system classes bring their own procedure, so WindowProc is put in front and the old one
    // kept for it to call. Without this, posted messages to a button or static would not be
    // counted as arrived.
    if (classKind != OwnClass) {
        m_subclassed[hwnd] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ApiModel::WindowProc)));
    }
    WindowState w;
    w.hwnd = hwnd;
    w.parent = parent;
    w.classKind = classKind;
    w.style = style;
    w.text = text;
    long long x = op.values[0], y = op.values[1], cx = op.values[2], cy = op.values[3];
    const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (overlapped && (x == CW_USEDEFAULT || cx == CW_USEDEFAULT)) {
        // The default placement cascades from window to window, and a default position makes y the show
        // command: the model takes what the stand-in chose, within the window range.
        RECT r{};
        GetWindowRect(hwnd, &r);
        w.place = r;
        // Read back rather than computed, because the show command hidden in y may have changed
        // the style too.
        w.style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
        if (r.left < SHRT_MIN || r.left > SHRT_MAX || r.top < SHRT_MIN || r.top > SHRT_MAX || r.right < r.left ||
            r.bottom < r.top) {
            Diverge("a window placed by default lies outside the window range: " + RectText(r));
        }
    } else {
        // Outside overlapped windows a default position is 0, 0 and a default size 0 by 0.
        if (x == CW_USEDEFAULT) {
            x = y = 0;
        }
        if (cx == CW_USEDEFAULT) {
            cx = cy = 0;
        }
        w.place = Constrain(w, x, y, cx, cy, true);
    }
    // Listed only now, after the creation has sent its messages. Adding an entry can move the
    // others, so WindowState pointers taken earlier must not be used past this point.
    m_windows.push_back(w);
}

// Destroys a picked window, live or dead. After a live one the model forgets the whole tree even
// if the call failed; a window that survived is then caught by CheckAll as a dead handle that
// still answers.
void ApiModel::DestroyWindowOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const bool live = Find(hwnd) != nullptr;
    m_call = "DestroyWindow(" + Hex(hwnd) + (live ? ")" : ", dead)");
    SetLastError(0);
    // Raised only around the call, since the WM_NCDESTROY of the window and its children is sent
    // before DestroyWindow returns.
    ++m_destroying;
    const BOOL done = DestroyWindow(hwnd);
    --m_destroying;
    if (!live) {
        if (done || GetLastError() != ERROR_INVALID_WINDOW_HANDLE) {
            Diverge("DestroyWindow of a dead window answered " + std::to_string(done) + ", error " +
                    std::to_string(GetLastError()));
        }
        return;
    }
    if (!done) {
        Diverge("DestroyWindow of a live window failed");
    }
    ForgetTree(hwnd);
}

// A choice divisible by 16 gives the long text: 32 makes 332 characters, while 3 picks "&File".
void ApiModel::SetTextOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    // Now and then a text longer than any caption shows.
    const std::string text = (op.choice % 16 == 0) ? std::string(300 + op.choice % 700, 'x')
                                                   : std::string(kTexts[op.choice % std::size(kTexts)]);
    m_call = "SetWindowTextA(" + Hex(hwnd) + ", " + std::to_string(text.size()) + " characters)";
    WindowState* w = Find(hwnd);
    const BOOL done = SetWindowTextA(hwnd, text.c_str());
    // The bool is compared as an int, so a live window must answer exactly 1 and not just anything
    // other than zero.
    if (done != (w != nullptr)) {
        Diverge("SetWindowTextA answered " + std::to_string(done));
    }
    if (w && done) {
        w->text = text;
    }
}

// Reads the text into buffers of many sizes and checks the count, the bytes, the terminator and
// that nothing lands beyond the stated size.
void ApiModel::GetTextOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const int size = kTextBuffers[op.choice % std::size(kTextBuffers)];
    m_call = "GetWindowTextA(" + Hex(hwnd) + ", buffer " + std::to_string(size) + ")";
    // One byte longer than the size the call is told, and filled with a value no text contains, so
    // that a write past the end shows in the last byte.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\x7f');
    const int got = GetWindowTextA(hwnd, buffer.data(), size);
    const WindowState* w = Find(hwnd);
    // The count leaves out the terminator: "Hello" into 5 bytes gives 4, with the zero at index 4
    // and the filler untouched at index 5. A dead window or a size of 0 gives 0.
    const int expected = (!w || size == 0) ? 0 : std::min<int>(static_cast<int>(w->text.size()), size - 1);
    if (got != expected) {
        Diverge("GetWindowTextA answered " + std::to_string(got) + ", expected " + std::to_string(expected));
        return;
    }
    if (w && size > 0 && (std::memcmp(buffer.data(), w->text.data(), expected) != 0 || buffer[expected] != '\0')) {
        Diverge("GetWindowTextA copied other text than the window's");
    }
    if (buffer[size] != '\x7f') {
        Diverge("GetWindowTextA wrote past the buffer");
    }
}

// Replaces the style of a window, leaving its place alone. The minimised and maximised bits are
// not kept, so the model drops them as well.
void ApiModel::SetStyleOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    WindowState* w = Find(hwnd);
    // Being a child or a pop-up is tied to the parent recorded at creation and to the rules in
    // Constrain, so those two bits are carried over from the old style.
    const DWORD kept = w ? (w->style & (WS_CHILD | WS_POPUP)) : 0;
    const DWORD style = Style(op.choice) | kept;
    m_call = "SetWindowLongPtrA(" + Hex(hwnd) + ", GWL_STYLE, " + Hex(reinterpret_cast<void*>(style)) + ")";
    SetLastError(0);
    const LONG_PTR previous = SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    if (!w) {
        if (previous != 0 || GetLastError() != ERROR_INVALID_WINDOW_HANDLE) {
            Diverge("SetWindowLongPtrA on a dead window answered " + std::to_string(previous) + ", error " +
                    std::to_string(GetLastError()));
        }
        return;
    }
    // The call answers the style it replaced, which makes this a check of everything earlier
    // operations did to it.
    if (static_cast<DWORD>(previous) != w->style) {
        Diverge("SetWindowLongPtrA answered the style " + Hex(reinterpret_cast<void*>(previous)) + ", expected " +
                Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(w->style))));
    }
    w->style = style;
}

// Shared by MoveWindow and SetWindowPos, which differ in flags and z-order but must leave the same
// place. For MoveWindow the flags stay 0, so position and size are both taken from the operation.
void ApiModel::PlaceOp(const ApiOperation& op, bool moveWindow)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    WindowState* w = Find(hwnd);
    const int x = op.values[0], y = op.values[1], cx = op.values[2], cy = op.values[3];
    BOOL done = FALSE;
    bool insertAfterDead = false;
    UINT flags = 0;
    if (moveWindow) {
        m_call = "MoveWindow(" + Hex(hwnd) + ")";
        SetLastError(0);
        done = MoveWindow(hwnd, x, y, cx, cy, static_cast<BOOL>(op.choice & 1));
    } else {
        // Bits 0 to 7 of the choice select these flags, and the bits from 8 up choose what to
        // insert after, so the table must not grow past eight entries without moving that shift.
        constexpr UINT kFlags[] = {SWP_NOMOVE,       SWP_NOSIZE,   SWP_NOZORDER,   SWP_NOACTIVATE,
                                   SWP_FRAMECHANGED, SWP_NOREDRAW, SWP_SHOWWINDOW, SWP_HIDEWINDOW};
        for (std::size_t i = 0; i < std::size(kFlags); ++i) {
            if (op.choice & (1u << i)) {
                flags |= kFlags[i];
            }
        }
        // Showing and hiding at once is left undefined by the platform.
        if ((flags & SWP_SHOWWINDOW) && (flags & SWP_HIDEWINDOW)) {
            flags &= ~SWP_HIDEWINDOW;
        }
        HWND after = HWND_TOP;
        switch ((op.choice >> 8) % 4) {
        case 0: after = HWND_TOP; break;
        case 1: after = HWND_BOTTOM; break;
        default: {
            // A sibling, or a dead window, which fails the call unless the z-order is left alone.
            HWND other = PickWindow(op.other);
            // A dead pick is passed on, a live one only if it is another window with the same
            // parent. In every other case the window goes to the top.
            const WindowState* o = other ? Find(other) : nullptr;
            if (other && !o) {
                after = other;
                insertAfterDead = !(flags & SWP_NOZORDER);
            } else if (o && w && o->parent == w->parent && other != hwnd) {
                after = other;
            }
        }
        }
        m_call = "SetWindowPos(" + Hex(hwnd) + ", after " + Hex(after) + ", flags " +
                 Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(flags))) + ")";
        SetLastError(0);
        done = SetWindowPos(hwnd, after, x, y, cx, cy, flags);
    }
    // Either handle being dead must fail the call with the same error, and the model's window then
    // keeps its place and style.
    if (!w || insertAfterDead) {
        if (done || GetLastError() != ERROR_INVALID_WINDOW_HANDLE) {
            Diverge("placing with a dead window answered " + std::to_string(done) + ", error " +
                    std::to_string(GetLastError()));
        }
        return;
    }
    if (!done) {
        Diverge("placing a live window failed with error " + std::to_string(GetLastError()));
        return;
    }
    const long long left = (flags & SWP_NOMOVE) ? w->place.left : x;
    const long long top = (flags & SWP_NOMOVE) ? w->place.top : y;
    const long long width = (flags & SWP_NOSIZE) ? w->place.right - w->place.left : cx;
    const long long height = (flags & SWP_NOSIZE) ? w->place.bottom - w->place.top : cy;
    // Without a new size the old one is kept as it is, not put through the tracking limits again.
    // A window created smaller than the smallest tracking size therefore stays small when it is
    // only moved.
    if (flags & SWP_NOSIZE) {
        const int keptWidth = w->place.right - w->place.left, keptHeight = w->place.bottom - w->place.top;
        const int l = ClampInt(left, SHRT_MIN, SHRT_MAX), t = ClampInt(top, SHRT_MIN, SHRT_MAX);
        w->place = RECT{l, t, l + keptWidth, t + keptHeight};
    } else {
        w->place = Constrain(*w, left, top, width, height, false);
    }
    if (flags & SWP_SHOWWINDOW) {
        w->style |= WS_VISIBLE;
    }
    if (flags & SWP_HIDEWINDOW) {
        w->style &= ~WS_VISIBLE;
    }
}

// Checks the answer, which is the visibility before the call, and then updates the model. Only the
// window's own bit counts there, not whether its ancestors show.
void ApiModel::ShowWindowOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const int command = kShowCommands[op.choice % std::size(kShowCommands)];
    m_call = "ShowWindow(" + Hex(hwnd) + ", " + std::to_string(command) + ")";
    WindowState* w = Find(hwnd);
    const BOOL wasVisible = ShowWindow(hwnd, command);
    if (!w) {
        if (wasVisible) {
            Diverge("ShowWindow of a dead window answered TRUE");
        }
        return;
    }
    if ((wasVisible != FALSE) != ((w->style & WS_VISIBLE) != 0)) {
        Diverge("ShowWindow answered " + std::to_string(wasVisible) + " for the visibility before");
    }
    // Hiding leaves a minimised or maximised window in that state, so the state bits and the place
    // are not touched.
    if (command == SW_HIDE) {
        w->style &= ~WS_VISIBLE;
        return;
    }
    w->style |= WS_VISIBLE;
    // For a child the model expects a show command to set WS_VISIBLE and nothing more.
    if (!w->parent) {
        ChangeState(*w, command);
    }
}

// What a show command does to a top-level window's state: the minimised window lies far off the screen, the
// maximised one covers it with its frame beyond the edges, and restoring brings back the place it left.
void ApiModel::ChangeState(WindowState& w, int command)
{
    // Maximise, minimise and restore twice shows the bookkeeping: the first step saves the normal
    // place, the second sets restoreToMaximized, the first restore brings back the maximised
    // window and the second the saved place.
    const DWORD states = WS_MINIMIZE | WS_MAXIMIZE;
    const DWORD now = w.style & states;
    DWORD wanted = now;
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
        command == SW_FORCEMINIMIZE) {
        wanted = WS_MINIMIZE;
    } else if (command == SW_MAXIMIZE) {
        wanted = WS_MAXIMIZE;
    } else if (command == SW_SHOWNORMAL || command == SW_SHOWNOACTIVATE || command == SW_SHOWDEFAULT ||
               command == SW_RESTORE) {
        wanted = now == WS_MINIMIZE && w.restoreToMaximized ? WS_MAXIMIZE : 0;
    }
    // Also the way out for commands that ask for no state and for restoring a window that is
    // already normal; its place must not be recomputed then.
    if (wanted == now) {
        return;
    }
    // Saved only on leaving the normal state. Going from minimised to maximised must not overwrite
    // it, or the place far off the screen would be what a later restore brings back.
    if (now == 0) {
        w.normal = w.place;
    }
    // Set before the place is worked out, because Constrain reads the state bits: when restoring
    // they are gone, and the tracking limits apply to the saved size again.
    w.style = (w.style & ~states) | wanted;
    const int frame = GetSystemMetrics(SM_CXFRAME);
    if (wanted == WS_MINIMIZE) {
        // Written on each minimising, so minimising from the normal state clears what an earlier
        // one from the maximised state had left.
        w.restoreToMaximized = now == WS_MAXIMIZE;
        const int height = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
        w.place = RECT{-32000, -32000, -32000 + 160, -32000 + height};
    } else if (wanted == WS_MAXIMIZE) {
        w.place =
            RECT{-frame, -frame, -frame + GetSystemMetrics(SM_CXMAXIMIZED), -frame + GetSystemMetrics(SM_CYMAXIMIZED)};
    } else {
        w.place = Constrain(w, w.normal.left, w.normal.top, w.normal.right - w.normal.left,
                            w.normal.bottom - w.normal.top, false);
    }
}

// Painting and device contexts

void ApiModel::InvalidateOp(const ApiOperation& op)
{
    // The rectangle goes in as it comes, possibly empty or inverted, since the answer depends only
    // on the window being alive. Returning on a null window also matters: InvalidateRect takes
    // null to mean all windows.
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const RECT area{op.values[0], op.values[1], op.values[2], op.values[3]};
    const bool whole = op.choice & 1;
    m_call = "InvalidateRect(" + Hex(hwnd) + ", " + (whole ? std::string("null") : RectText(area)) + ")";
    const BOOL done = InvalidateRect(hwnd, whole ? nullptr : &area, static_cast<BOOL>((op.choice >> 1) & 1));
    if (done != (Find(hwnd) != nullptr)) {
        Diverge("InvalidateRect answered " + std::to_string(done));
    }
}

// Paints a window at once and checks that nothing is left to paint. The second GetUpdateRect call
// only fetches the rectangle for the message.
void ApiModel::UpdateOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    m_call = "UpdateWindow(" + Hex(hwnd) + ")";
    WindowState* w = Find(hwnd);
    const BOOL done = UpdateWindow(hwnd);
    if (done != (w != nullptr)) {
        Diverge("UpdateWindow answered " + std::to_string(done));
        return;
    }
    // A window that shows has painted all it had to; a hidden one waits until it shows.
    if (w && Visible(*w) && GetUpdateRect(hwnd, nullptr, FALSE)) {
        RECT left{};
        GetUpdateRect(hwnd, &left, FALSE);
        Diverge("UpdateWindow left the update area " + RectText(left));
    }
}

void ApiModel::GetDcOp(const ApiOperation& op)
{
    if (m_dcs.size() >= kMaxDcs) {
        ReleaseDcOp(op);
        return;
    }
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    m_call = "GetDC(" + Hex(hwnd) + ")";
    HDC dc = GetDC(hwnd);
    if ((dc != nullptr) != (Find(hwnd) != nullptr)) {
        Diverge(std::string("GetDC answered ") + (dc ? "a context" : "null"));
        if (dc && !Find(hwnd)) {
            // An unexpected context is given back, as the model will not list it and it would add
            // to the GDI count in every later check.
            ReleaseDC(hwnd, dc);
        }
        return;
    }
    if (dc) {
        // The two nulls stand for the stock brush and font that a new context starts with;
        // SelectObjectOp reads them that way.
        m_dcs.push_back(DcState{dc, hwnd, nullptr, nullptr});
    }
}

// Draws with live and released contexts and with live and deleted brushes. Only FillRect's answer
// is compared; the other kinds are there for what they may do to the state that CheckAll sees.
void ApiModel::DrawOp(const ApiOperation& op)
{
    const std::size_t all = m_dcs.size() + m_deadDcs.size();
    if (all == 0) {
        return;
    }
    const std::size_t index = op.target % all;
    const bool live = index < m_dcs.size();
    HDC dc = live ? m_dcs[index].dc : m_deadDcs[index - m_dcs.size()];
    // A context can outlive its window here, because destroying a window does not take its
    // contexts off m_dcs. Such a context is still live to ReleaseDC, but drawing on it must fail.
    const bool windowLive = live && Find(m_dcs[index].window);
    // A brush of the program's, a deleted one or a system colour brush.
    HBRUSH brush = GetSysColorBrush(COLOR_BTNFACE);
    bool brushLive = true;
    const std::size_t objects = m_objects.size() + m_deadObjects.size();
    // The lowest bit of other decides whether to use one of the program's objects, and the
    // remaining bits pick which.
    if (objects > 0 && (op.other & 1)) {
        const std::size_t pick = (op.other >> 1) % objects;
        HGDIOBJ object = pick < m_objects.size() ? m_objects[pick] : m_deadObjects[pick - m_objects.size()];
        // A live font is passed over and the system colour brush stays. A deleted object is used
        // whatever it once was, since FillRect must refuse it either way.
        if (GetObjectType(object) == OBJ_BRUSH || pick >= m_objects.size()) {
            brush = static_cast<HBRUSH>(object);
            brushLive = pick < m_objects.size();
        }
    }
    // Not const, because DrawTextA and DrawEdge can write to it under some flags. The text in
    // m_call is made before that, so it shows the rectangle as passed in.
    RECT r{op.values[0], op.values[1], op.values[2], op.values[3]};
    const int x = op.values[0], y = op.values[1];
    const char* text = kTexts[op.other % std::size(kTexts)];
    const int kind = static_cast<int>(op.choice % 10);
    m_call = "draw " + std::to_string(kind) + " on " + Hex(dc) + (live ? "" : " (released)") +
             (windowLive ? "" : " (its window gone)") + " at " + RectText(r);
    switch (kind) {
    case 0: {
        const int filled = FillRect(dc, &r, brush);
        const bool expected = windowLive && brushLive;
        if ((filled != 0) != expected) {
            Diverge("FillRect answered " + std::to_string(filled));
        }
        break;
    }
    case 1: FrameRect(dc, &r, brush); break;
    case 2: TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text))); break;
    case 3: DrawTextA(dc, text, -1, &r, op.choice >> 4); break;
    case 4: SetPixel(dc, x, y, static_cast<COLORREF>(op.values[2])); break;
    case 5: GetPixel(dc, x, y); break;
    case 6: DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | ((op.choice >> 4) & BF_ADJUST)); break;
    case 7: DrawFocusRect(dc, &r); break;
    // The new origin stays with the context and shifts what later operations draw on it; the
    // colours and mode below persist in the same way.
    case 8: SetViewportOrgEx(dc, x, y, nullptr); break;
    default:
        SetTextColor(dc, static_cast<COLORREF>(op.values[2]));
        SetBkColor(dc, static_cast<COLORREF>(op.values[3]));
        SetBkMode(dc, (op.choice >> 4) & 1 ? TRANSPARENT : OPAQUE);
        break;
    }
}

// Releases a picked context, or tries one already released, for which the answer must be 0. A
// context whose window is gone still counts as live and must answer 1.
void ApiModel::ReleaseDcOp(const ApiOperation& op)
{
    const std::size_t all = m_dcs.size() + m_deadDcs.size();
    if (all == 0) {
        return;
    }
    const std::size_t index = op.target % all;
    const bool live = index < m_dcs.size();
    HDC dc = live ? m_dcs[index].dc : m_deadDcs[index - m_dcs.size()];
    HWND hwnd = live ? m_dcs[index].window : nullptr;
    m_call = "ReleaseDC(" + Hex(hwnd) + ", " + Hex(dc) + (live ? ")" : ", released)");
    const int released = ReleaseDC(hwnd, dc);
    if (released != (live ? 1 : 0)) {
        Diverge("ReleaseDC answered " + std::to_string(released));
    }
    // Dropping the entry also drops its record of selected objects, so a brush or font held only
    // by this context can be deleted from now on.
    if (live) {
        m_dcs.erase(m_dcs.begin() + static_cast<std::ptrdiff_t>(index));
        Bury(m_deadDcs, dc);
    }
}

// The queue and input

void ApiModel::PostMessageOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    // Used up even if the post is refused. OnPosted compares with the recorded entries, not with
    // the next number, so gaps do no harm, while using a serial twice could match the wrong entry.
    const WPARAM serial = m_nextSerial++;
    const UINT message = WM_APP + static_cast<UINT>(op.choice % 16);
    m_call = "PostMessageA(" + Hex(hwnd) + ", WM_APP+" + std::to_string(op.choice % 16) + ", " +
             std::to_string(serial) + ")";
    const bool live = Find(hwnd) != nullptr;
    const BOOL posted = PostMessageA(hwnd, message, serial, kPostedMark);
    if (posted != live) {
        Diverge("PostMessageA answered " + std::to_string(posted));
    }
    // Recorded only when accepted, in the order of posting, which is the order OnPosted expects
    // them back in.
    if (posted) {
        m_posted.push_back(Posted{hwnd, serial});
    }
}

// Empties the queue, with OnPosted ticking off the model's messages as they are dispatched.
// Afterwards every message to a live window must have arrived and every visible window must be
// painted.
void ApiModel::PumpOp()
{
    m_call = "PeekMessageA and DispatchMessageA until the queue is empty";
    MSG msg;
    int pumped = 0;
    while (pumped < kMaxPumped && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ++pumped;
        if (msg.message == WM_QUIT) {
            Diverge("WM_QUIT arrived, though nothing posted it");
            // Going on instead of stopping lets the messages behind the quit still be delivered
            // and checked.
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (pumped == kMaxPumped) {
        Diverge("the queue still held messages after " + std::to_string(kMaxPumped));
        // Returns without clearing m_posted, as the messages left in the queue can still arrive in
        // a later pump.
        return;
    }
    // Only the first missing message is reported. Messages to windows destroyed since may have
    // been dropped and are not counted.
    for (const Posted& p : m_posted) {
        if (Find(p.hwnd)) {
            Diverge("posted message " + std::to_string(p.serial) + " to " + Hex(p.hwnd) + " never arrived");
            break;
        }
    }
    m_posted.clear();
    // The queue hands out WM_PAINT until every window that shows has painted.
    for (WindowState& w : m_windows) {
        if (Visible(w) && GetUpdateRect(w.hwnd, nullptr, FALSE)) {
            Diverge("window " + Hex(w.hwnd) + " still needs painting once the queue is empty");
            break;
        }
    }
}

// Sends a mouse click as three inputs: an absolute move, a button press and its release. Only the
// number accepted is checked here; what the click leads to shows in the state checks.
void ApiModel::ClickOp(const ApiOperation& op)
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Mostly on a window, where something happens; otherwise anywhere on the screen.
    POINT at{static_cast<LONG>(op.other * 4 % static_cast<std::uint32_t>(width)),
             static_cast<LONG>((static_cast<std::uint32_t>(op.values[0]) + 200u) % static_cast<std::uint32_t>(height))};
    // An odd choice aims inside a live window. The +200 and the unsigned arithmetic keep the
    // remainder from going negative: a value of -50 gives an offset of 150 in a window 300 wide.
    if (!m_windows.empty() && (op.choice & 1)) {
        const WindowState& w = m_windows[op.target % m_windows.size()];
        RECT r{};
        // An empty rectangle has to be left out because its width and height are divisors below.
        if (GetWindowRect(w.hwnd, &r) && r.right > r.left && r.bottom > r.top) {
            at.x = r.left + static_cast<LONG>((static_cast<std::uint32_t>(op.values[1]) + 200u) %
                                              static_cast<std::uint32_t>(r.right - r.left));
            at.y = r.top + static_cast<LONG>((static_cast<std::uint32_t>(op.values[2]) + 200u) %
                                             static_cast<std::uint32_t>(r.bottom - r.top));
        }
    }
    // The window may lie outside the screen, as a minimised one does at -32000, in which case the
    // click lands at the nearest edge.
    at.x = std::clamp<LONG>(at.x, 0, width - 1);
    at.y = std::clamp<LONG>(at.y, 0, height - 1);
    const bool right = (op.choice >> 1) & 1;
    INPUT inputs[3]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
    }
    // Absolute mouse input runs from 0 to 65535 across the screen, so the last pixel, width - 1,
    // maps to 65535. MulDiv multiplies in 64 bits, so the product cannot overflow.
    inputs[0].mi.dx = MulDiv(at.x, 65535, width - 1);
    inputs[0].mi.dy = MulDiv(at.y, 65535, height - 1);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    m_call = std::string("SendInput: ") + (right ? "right" : "left") + " click at " + std::to_string(at.x) + ", " +
             std::to_string(at.y);
    const UINT sent = SendInput(3, inputs, sizeof(INPUT));
    if (sent != 3) {
        Diverge("SendInput took " + std::to_string(sent) + " of 3 mouse inputs");
    }
}

// Sends a key press and release, wrapped in Alt when other is odd. An even choice indexes the
// list, so 10 gives entry 5, VK_F10; an odd one is a raw code up to 0x1FF, so 643 gives 0x141.
void ApiModel::KeyOp(const ApiOperation& op)
{
    // A key from the list that menus and buttons answer, or any code, even one past the key state's 256.
    const WORD key =
        (op.choice & 1) ? static_cast<WORD>(op.choice >> 1) % 0x200 : kKeys[(op.choice >> 1) % std::size(kKeys)];
    const bool withAlt = op.other & 1;
    INPUT inputs[4]{};
    UINT count = 0;
    auto add = [&](WORD vk, bool up) {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count].ki.wVk = vk;
        inputs[count].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++count;
    };
    // Alt goes down before the key and up after it, so the key is hit while Alt is held. That
    // makes four inputs, all that the array holds, against two without Alt.
    if (withAlt) {
        add(VK_MENU, false);
    }
    add(key, false);
    add(key, true);
    if (withAlt) {
        add(VK_MENU, true);
    }
    m_call = std::string("SendInput: key ") + Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(key))) +
             (withAlt ? " with Alt" : "");
    const UINT sent = SendInput(count, inputs, sizeof(INPUT));
    if (sent != count) {
        Diverge("SendInput took " + std::to_string(sent) + " of " + std::to_string(count) + " key inputs");
    }
}

// Properties

void ApiModel::SetPropOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const char* name = kPropertyNames[op.choice % std::size(kPropertyNames)];
    // GetPropA answers null for a missing property, so a stored null could not be told apart from
    // none. The added one makes an operand of 0 store the value 1.
    HANDLE data = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(op.other + 1));
    m_call = "SetPropA(" + Hex(hwnd) + ", " + PropertyKey(name) + ")";
    WindowState* w = Find(hwnd);
    const BOOL done = SetPropA(hwnd, name, data);
    if (done != (w != nullptr)) {
        Diverge("SetPropA answered " + std::to_string(done));
    }
    if (w && done) {
        // Setting "ALPHA" after "Alpha" overwrites one entry, since both names have the same key.
        // CheckWindow then expects the new data under either spelling.
        w->properties[PropertyKey(name)] = data;
    }
}

// The expected answer is the data last set, or null if there is none or the window is dead. The
// entry leaves the model before the call, so a property that stays behind is found by CheckWindow.
void ApiModel::RemovePropOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    const char* name = kPropertyNames[op.choice % std::size(kPropertyNames)];
    m_call = "RemovePropA(" + Hex(hwnd) + ", " + PropertyKey(name) + ")";
    WindowState* w = Find(hwnd);
    HANDLE expected = nullptr;
    if (w) {
        auto found = w->properties.find(PropertyKey(name));
        if (found != w->properties.end()) {
            expected = found->second;
            w->properties.erase(found);
        }
    }
    HANDLE removed = RemovePropA(hwnd, name);
    if (removed != expected) {
        Diverge("RemovePropA answered " + Hex(removed) + ", expected " + Hex(expected));
    }
}

// GDI objects

void ApiModel::CreateBrushOp(const ApiOperation& op)
{
    if (m_objects.size() >= kMaxObjects) {
        DeleteObjectOp(op);
        return;
    }
    const COLORREF colour = static_cast<COLORREF>(op.values[0]);
    m_call = "CreateSolidBrush(" + Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(colour))) + ")";
    HBRUSH brush = CreateSolidBrush(colour);
    if (!brush) {
        Diverge("CreateSolidBrush failed");
        return;
    }
    // Each entry in m_objects adds one to the GDI count that CheckAll expects, so every object
    // created has to be listed here or deleted.
    m_objects.push_back(brush);
}

// Builds a font from wide-ranging and odd fields and asks only that creation succeeds. The fonts
// share m_objects with the brushes, and GetObjectType tells them apart later.
void ApiModel::CreateFontOp(const ApiOperation& op)
{
    if (m_objects.size() >= kMaxObjects) {
        DeleteObjectOp(op);
        return;
    }
    static const char* const kFaces[] = {
        "", "System", "Sans", "Serif", "Monospace", "No Such Face", "A face name of thirty-one chars"};
    static constexpr LONG kHeights[] = {0, -11, 13, 16, -24, 48, -200, 1000};
    LOGFONTA font{};
    // The remainder keeps the sign of the value, so -70 gives a height of -6, which asks for a
    // character height rather than a cell height.
    font.lfHeight = (op.choice & 1) ? kHeights[(op.choice >> 1) % std::size(kHeights)] : op.values[0] % 64;
    font.lfWidth = (op.choice >> 4) & 1 ? op.values[1] % 64 : 0;
    font.lfWeight = static_cast<LONG>(op.other % 10) * 100;
    font.lfItalic = static_cast<BYTE>((op.choice >> 5) & 1);
    font.lfUnderline = static_cast<BYTE>((op.choice >> 6) & 1);
    font.lfPitchAndFamily = static_cast<BYTE>(op.values[2]);
    // The structure starts out zeroed and at most 31 characters are copied, so the name stays
    // terminated. The last face in the list uses all 31.
    std::strncpy(font.lfFaceName, kFaces[(op.choice >> 7) % std::size(kFaces)], LF_FACESIZE - 1);
    m_call = "CreateFontIndirectA(height " + std::to_string(font.lfHeight) + ", face \"" + font.lfFaceName + "\")";
    HFONT created = CreateFontIndirectA(&font);
    if (!created) {
        Diverge("CreateFontIndirectA failed");
        return;
    }
    m_objects.push_back(created);
}

// Looks only at contexts not yet released, and finds only the program's own objects, because a
// selected stock object is recorded as null.
bool ApiModel::SelectedSomewhere(HGDIOBJ object) const
{
    return std::any_of(m_dcs.begin(), m_dcs.end(),
                       [object](const DcState& dc) { return dc.brush == object || dc.font == object; });
}

// Selects a brush or font and checks that the one selected before comes back, which ties together
// the whole history of a context. Neither a released context nor a deleted object may change
// anything.
void ApiModel::SelectObjectOp(const ApiOperation& op)
{
    const std::size_t dcs = m_dcs.size() + m_deadDcs.size();
    if (dcs == 0) {
        return;
    }
    const std::size_t dcIndex = op.target % dcs;
    DcState* dc = dcIndex < m_dcs.size() ? &m_dcs[dcIndex] : nullptr;
    HDC hdc = dc ? dc->dc : m_deadDcs[dcIndex - m_dcs.size()];
    // The program's objects, deleted ones, and the stock ones that a context starts with.
    const std::size_t objects = m_objects.size() + m_deadObjects.size();
    // Two extra choices follow the objects. With 3 live and 1 deleted, picks 0 to 2 are live, 3 is
    // deleted, 4 is the white brush and 5 the system font.
    const std::uint32_t pick = op.other % static_cast<std::uint32_t>(objects + 2);
    HGDIOBJ object = nullptr;
    bool live = true;
    if (pick == objects) {
        object = GetStockObject(WHITE_BRUSH);
    } else if (pick == objects + 1) {
        object = GetStockObject(SYSTEM_FONT);
    } else if (pick < m_objects.size()) {
        object = m_objects[pick];
    } else {
        object = m_deadObjects[pick - m_objects.size()];
        live = false;
    }
    const bool isFont = live && GetObjectType(object) == OBJ_FONT;
    m_call = "SelectObject(" + Hex(hdc) + (dc ? "" : " released") + ", " + Hex(object) + (live ? ")" : " deleted)");
    HGDIOBJ previous = SelectObject(hdc, object);
    // Whether the context's window still exists plays no part here, unlike in DrawOp.
    if (!dc || !live) {
        if (previous) {
            Diverge("SelectObject of a dead context or object answered " + Hex(previous));
        }
        return;
    }
    HGDIOBJ expected = isFont ? (dc->font ? dc->font : GetStockObject(SYSTEM_FONT))
                              : (dc->brush ? dc->brush : GetStockObject(WHITE_BRUSH));
    if (previous != expected) {
        Diverge("SelectObject answered " + Hex(previous) + ", expected the one selected before " + Hex(expected));
    }
    // A stock object is stored as null, the same as in a fresh context, so the expected answer
    // above needs one rule for both cases.
    const bool stock = object == GetStockObject(WHITE_BRUSH) || object == GetStockObject(SYSTEM_FONT);
    (isFont ? dc->font : dc->brush) = stock ? nullptr : object;
}

// Picks a live or deleted object and expects success only for a live one that no context holds. A
// refused object stays in m_objects and can be deleted once it is selected out or its context
// released.
void ApiModel::DeleteObjectOp(const ApiOperation& op)
{
    const std::size_t objects = m_objects.size() + m_deadObjects.size();
    if (objects == 0) {
        return;
    }
    const std::size_t index = op.target % objects;
    const bool live = index < m_objects.size();
    HGDIOBJ object = live ? m_objects[index] : m_deadObjects[index - m_objects.size()];
    const bool selected = live && SelectedSomewhere(object);
    m_call = "DeleteObject(" + Hex(object) + (live ? (selected ? ", selected)" : ")") : ", deleted)");
    const BOOL deleted = DeleteObject(object);
    // An object still selected into a context stays.
    const bool expected = live && !selected;
    if ((deleted != FALSE) != expected) {
        Diverge("DeleteObject answered " + std::to_string(deleted));
    }
    if (deleted && live) {
        m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
        Bury(m_deadObjects, object);
    }
}

// Menus

ApiModel::MenuState* ApiModel::FindMenu(HMENU menu)
{
    // As with Find, null means dead or unknown, and the pointer is good only until m_menus next
    // changes.
    for (MenuState& m : m_menus) {
        if (m.menu == menu) {
            return &m;
        }
    }
    return nullptr;
}

// Removes a menu and, by recursion, its pop-ups from the model. It calls no API, because
// destroying a menu destroys its pop-ups too. A menu no longer listed is ignored, so DestroyMenuOp
// can pass a dead one.
void ApiModel::KillMenu(HMENU menu)
{
    MenuState* m = FindMenu(menu);
    if (!m) {
        return;
    }
    // Both fields are copied out first, since the erase leaves m pointing at another entry or past
    // the end.
    const std::vector<HMENU> popups = m->popups;
    const HWND window = m->window;
    m_menus.erase(m_menus.begin() + (m - m_menus.data()));
    Bury(m_deadMenus, menu);
    if (WindowState* w = window ? Find(window) : nullptr) {
        // The window still holds the handle of the menu destroyed under it; what it answers is not modelled.
        if (w->menu == menu) {
            w->menuKnown = false;
        }
    }
    for (HMENU popup : popups) {
        KillMenu(popup);
    }
}

void ApiModel::CreateMenuOp()
{
    if (m_menus.size() >= kMaxMenus) {
        return;
    }
    m_call = "CreateMenu()";
    HMENU menu = CreateMenu();
    if (!menu) {
        Diverge("CreateMenu failed");
        return;
    }
    // No items, no window and no pop-ups: each is filled in later by AppendMenuOp and SetMenuOp,
    // and CheckAll compares the item count from now on.
    m_menus.push_back(MenuState{menu, 0, nullptr, {}});
}

// Appends a separator, a gray item, a plain item or a pop-up to a live or destroyed menu. The item
// count of a live one must then grow by one.
void ApiModel::AppendMenuOp(const ApiOperation& op)
{
    const std::size_t all = m_menus.size() + m_deadMenus.size();
    if (all == 0) {
        return;
    }
    const std::size_t index = op.target % all;
    HMENU menu = index < m_menus.size() ? m_menus[index].menu : m_deadMenus[index - m_menus.size()];
    const char* text = kTexts[op.other % std::size(kTexts)];
    const int form = static_cast<int>(op.choice % 4);
    UINT flags = form == 0 ? MF_SEPARATOR : form == 1 ? MF_STRING | MF_GRAYED : MF_STRING;
    UINT_PTR item = 100 + op.choice % 50;
    HMENU popup = nullptr;
    // A pop-up takes a place in m_menus of its own. With 23 menus listed the test fails and the
    // flags and item set above stand, giving a plain string item.
    if (form == 3 && m_menus.size() + 1 < kMaxMenus) {
        // A pop-up of two commands, owned by the menu it is appended to.
        popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 200, "&One");
        AppendMenuA(popup, MF_STRING, 201, "T&wo");
        flags = MF_POPUP;
        item = reinterpret_cast<UINT_PTR>(popup);
    }
    m_call = "AppendMenuA(" + Hex(menu) + ", flags " + std::to_string(flags) + ")";
    const BOOL done = AppendMenuA(menu, flags, item, form == 0 ? nullptr : text);
    MenuState* m = FindMenu(menu);
    if (done != (m != nullptr)) {
        Diverge("AppendMenuA answered " + std::to_string(done));
    }
    // No menu took the pop-up over, so nothing else would destroy it.
    if (popup && !(m && done)) {
        DestroyMenu(popup);
        popup = nullptr;
    }
    if (m && done) {
        ++m->items;
        if (popup) {
            // The parent is updated before the pop-up is added to m_menus, because that push_back
            // may move the entries and leave m dangling. The pop-up's own entry starts with the
            // two items appended above.
            m->popups.push_back(popup);
            m_menus.push_back(MenuState{popup, 2, nullptr, {}});
        }
    }
}

void ApiModel::SetMenuOp(const ApiOperation& op)
{
    HWND hwnd = PickWindow(op.target);
    if (!hwnd) {
        return;
    }
    // A menu no window has, a destroyed one, or none.
    std::vector<HMENU> candidates{nullptr};
    for (const MenuState& m : m_menus) {
        const bool isPopup = std::any_of(m_menus.begin(), m_menus.end(), [&m](const MenuState& parent) {
            return std::find(parent.popups.begin(), parent.popups.end(), m.menu) != parent.popups.end();
        });
        // A menu attached to a window or contained in another menu already has an owner that
        // destroys it, so it is not offered.
        if (!m.window && !isPopup) {
            candidates.push_back(m.menu);
        }
    }
    candidates.insert(candidates.end(), m_deadMenus.begin(), m_deadMenus.end());
    // Index 0 is the null entry, which takes the window's menu away, so there is always something
    // to choose.
    HMENU menu = candidates[op.other % candidates.size()];
    WindowState* w = Find(hwnd);
    MenuState* m = menu ? FindMenu(menu) : nullptr;
    m_call = "SetMenu(" + Hex(hwnd) + ", " + Hex(menu) + ")";
    const BOOL done = SetMenu(hwnd, menu);
    // A child window must refuse any menu, even null, and any other live window accepts null or a
    // menu that still exists.
    const bool expected = w && !(w->style & WS_CHILD) && (!menu || m);
    if ((done != FALSE) != expected) {
        Diverge("SetMenu answered " + std::to_string(done));
        return;
    }
    if (!done) {
        return;
    }
    // SetMenu does not destroy the menu it replaces. The old one only loses its window, which
    // makes it a candidate for other windows again.
    if (MenuState* old = w->menuKnown && w->menu ? FindMenu(w->menu) : nullptr) {
        old->window = nullptr;
    }
    w->menu = menu;
    // A successful call settles what GetMenu must answer, even if the previous menu had been
    // destroyed under the window.
    w->menuKnown = true;
    if (m) {
        m->window = hwnd;
    }
}

// Destroys a picked menu, live or dead. One attached to a window is allowed: KillMenu then marks
// that window's menu as unknown, and CheckWindow stops comparing it.
void ApiModel::DestroyMenuOp(const ApiOperation& op)
{
    const std::size_t all = m_menus.size() + m_deadMenus.size();
    if (all == 0) {
        return;
    }
    const std::size_t index = op.target % all;
    HMENU menu = index < m_menus.size() ? m_menus[index].menu : m_deadMenus[index - m_menus.size()];
    // A pop-up belongs to the menu it is in and goes with it.
    const bool isPopup = std::any_of(m_menus.begin(), m_menus.end(), [menu](const MenuState& parent) {
        return std::find(parent.popups.begin(), parent.popups.end(), menu) != parent.popups.end();
    });
    if (isPopup) {
        return;
    }
    const bool live = FindMenu(menu) != nullptr;
    m_call = "DestroyMenu(" + Hex(menu) + (live ? ")" : ", destroyed)");
    const BOOL done = DestroyMenu(menu);
    if ((done != FALSE) != live) {
        Diverge("DestroyMenu answered " + std::to_string(done));
    }
    KillMenu(menu);
}

// The checks

void ApiModel::CheckWindow(WindowState& w)
{
    const std::string name = "window " + Hex(w.hwnd) + ": ";
    if (!IsWindow(w.hwnd)) {
        Diverge(name + "IsWindow answers FALSE for a live window");
        // The remaining queries would all fail on a dead handle and bury the one finding that
        // matters.
        return;
    }
    if (GetParent(w.hwnd) != w.parent) {
        Diverge(name + "GetParent answers " + Hex(GetParent(w.hwnd)) + ", expected " + Hex(w.parent));
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(w.hwnd, GWL_STYLE));
    if (style != w.style) {
        Diverge(name + "style " + Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(style))) + ", expected " +
                Hex(reinterpret_cast<void*>(static_cast<ULONG_PTR>(w.style))));
    }
    // Compares with the whole chain of ancestors, as IsWindowVisible does, while the style check
    // above covers the window's own bit.
    if ((IsWindowVisible(w.hwnd) != FALSE) != Visible(w)) {
        Diverge(name + "IsWindowVisible answers " + std::to_string(IsWindowVisible(w.hwnd)));
    }
    const int length = GetWindowTextLengthA(w.hwnd);
    if (length != static_cast<int>(w.text.size())) {
        Diverge(name + "text length " + std::to_string(length) + ", expected " + std::to_string(w.text.size()));
    }
    RECT r{};
    if (!GetWindowRect(w.hwnd, &r)) {
        Diverge(name + "GetWindowRect failed");
    } else {
        // GetWindowRect answers in screen coordinates, but a child's place is kept relative to its
        // parent's client area, as it was passed in. The rectangle is mapped as two points, its
        // opposite corners.
        if (w.parent) {
            MapWindowPoints(nullptr, w.parent, reinterpret_cast<POINT*>(&r), 2);
        }
        if (!EqualRect(&r, &w.place)) {
            Diverge(name + "placed at " + RectText(r) + ", expected " + RectText(w.place));
        }
    }
    RECT client{};
    // The exact client size depends on frames and menus that are not modelled, so only its bounds
    // are checked: it starts at 0, 0 and is no larger than the window.
    if (!GetClientRect(w.hwnd, &client) || client.left != 0 || client.top != 0 || client.right < 0 ||
        client.bottom < 0 || client.right > w.place.right - w.place.left ||
        client.bottom > w.place.bottom - w.place.top) {
        Diverge(name + "client area " + RectText(client) + " outside the window's size");
    }
    // Asks for every name, set or not, so properties that should be gone are noticed too. "Alpha"
    // and "ALPHA" share one entry and must both answer its data.
    for (const char* property : kPropertyNames) {
        auto found = w.properties.find(PropertyKey(property));
        HANDLE expected = found == w.properties.end() ? nullptr : found->second;
        if (GetPropA(w.hwnd, property) != expected) {
            Diverge(name + "GetPropA(" + PropertyKey(property) + ") answers " + Hex(GetPropA(w.hwnd, property)) +
                    ", expected " + Hex(expected));
        }
    }
    // For a child the menu slot holds its identifier, so the comparison is made for top-level
    // windows, and only while the model knows which menu the window has.
    if (!w.parent && w.menuKnown && GetMenu(w.hwnd) != w.menu) {
        Diverge(name + "GetMenu answers " + Hex(GetMenu(w.hwnd)) + ", expected " + Hex(w.menu));
    }
}

// Compares all the model knows with what the API answers: each live window in full, the dead
// handles, the menus' item counts and the process's GDI objects.
void ApiModel::CheckAll()
{
    for (WindowState& w : m_windows) {
        CheckWindow(w);
    }
    for (HWND dead : m_deadWindows) {
        if (IsWindow(dead)) {
            Diverge("IsWindow answers TRUE for the destroyed window " + Hex(dead));
        }
    }
    for (const MenuState& m : m_menus) {
        if (GetMenuItemCount(m.menu) != m.items) {
            Diverge("menu " + Hex(m.menu) + " has " + std::to_string(GetMenuItemCount(m.menu)) + " items, expected " +
                    std::to_string(m.items));
        }
    }
    for (HMENU dead : m_deadMenus) {
        if (IsMenu(dead)) {
            Diverge("IsMenu answers TRUE for the destroyed menu " + Hex(dead));
        }
    }
    const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // Each listed object and each context not yet released counts as one. From a baseline of 10,
    // with 3 objects and 2 contexts, 15 are expected; more means a leak and fewer an object lost
    // too early.
    const DWORD expected = m_gdiAtStart + static_cast<DWORD>(m_objects.size() + m_dcs.size());
    if (objects != expected) {
        Diverge("GetGuiResources counts " + std::to_string(objects) + " GDI objects, expected " +
                std::to_string(expected));
    }
}

} // namespace thinwin::model
