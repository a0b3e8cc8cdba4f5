// TAPIWindow3: a window object with its own cursor over the client area.
#pragma once

#include "window/TAPIWindow2.h"

#include <cstdint>

class TAPIWindow3 : public TAPIWindow2 {
public:
    using TAPIWindow2::TAPIWindow2;

    // WM_SETCURSOR over the client area sets Cursor and answers 1; over the frame the default procedure chooses,
    // and the message table is not consulted for WM_SETCURSOR at all.
    void HandleMessage(TMessageRec& message) override;

    // One more than the outer width and height, read afresh from the platform on every call. The client setters
    // of TSDIMainWindow are built on this one-more and come out exact only as a pair.
    std::int32_t WindowWidth() const;
    std::int32_t WindowHeight() const;

    // 0 leaves no cursor shown over the client area.
    HCURSOR Cursor = nullptr;
};
