// ClockWindow: the clock's class, its procedure, and the memory DC each clock window paints through.
#include "clock/ClockWindow.h"

#include "clock/ClockFace.h"
#include "clock/ClockTime.h"

namespace thinwin::clock {
namespace {

// What a clock window keeps between messages, in its GWLP_USERDATA.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ originalBitmap = nullptr; // the memory DC's own one-pixel bitmap, selected back before DeleteDC
    int width = 0;
    int height = 0;
};

Canvas* CanvasOf(HWND window)
{
    return reinterpret_cast<Canvas*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// A bitmap compatible with the window's DC: one compatible with the memory DC would have its single bit per pixel.
void ResizeCanvas(HWND window, Canvas& canvas, int width, int height)
{
    // Minimised, the client area is empty; the old bitmap is kept for the size the window comes back to.
    if (width <= 0 || height <= 0 || (width == canvas.width && height == canvas.height)) {
        return;
    }
    HDC windowDc = GetDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
    ReleaseDC(window, windowDc);
    if (bitmap == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(canvas.dc, bitmap);
    if (canvas.bitmap != nullptr) {
        DeleteObject(canvas.bitmap);
    } else {
        canvas.originalBitmap = previous;
    }
    canvas.bitmap = bitmap;
    canvas.width = width;
    canvas.height = height;
}

LRESULT OnCreate(HWND window)
{
    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    ReleaseDC(window, windowDc);
    if (memory == nullptr) {
        return -1;
    }
    auto* canvas = new Canvas{};
    canvas->dc = memory;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(canvas));
    RECT client{};
    GetClientRect(window, &client);
    ResizeCanvas(window, *canvas, client.right, client.bottom);
    SetTimer(window, kTickTimerId, kTickMilliseconds, nullptr);
    return 0;
}

void OnPaint(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    Canvas* canvas = CanvasOf(window);
    if (canvas != nullptr && canvas->bitmap != nullptr) {
        DrawClockFace(canvas->dc, canvas->width, canvas->height, CurrentClockTime());
        BitBlt(dc, 0, 0, canvas->width, canvas->height, canvas->dc, 0, 0, SRCCOPY);
    }
    EndPaint(window, &paint);
}

void OnDestroy(HWND window)
{
    KillTimer(window, kTickTimerId);
    if (Canvas* canvas = CanvasOf(window)) {
        if (canvas->bitmap != nullptr) {
            SelectObject(canvas->dc, canvas->originalBitmap);
            DeleteObject(canvas->bitmap);
        }
        DeleteDC(canvas->dc);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete canvas;
    }
    PostQuitMessage(0);
}

} // namespace

ATOM RegisterClockClass(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    // The whole face moves with the window's size, so every resize repaints all of it.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ClockWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClockClass;
    return RegisterClassA(&windowClass);
}

LRESULT CALLBACK ClockWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_SIZE:
        if (Canvas* canvas = CanvasOf(window)) {
            ResizeCanvas(window, *canvas, LOWORD(lParam), HIWORD(lParam));
        }
        return 0;
    case WM_TIMER:
        if (wParam == kTickTimerId) {
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        }
        break;
    // The copy from the memory DC covers every pixel, so erasing first would only flash the background.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace thinwin::clock
