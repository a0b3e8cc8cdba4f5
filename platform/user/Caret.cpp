// Caret: CreateCaret, DestroyCaret, ShowCaret, HideCaret, the caret's position and blink time; drawn by inverting the
// window's pixels, blinking as the message loop looks for messages.
#include "user/Caret.h"

#include "core/TickClock.h"
#include "gdi/Blitter.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"
#include "user/Painting.h"
#include "user/Window.h"

#include <algorithm>
#include <climits>
#include <chrono>
#include <optional>
#include <vector>

namespace thinwin {
namespace {

// What a new user profile holds; the platform's documentation names no default (docs/stand-in.md).
constexpr UINT kDefaultBlinkTime = 530;

// (HBITMAP)1 asks CreateCaret for a grey caret.
const HBITMAP kGreyCaret = reinterpret_cast<HBITMAP>(static_cast<LONG_PTR>(1));

enum class CaretShape { Solid, Grey, Bitmap };

// Why the system holds the caret off the screen for a while, apart from the program's own hiding.
enum class SuspendedBy { Paint, Draw, Move };

struct Suspension {
    SuspendedBy by = SuspendedBy::Paint;
    HDC paintContext = nullptr; // BeginPaint's context, which EndPaint names
    HWND moving = nullptr;      // the window a scroll moves
};

struct Caret {
    HWND owner = nullptr;
    CaretShape shape = CaretShape::Solid;
    // The bitmap the caret was made from, shared so that the program's DeleteObject cannot pull it from under a
    // blink.
    BitmapPtr bitmap;
    SIZE size{};
    POINT position{};
    // Created hidden: one ShowCaret shows it.
    unsigned long long hideCount = 1;
    // The blinking's half: on shows the caret while nothing hides it.
    bool blinkOn = true;
    // Whether its pixels are inverted on the window now.
    bool drawn = false;
    ULONGLONG nextBlink = 0;
    std::vector<Suspension> suspensions;
};

struct CaretState {
    std::optional<Caret> caret;
    UINT blinkTime = kDefaultBlinkTime;
};

CaretState& State()
{
    static CaretState state;
    return state;
}

// The grey caret inverts every other pixel, the first one at the caret's own corner; only the part of it inside the
// client area is made, however large the caret.
Surface GreyPattern(const RECT& part, POINT caretCorner)
{
    Surface pattern(part.right - part.left, part.bottom - part.top, 0);
    for (int y = 0; y < pattern.Height(); ++y) {
        Pixel* row = pattern.Row(y);
        for (int x = 0; x < pattern.Width(); ++x) {
            const long long along =
                static_cast<long long>(part.left) + x - caretCorner.x + part.top + y - caretCorner.y;
            row[x] = (along % 2 == 0) ? 0xFFFFFFu : 0u;
        }
    }
    return pattern;
}

void DrawInverted(DeviceContext& dc, Surface& surface, const Caret& c, const Window& w)
{
    const long long x = c.position.x;
    const long long y = c.position.y;
    switch (c.shape) {
    case CaretShape::Solid: Blit(dc, surface, x, y, c.size.cx, c.size.cy, nullptr, DSTINVERT); break;
    case CaretShape::Grey: {
        const RECT client{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
        const RECT caret{c.position.x, c.position.y, static_cast<LONG>(std::min<long long>(x + c.size.cx, INT_MAX)),
                         static_cast<LONG>(std::min<long long>(y + c.size.cy, INT_MAX))};
        RECT part{};
        if (!IntersectRect(&part, &client, &caret)) {
            return;
        }
        const Surface pattern = GreyPattern(part, c.position);
        BlitSource source;
        source.surface = &pattern;
        source.width = pattern.Width();
        source.height = pattern.Height();
        Blit(dc, surface, part.left, part.top, pattern.Width(), pattern.Height(), &source, SRCINVERT);
        break;
    }
    case CaretShape::Bitmap: {
        // A monochrome bitmap meets the window's colours as black and white, so only its white bits invert; a colour
        // bitmap is mixed in by XOR.
        BlitSource source;
        source.surface = &c.bitmap->Pixels();
        source.width = c.bitmap->Width();
        source.height = c.bitmap->Height();
        source.monochrome = c.bitmap->Monochrome();
        source.background = RGB(255, 255, 255);
        Blit(dc, surface, x, y, source.width, source.height, &source, SRCINVERT);
        break;
    }
    }
}

// Inverting twice gives every pixel back, so one drawing puts the caret on the window and takes it off again. It
// draws through a context of the window's client area, so it keeps out of children and covered siblings as the
// program's own drawing does, and changes no error code the program may be about to read.
void Invert(const Caret& c)
{
    Window* w = PeekWindowRecord(c.owner);
    if (!w) {
        return;
    }
    const DWORD lastError = GetLastError();
    if (const HDC hdc = WindowDC(*w, DCArea::Client)) {
        Surface* surface = nullptr;
        if (DeviceContext* dc = LookupDrawingDC(hdc, surface)) {
            DrawInverted(*dc, *surface, c, *w);
        }
        ReleaseDC(c.owner, hdc);
    }
    SetLastError(lastError);
}

// Brings the pixels in line with the state: shown while the program does not hide it, the system does not hold it
// off and the blinking is in its on half.
void Sync(Caret& c)
{
    const bool wanted = c.hideCount == 0 && c.suspensions.empty() && c.blinkOn;
    if (wanted != c.drawn) {
        Invert(c);
        c.drawn = wanted;
    }
}

// A caret that appears or moves shows at once and starts its blinking again from there.
void RestartBlink(Caret& c)
{
    c.blinkOn = true;
    const UINT blink = State().blinkTime;
    c.nextBlink = blink == INFINITE ? 0 : TickCount() + blink;
}

void RemoveCaret()
{
    std::optional<Caret>& caret = State().caret;
    if (caret && caret->drawn) {
        Invert(*caret);
    }
    caret.reset();
}

// The caret a call names: null names whichever of the program's windows owns it. Null, with the platform's error,
// for a bad window, and with ERROR_ACCESS_DENIED when the window does not own the caret or there is none.
Caret* CaretNamed(HWND hwnd)
{
    if (hwnd && !FindWindowRecord(hwnd)) {
        return nullptr;
    }
    std::optional<Caret>& caret = State().caret;
    if (!caret || (hwnd && caret->owner != hwnd)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return &*caret;
}

bool CreateFor(HWND hwnd, HBITMAP bitmap, int width, int height)
{
    if (!FindProgramWindow(hwnd)) {
        return false;
    }
    Caret c;
    c.owner = hwnd;
    if (bitmap == kGreyCaret) {
        c.shape = CaretShape::Grey;
    } else if (bitmap) {
        const GdiObject* object = LookupGdiObject(bitmap);
        if (!object || object->type != GdiObjectType::Bitmap || !object->bitmap) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        c.shape = CaretShape::Bitmap;
        c.bitmap = object->bitmap;
    }
    if (c.shape == CaretShape::Bitmap) {
        c.size = SIZE{c.bitmap->Width(), c.bitmap->Height()};
    } else {
        if (width < 0 || height < 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        c.size = SIZE{width ? width : GetSystemMetrics(SM_CXBORDER), height ? height : GetSystemMetrics(SM_CYBORDER)};
    }
    // The new caret replaces the old whichever window owned it; it starts hidden at its window's client corner.
    RemoveCaret();
    State().caret = std::move(c);
    return true;
}

bool ShowNamed(HWND hwnd)
{
    Caret* c = CaretNamed(hwnd);
    if (!c) {
        return false;
    }
    // A caret that shows already cannot be shown further: the count does not go below none.
    if (c->hideCount == 0) {
        return false;
    }
    if (--c->hideCount == 0) {
        RestartBlink(*c);
    }
    Sync(*c);
    return true;
}

bool HideNamed(HWND hwnd)
{
    Caret* c = CaretNamed(hwnd);
    if (!c) {
        return false;
    }
    ++c->hideCount;
    Sync(*c);
    return true;
}

bool MoveTo(int x, int y)
{
    Caret* c = CaretNamed(nullptr);
    if (!c) {
        return false;
    }
    // Taken off where it was before it moves, so no inverted pixels stay behind.
    if (c->drawn) {
        Invert(*c);
        c->drawn = false;
    }
    c->position = POINT{x, y};
    if (c->hideCount == 0) {
        RestartBlink(*c);
    }
    Sync(*c);
    return true;
}

bool SetBlinkTime(UINT milliseconds)
{
    // 0 is what GetCaretBlinkTime answers for a failure, so it cannot be a blink time.
    if (milliseconds == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    State().blinkTime = milliseconds;
    if (std::optional<Caret>& caret = State().caret) {
        RestartBlink(*caret);
        Sync(*caret);
    }
    return true;
}

void Suspend(Caret& c, Suspension suspension)
{
    c.suspensions.push_back(suspension);
    Sync(c);
}

// The caret, once the suspension the match finds is taken away; null when there is none.
template <typename Match>
Caret* Resume(Match&& match)
{
    std::optional<Caret>& caret = State().caret;
    if (!caret) {
        return nullptr;
    }
    auto& list = caret->suspensions;
    const auto it = std::find_if(list.rbegin(), list.rend(), match);
    if (it == list.rend()) {
        return nullptr;
    }
    list.erase(std::next(it).base());
    return &*caret;
}

} // namespace

void BlinkCaretIfDue()
{
    CaretState& s = State();
    if (!s.caret || s.caret->hideCount != 0 || s.blinkTime == INFINITE) {
        return;
    }
    Caret& c = *s.caret;
    const ULONGLONG now = TickCount();
    if (now < c.nextBlink) {
        return;
    }
    // However long the loop was away, the caret changes once and keeps its rhythm.
    c.blinkOn = !c.blinkOn;
    c.nextBlink += static_cast<ULONGLONG>(s.blinkTime) * ((now - c.nextBlink) / s.blinkTime + 1);
    Sync(c);
}

Deadline CaretBlinkDeadline()
{
    const CaretState& s = State();
    if (!s.caret || s.caret->hideCount != 0 || s.blinkTime == INFINITE) {
        return std::nullopt;
    }
    const ULONGLONG now = TickCount();
    const ULONGLONG due = s.caret->nextBlink;
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(due > now ? due - now : 0);
}

void HideCaretForPaint(HWND painting, HDC paintContext)
{
    std::optional<Caret>& caret = State().caret;
    if (caret && (caret->owner == painting || IsChild(painting, caret->owner))) {
        Suspend(*caret, Suspension{SuspendedBy::Paint, paintContext, nullptr});
    }
}

void ShowCaretAfterPaint(HDC paintContext)
{
    if (Caret* c =
            Resume([&](const Suspension& s) { return s.by == SuspendedBy::Paint && s.paintContext == paintContext; })) {
        Sync(*c);
    }
}

bool HideCaretForDraw(HWND drawing)
{
    std::optional<Caret>& caret = State().caret;
    if (!caret || !(caret->owner == drawing || IsChild(drawing, caret->owner))) {
        return false;
    }
    Suspend(*caret, Suspension{SuspendedBy::Draw, nullptr, nullptr});
    return true;
}

void ShowCaretAfterDraw()
{
    if (Caret* c = Resume([](const Suspension& s) { return s.by == SuspendedBy::Draw; })) {
        Sync(*c);
    }
}

bool HideCaretForMove(HWND moving)
{
    std::optional<Caret>& caret = State().caret;
    if (!caret || caret->owner != moving) {
        return false;
    }
    Suspend(*caret, Suspension{SuspendedBy::Move, nullptr, moving});
    return true;
}

void ShowCaretAfterMove(HWND moving, int dx, int dy)
{
    if (Caret* c = Resume([&](const Suspension& s) { return s.by == SuspendedBy::Move && s.moving == moving; })) {
        c->position.x += dx;
        c->position.y += dy;
        Sync(*c);
    }
}

void DestroyWindowCaret(HWND hwnd)
{
    const std::optional<Caret>& caret = State().caret;
    if (caret && caret->owner == hwnd) {
        RemoveCaret();
    }
}

} // namespace thinwin

using thinwin::Caret;
using thinwin::CaretNamed;
using thinwin::CreateFor;
using thinwin::HideNamed;
using thinwin::MoveTo;
using thinwin::RemoveCaret;
using thinwin::SetBlinkTime;
using thinwin::ShowNamed;
using thinwin::State;

extern "C" {

BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight)
{
    return CreateFor(hWnd, hBitmap, nWidth, nHeight) ? TRUE : FALSE;
}

BOOL WINAPI DestroyCaret(void)
{
    if (!CaretNamed(nullptr)) {
        return FALSE;
    }
    RemoveCaret();
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND hWnd)
{
    return ShowNamed(hWnd) ? TRUE : FALSE;
}

BOOL WINAPI HideCaret(HWND hWnd)
{
    return HideNamed(hWnd) ? TRUE : FALSE;
}

BOOL WINAPI SetCaretPos(int X, int Y)
{
    return MoveTo(X, Y) ? TRUE : FALSE;
}

BOOL WINAPI GetCaretPos(LPPOINT lpPoint)
{
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Caret* c = CaretNamed(nullptr);
    if (!c) {
        return FALSE;
    }
    *lpPoint = c->position;
    return TRUE;
}

BOOL WINAPI SetCaretBlinkTime(UINT uMSeconds)
{
    return SetBlinkTime(uMSeconds) ? TRUE : FALSE;
}

UINT WINAPI GetCaretBlinkTime(void)
{
    return State().blinkTime;
}

} // extern "C"
