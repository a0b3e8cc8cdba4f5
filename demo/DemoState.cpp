// DemoState: the static-control demonstration's process-wide state.
#include "demo/DemoState.h"

HWND StaticHandle = nullptr;
TBtnGroup* BtnGroup = nullptr;
COLORREF TextColor = 0;
COLORREF BackColor = 0;
HBRUSH BackBrush = nullptr;
bool BorderOn = false;
bool EdgeOn = false;
