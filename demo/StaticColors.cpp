// StaticColors: the static control's background brush, and the colours it is painted in.
#include "demo/StaticColors.h"

#include "demo/DemoState.h"

void SetBackColor(COLORREF colour)
{
    BackColor = colour;
    if (BackBrush != nullptr) {
        DeleteObject(BackBrush);
    }
    BackBrush = CreateSolidBrush(colour);
}

void CtlColorStatic(TMessageRec& message)
{
    // Without a static control every record would match a handle of 0.
    if (StaticHandle == nullptr || reinterpret_cast<HWND>(message.LParam) != StaticHandle) {
        return;
    }
    const auto deviceContext = reinterpret_cast<HDC>(message.WParam);
    SetBkColor(deviceContext, BackColor);
    SetTextColor(deviceContext, TextColor);
    message.Result = reinterpret_cast<LRESULT>(BackBrush);
}
