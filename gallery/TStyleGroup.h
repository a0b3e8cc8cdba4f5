// TStyleGroup: a control group whose controls are made one by one from a table of TControlSpec rows.
#pragma once

#include "control/TControlGroup.h"
#include "gallery/TControlSpec.h"

#include <windows.h>

#include <cstdint>
#include <vector>

class TStyleGroup : public TControlGroup {
public:
    TStyleGroup(HWND parentHandle, std::vector<TControlSpec> specs);

    // The control of the row whose index is the count of controls made so far, in the group's Font when one is
    // set; 0 past the last row.
    HWND CreateControl() override;

    const std::vector<TControlSpec> Specs;
};

// A complete group on the parent: one control per row of specs, laid out evenly in a column (vertical) or a row
// inside x, y, width, height of the parent's client area, spacing pixels apart, in the given font.
TStyleGroup* NewStyleGroup(HWND parent, bool vertical, RECT bounds, std::int32_t spacing, HFONT font,
                           std::vector<TControlSpec> specs);
