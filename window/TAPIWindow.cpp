// TAPIWindow: a window object that registers its own class, creates its window and receives its messages.
#include "window/TAPIWindow.h"

#include "util/FillClient.h"
#include "window/APIWndProc.h"
#include "util/StartupValues.h"

#include <utility>

TAPIWindow::TAPIWindow(HWND parentHandle, std::string appName)
    : ParentHandle(parentHandle)
    , AppName(std::move(appName))
    , BkColor(ButtonFaceColor())
{
}

TAPIWindow::~TAPIWindow()
{
    if (Handle != nullptr) {
        RemovePropA(Handle, thinwin::ObjectProperty());
    }
    if (m_freedDuringCreation != nullptr) {
        *m_freedDuringCreation = true;
    }
}

void TAPIWindow::HandleMessage(TMessageRec& message)
{
    // Hooks get a copy: only its Result comes back, whatever else they change in it.
    TMessageRec copy = message;
    RouteHookMessage(copy);
    message.Result = copy.Result;
}

bool TAPIWindow::RouteHookMessage(TMessageRec& copy)
{
    switch (copy.Msg) {
    case WM_CREATE:
        if (OnCreate != nullptr) {
            OnCreate(copy);
        }
        return true;
    case WM_DESTROY:
        if (OnDestroy != nullptr) {
            OnDestroy(copy);
        }
        return true;
    case WM_ERASEBKGND: copy.Result = FillClient(Handle, BkColor, reinterpret_cast<HDC>(copy.WParam)); return true;
    case WM_COMMAND:
        if (OnCommand != nullptr) {
            OnCommand(copy);
        }
        return true;
    default: return false;
    }
}

void TAPIWindow::FillClassInfo(WNDCLASSA& classInfo)
{
    classInfo.style = CS_VREDRAW | CS_HREDRAW;
    classInfo.lpfnWndProc = APIWndProc;
    classInfo.cbClsExtra = 0;
    classInfo.cbWndExtra = 0;
    classInfo.hInstance = thinwin::Startup().Instance;
    classInfo.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    classInfo.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The platform names a system colour as a class brush by its index plus one. WM_ERASEBKGND never uses it:
    // the object paints BkColor itself.
    classInfo.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    classInfo.lpszMenuName = nullptr;
    classInfo.lpszClassName = AppName.c_str();
    if (OnClassInfo != nullptr) {
        OnClassInfo(classInfo);
    }
}

void TAPIWindow::FillCreateParams(TWindowCreateParams& params)
{
    params.ExStyle = 0;
    params.ClassName = AppName.c_str();
    params.WindowName = AppName.c_str();
    params.Style = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    params.X = CW_USEDEFAULT;
    params.Y = 0;
    params.Width = CW_USEDEFAULT;
    params.Height = 0;
    params.WndParent = ParentHandle;
    params.Menu = nullptr;
    params.Instance = thinwin::Startup().Instance;
    params.Param = this;
    if (OnCreateParams != nullptr) {
        OnCreateParams(params);
    }
}

bool TAPIWindow::Execute()
{
    WNDCLASSA classInfo{};
    FillClassInfo(classInfo);
    // A class of this name may exist already; the window is then made from that one.
    RegisterClassA(&classInfo);

    TWindowCreateParams params{};
    FillCreateParams(params);

    // An OnCreate that answers -1 makes the platform destroy the window inside CreateWindowExA, and WM_DESTROY
    // frees this object there: after that nothing may touch it.
    bool freed = false;
    m_freedDuringCreation = &freed;
    HWND window =
        CreateWindowExA(params.ExStyle, params.ClassName, params.WindowName, params.Style, params.X, params.Y,
                        params.Width, params.Height, params.WndParent, params.Menu, params.Instance, params.Param);
    if (freed) {
        return false;
    }
    m_freedDuringCreation = nullptr;

    if (window == nullptr || Handle != window) {
        // No window bound this object, so none will ever free it. A window made from a foreign class that
        // happens to carry this name is no use to it either.
        if (window != nullptr) {
            DestroyWindow(window);
        }
        delete this;
        return false;
    }

    // Showing and painting run hooks that may destroy the window, so from here on only the handle is used.
    ShowWindow(window, thinwin::Startup().ShowCommand);
    UpdateWindow(window);
    return true;
}
