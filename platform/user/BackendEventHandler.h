// BackendEventHandler: what a backend reports, turned into what the window services do about it.
#pragma once

#include "backend/BackendEvents.h"

namespace thinwin {

// It holds nothing: one serves every wait for events, nested ones too.
class BackendEventHandler final : public BackendEvents {
public:
    static BackendEventHandler& Instance();

    void InputArrived(const RawInput& input) override;
    void MovedByManager(HWND window, const RECT& outer) override;
    void FrameChanged(HWND window, const RECT& outer) override;
    void FocusGained(HWND window) override;
    void FocusLost() override;
    void CloseRequested(HWND window) override;
    void StateChangedByManager(HWND window, ManagerState state) override;
    std::optional<std::string> ClipboardText() override;
    void ClipboardTaken() override;

    HWND ActiveWindow() const override;
    HWND CaptureTopLevel() const override;
    bool IsEnabled(HWND window) const override;
};

} // namespace thinwin
