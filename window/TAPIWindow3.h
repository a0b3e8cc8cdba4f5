// TAPIWindow3: a window object with its own cursor over the client area.
#pragma once

#include "window/TAPIWindow2.h"

class TAPIWindow3 : public TAPIWindow2 {
public:
    using TAPIWindow2::TAPIWindow2;

    // WM_SETCURSOR over the client area sets Cursor and answers 1; over the frame the default procedure chooses,
    // and the message table is not consulted for WM_SETCURSOR at all.
    void HandleMessage(TMessageRec& message) override;

    // 0 leaves no cursor shown over the client area.
    HCURSOR Cursor = nullptr;
};
