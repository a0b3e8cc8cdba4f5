// HeadlessBackend: the screen is the composition of the windows' own surfaces, so host windows hold nothing.
#include "backend/headless/HeadlessBackend.h"

#include <cstdio>
#include <thread>

namespace thinwin {
namespace {

class HeadlessHostWindow final : public HostWindow {
public:
    void SetVisible(bool) override {}
    void SetBounds(const RECT&) override {}
    void SetTitle(const std::string&) override {}
    void Present(const Surface&, const RECT&) override {}
};

} // namespace

HeadlessBackend::HeadlessBackend(int width, int height, std::function<bool()> idleDriver, std::string stuck)
    : m_size{width, height}
    , m_idleDriver(std::move(idleDriver))
    , m_stuck(std::move(stuck))
{
}

std::unique_ptr<HostWindow> HeadlessBackend::CreateHostWindow(HWND)
{
    return std::make_unique<HeadlessHostWindow>();
}

void HeadlessBackend::WaitForEvents(Deadline deadline)
{
    if (m_idleDriver && m_idleDriver())
        return;
    // Only a deadline can end a wait here, since no one else can send input to an in-memory screen.
    if (deadline) {
        std::this_thread::sleep_until(*deadline);
        return;
    }
    std::fprintf(stderr, "%s\n", m_stuck.c_str());
    ExitProcess(3);
}

} // namespace thinwin
