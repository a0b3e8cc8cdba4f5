// Backend: choosing the backend (by call, by THINWIN_BACKEND, by DISPLAY) and starting it on first use.
#include "backend/Backend.h"

#include "backend/headless/HeadlessBackend.h"

#include <thinwin/backend.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace thinwin {
namespace {

struct Selection {
    std::string name;   // empty until chosen
    int headlessWidth = 1024;
    int headlessHeight = 768;
    std::function<bool()> idleDriver;
    std::unique_ptr<Backend> backend;
    bool failed = false;
};

Selection& State()
{
    static Selection selection;
    return selection;
}

bool IsKnown(const std::string& name)
{
    return name == "headless";
}

std::string DefaultName()
{
    if (const char* chosen = std::getenv("THINWIN_BACKEND"); chosen && *chosen)
        return chosen;
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        return "x11";
    return "headless";
}

std::unique_ptr<Backend> Start(const std::string& name)
{
    Selection& s = State();
    if (name == "headless")
        return std::make_unique<HeadlessBackend>(s.headlessWidth, s.headlessHeight, s.idleDriver);
    return nullptr;
}

} // namespace

Backend& CurrentBackend()
{
    Selection& s = State();
    if (!s.backend) {
        if (s.name.empty())
            s.name = DefaultName();
        s.backend = Start(s.name);
        if (!s.backend) {
            std::fprintf(stderr, "thinwin: cannot open the display backend \"%s\"%s\n", s.name.c_str(),
                         IsKnown(s.name) ? "" : " (this build knows: headless; set THINWIN_BACKEND=headless)");
            ExitProcess(2);
        }
    }
    return *s.backend;
}

bool SelectBackend(const char* name)
{
    Selection& s = State();
    if (!name || !IsKnown(name) || s.backend)
        return false;
    s.name = name;
    return true;
}

const char* BackendName()
{
    Selection& s = State();
    if (!s.backend) {
        const std::string name = s.name.empty() ? DefaultName() : s.name;
        if (!IsKnown(name))
            return nullptr;
    }
    return CurrentBackend().Name();
}

void ConfigureHeadlessScreen(int width, int height)
{
    if (width > 0 && height > 0) {
        State().headlessWidth = width;
        State().headlessHeight = height;
    }
}

void SetHeadlessIdleDriver(std::function<bool()> driver)
{
    Selection& s = State();
    s.idleDriver = driver;
    if (auto* headless = dynamic_cast<HeadlessBackend*>(s.backend.get()))
        headless->SetIdleDriver(std::move(driver));
}

} // namespace thinwin
