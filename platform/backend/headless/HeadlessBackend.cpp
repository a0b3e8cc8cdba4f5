// HeadlessBackend: the screen is the composition of the windows' own surfaces, so host windows hold nothing.
#include "backend/headless/HeadlessBackend.h"

#include "core/TickClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace thinwin {
namespace {

constexpr int kStuckExitCode = 3;

class HeadlessHostWindow final : public HostWindow {
public:
    void SetVisible(bool) override {}
    void SetBounds(const RECT&) override {}
    void SetTitle(const std::string&) override {}
    void SetIcon(const Surface&) override {}
    void SetStyle(DWORD, DWORD) override {}
    void SetOwner(HWND) override {}
    void Present(const Surface&, const RECT&) override {}
};

} // namespace

HeadlessBackend::HeadlessBackend(int width, int height, std::function<bool()> idleDriver, std::string stuck)
    : m_size{width, height}
    , m_idleDriver(std::move(idleDriver))
    , m_stuck(std::move(stuck))
{
}

std::unique_ptr<HostWindow> HeadlessBackend::CreateHostWindow(const HostWindowDescription&)
{
    return std::make_unique<HeadlessHostWindow>();
}

void HeadlessBackend::WaitForEvents(Deadline deadline, BackendEvents&)
{
    if (m_idleDriver && m_idleDriver()) {
        return;
    }
    // Only a deadline (a timer coming due) can end a wait here, since no one else can send input to an in-memory
    // screen; the screen's clock goes straight to it, as nothing could happen in the time between.
    if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
        if (left.count() > 0) {
            RunTickClockForward(static_cast<ULONGLONG>(left.count()));
        }
        return;
    }
    // The program is ended from under its own loop, with its windows and objects alive: as when a display is lost,
    // nothing of it runs any more, no destructor and no exit handler.
    std::fprintf(stderr, "%s\n", m_stuck.c_str());
    std::fflush(nullptr);
    std::_Exit(kStuckExitCode);
}

} // namespace thinwin
