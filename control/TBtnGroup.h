// TBtnGroup: a control group of push buttons that reports a click on any of them, with its index.
#pragma once

#include "control/TControlGroup.h"
#include "util/TMessageRec.h"

#include <windows.h>

#include <cstdint>
#include <string>

class TBtnGroup : public TControlGroup {
public:
    using TControlGroup::TControlGroup;

    // One push button captioned "GroupBtn" with the identifier NextControlId, which is used up even when the
    // creation fails. Its place is a placeholder until SetCount arranges it.
    HWND CreateControl() override;
    // A BN_CLICKED from one of the group's buttons calls OnClick with a copy of the command whose Msg holds the
    // group and whose WParam holds the button's index. The record passed in is never written, so the
    // dispatcher goes on offering the message and the window answers as its own procedure did.
    void HandleMessage(TMessageRec& message) override;
    // Sets the caption of button index; an index outside the run changes nothing.
    void SetCaption(std::int32_t index, const std::string& text);

    TMessageProc OnClick = nullptr;
};

// The identifier of the next button any group creates: 10000 at start, never decremented nor reused, so one
// group's buttons have consecutive identifiers and no two buttons of the process share one.
extern std::int32_t NextControlId;

// A complete button group on the parent: a column (vertical) or a row of count buttons inside x, y, width,
// height of the parent's client area, all captioned "GroupBtn", arranged, and reporting clicks to onClick.
TBtnGroup* NewBtnGroup(HWND parent, bool vertical, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height, std::int32_t count, TMessageProc onClick);
