// TControlGroup: a run of child controls of one window, created, destroyed and laid out evenly as one.
#pragma once

#include "control/TIntegerList.h"
#include "control/TSubClass.h"

#include <windows.h>

#include <cstdint>

// The group subclasses the parent of its controls and registers for WM_COMMAND there, so that the controls'
// notifications reach it. It creates no control itself: a descendant's CreateControl does.
class TControlGroup : public TSubClass {
public:
    explicit TControlGroup(HWND parentHandle);
    // Destroys every control window before the group detaches.
    ~TControlGroup() override;

    // Creates or destroys controls at the end of the run until there are count of them, then lays them out
    // again; the first controls always keep their windows. A count of 0 or less destroys them all and lays out
    // nothing, and the current count changes nothing at all.
    virtual void SetCount(std::int32_t count);
    // One new control window, or 0; the base creates nothing.
    virtual HWND CreateControl();
    // Places control i of a column at x, y + i * (c + Spacing), c being the height left for each after the gaps,
    // and a row likewise along x. Sizes are not clamped: the platform takes a negative one as it takes it.
    virtual void Arrange();

    // Any nonzero value means a column; false means a row.
    bool Vertical = true;
    // The group's area in the parent's client coordinates. The fields hold x, y, width and height: right and
    // bottom are the width and height, not the far edges.
    RECT Bounds{};
    // Changed only by SetCount.
    std::int32_t Count = 0;
    // The controls' windows in index order: top to bottom in a column, left to right in a row.
    TIntegerList Controls{0, 10};
    std::int32_t Spacing = 2;
    // When set, sent to each control created afterwards.
    HFONT Font = nullptr;
};
