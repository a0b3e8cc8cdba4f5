// StaticActions: what each of the seven buttons does to the static control.
#include "demo/StaticActions.h"

#include "demo/DemoSetup.h"
#include "demo/DemoState.h"
#include "demo/RandomColor.h"
#include "demo/StaticColors.h"
#include "util/WindowGeometry.h"

#include <windows.h>

#include <string>

namespace {

constexpr DWORD kAlignmentBits = SS_CENTER | SS_RIGHT;

void Align(DWORD style, DWORD alignment)
{
    SetWindowLongA(StaticHandle, GWL_STYLE, static_cast<LONG>((style & ~kAlignmentBits) | alignment));
    InvalidateRect(StaticHandle, nullptr, TRUE);
}

// Switching the edge off clears the whole extended style word, not only the edge bit.
void ToggleEdge()
{
    const auto exStyle = static_cast<DWORD>(GetWindowLongA(StaticHandle, GWL_EXSTYLE));
    const DWORD newExStyle = EdgeOn ? 0 : exStyle | WS_EX_STATICEDGE;
    EdgeOn = !EdgeOn;
    SetWindowLongA(StaticHandle, GWL_EXSTYLE, static_cast<LONG>(newExStyle));
    RefreshFrame();
}

void AppendPlus()
{
    const std::string text = GetStaticText() + "+";
    // Setting the text repaints the control.
    SetWindowTextA(StaticHandle, text.c_str());
}

void ToggleBorder(DWORD style)
{
    const DWORD newStyle = BorderOn ? style & ~static_cast<DWORD>(WS_BORDER) : style | WS_BORDER;
    BorderOn = !BorderOn;
    SetWindowLongA(StaticHandle, GWL_STYLE, static_cast<LONG>(newStyle));
    RefreshFrame();
}

void ChangeColor()
{
    // Three separate statements: the draws must come in this order, blue first.
    const COLORREF blue = thinwin::DrawColorComponent();
    const COLORREF green = thinwin::DrawColorComponent();
    const COLORREF red = thinwin::DrawColorComponent();
    const COLORREF colour = RGB(red, green, blue);
    // The complement over all 32 bits, high byte included.
    TextColor = ~colour;
    SetBackColor(colour);
    InvalidateRect(StaticHandle, nullptr, TRUE);
}

} // namespace

void ButtonClick(TMessageRec& message)
{
    const auto style = static_cast<DWORD>(GetWindowLongA(StaticHandle, GWL_STYLE));
    // The whole word decides: cutting a wider WParam to 32 bits first could turn a stray value into a button's
    // index. Anything past the last button does nothing.
    switch (message.WParam) {
    case thinwin::kAlignLeftButton: Align(style, SS_LEFT); break;
    case thinwin::kAlignRightButton: Align(style, SS_RIGHT); break;
    case thinwin::kAlignCenterButton: Align(style, SS_CENTER); break;
    case thinwin::kEdgeButton: ToggleEdge(); break;
    case thinwin::kTextPlusButton: AppendPlus(); break;
    case thinwin::kBorderButton: ToggleBorder(style); break;
    case thinwin::kColorButton: ChangeColor(); break;
    default: break;
    }
}

void RefreshFrame()
{
    RECT outer{};
    GetWindowRect(StaticHandle, &outer);
    SizeWindowTo(StaticHandle, 0, 0);
    SizeWindowTo(StaticHandle, outer.right - outer.left, outer.bottom - outer.top);
}
