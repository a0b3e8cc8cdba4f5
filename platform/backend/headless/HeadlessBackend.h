// HeadlessBackend: an in-memory screen with no host windows, for tests, tours and machines without a display.
#pragma once

#include "backend/Backend.h"

#include <functional>
#include <optional>
#include <string>

namespace thinwin {

class HeadlessBackend final : public Backend {
public:
    // `stuck` is the line written when a wait can never end, which says why the program is on this screen.
    HeadlessBackend(int width, int height, std::function<bool()> idleDriver, std::string stuck);

    const char* Name() const override { return "headless"; }
    SIZE ScreenSize() const override { return m_size; }
    bool DrawsFrames() const override { return true; }
    std::unique_ptr<HostWindow> CreateHostWindow(const HostWindowDescription& description) override;
    void ShowCursorShape(int cursorId) override { m_cursorId = cursorId; }
    void Beep() override {}
    // The program's clipboard is the only one on this screen, and the window services keep it.
    void OfferClipboard() override {}
    std::optional<std::string> DesktopClipboardText() override { return std::nullopt; }
    void PollEvents(BackendEvents&) override {}
    void WaitForEvents(Deadline deadline, BackendEvents& events) override;
    bool TimePassesByItself() const override { return false; }

    void SetIdleDriver(std::function<bool()> driver) { m_idleDriver = std::move(driver); }

private:
    SIZE m_size;
    int m_cursorId = 0;
    std::function<bool()> m_idleDriver;
    std::string m_stuck;
};

} // namespace thinwin
