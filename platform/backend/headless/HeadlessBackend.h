// HeadlessBackend: an in-memory screen with no host windows, for tests, tours and machines without a display.
#pragma once

#include "backend/Backend.h"

#include <functional>

namespace thinwin {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(int width, int height, std::function<bool()> idleDriver);

    const char* Name() const override { return "headless"; }
    SIZE ScreenSize() const override { return m_size; }
    bool DrawsFrames() const override { return true; }
    std::unique_ptr<HostWindow> CreateHostWindow(HWND window) override;
    void ShowCursorShape(int cursorId) override { m_cursorId = cursorId; }
    void Beep() override {}
    void PollEvents() override {}
    void WaitForEvents(Deadline deadline) override;

    void SetIdleDriver(std::function<bool()> driver) { m_idleDriver = std::move(driver); }

private:
    SIZE m_size;
    int m_cursorId = 0;
    std::function<bool()> m_idleDriver;
};

} // namespace thinwin
