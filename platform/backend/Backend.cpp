// Backend: choosing the backend (by call, by THINWIN_BACKEND, by DISPLAY) and starting it on first use.
#include "backend/Backend.h"

#include "backend/headless/HeadlessBackend.h"
#include "backend/x11/X11Backend.h"
#include "core/TickClock.h"

#include <thinwin/backend.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace thinwin {
namespace {

struct Selection {
    std::string name;              // empty until chosen
    bool forLackOfDisplay = false; // headless only because no display is set
    int headlessWidth = 1024;
    int headlessHeight = 768;
    std::function<bool()> idleDriver;
    std::unique_ptr<Backend> backend;
};

Selection& State()
{
    static Selection selection;
    return selection;
}

bool IsKnown(const std::string& name)
{
    return name == "headless" || name == "x11";
}

// Names are taken in any case, as people type them ("X11").
std::string Lowercase(std::string name)
{
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

void ChooseByEnvironment(Selection& s)
{
    if (const char* chosen = std::getenv("THINWIN_BACKEND"); chosen && *chosen) {
        s.name = Lowercase(chosen);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    s.forLackOfDisplay = !display || !*display;
    s.name = s.forLackOfDisplay ? "headless" : "x11";
}

std::string StuckLine(const Selection& s)
{
    if (!s.forLackOfDisplay) {
        return "thinwin: the program waits for input, but nothing can send any to the headless screen";
    }
    return "thinwin: no display is set (DISPLAY is empty), so the program ran on the headless screen, where nothing "
           "can "
           "send it input; set DISPLAY to open its windows on a desktop (the thinwin project's scripts/demo tours "
           "its demonstration headless)";
}

// The backend of that name, or null with what went wrong in `why` (empty for a name this build does not know).
std::unique_ptr<Backend> Start(const std::string& name, std::string& why)
{
    Selection& s = State();
    if (name == "headless") {
        return std::make_unique<HeadlessBackend>(s.headlessWidth, s.headlessHeight, s.idleDriver, StuckLine(s));
    }
    if (name == "x11") {
        return X11Backend::Open(why);
    }
    return nullptr;
}

} // namespace

bool IsBareTopLevelStyle(DWORD style)
{
    return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION && !(style & WS_CHILD);
}

Backend& CurrentBackend()
{
    Selection& s = State();
    if (!s.backend) {
        if (s.name.empty()) {
            ChooseByEnvironment(s);
        }
        std::string why;
        s.backend = Start(s.name, why);
        if (!s.backend) {
            if (!why.empty()) {
                std::fprintf(stderr, "thinwin: %s (set THINWIN_BACKEND=headless to run without a display)\n",
                             why.c_str());
            } else {
                std::fprintf(stderr, "thinwin: cannot open the display backend \"%s\"%s\n", s.name.c_str(),
                             IsKnown(s.name) ? "" : " named by THINWIN_BACKEND (this build knows: headless, x11)");
            }
            std::fflush(nullptr);
            std::exit(2);
        }
    }
    return *s.backend;
}

bool SelectBackend(const char* name)
{
    Selection& s = State();
    if (!name || !IsKnown(Lowercase(name)) || s.backend) {
        return false;
    }
    s.name = Lowercase(name);
    s.forLackOfDisplay = false;
    return true;
}

const char* BackendName()
{
    Selection& s = State();
    if (!s.backend) {
        if (s.name.empty()) {
            ChooseByEnvironment(s);
        }
        if (!IsKnown(s.name)) {
            return nullptr;
        }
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

namespace {

// The headless screen's own calls do nothing on a real display.
bool UsingHeadless()
{
    const char* name = BackendName();
    return name && std::strcmp(name, "headless") == 0;
}

} // namespace

bool RunHeadlessClockForward(unsigned int milliseconds)
{
    if (!UsingHeadless()) {
        return false;
    }
    RunTickClockForward(milliseconds);
    return true;
}

bool HoldHeadlessClock(bool hold)
{
    if (!UsingHeadless()) {
        return false;
    }
    HoldTickClock(hold);
    return true;
}

void SetHeadlessIdleDriver(std::function<bool()> driver)
{
    Selection& s = State();
    s.idleDriver = driver;
    if (auto* headless = dynamic_cast<HeadlessBackend*>(s.backend.get())) {
        headless->SetIdleDriver(std::move(driver));
    }
}

} // namespace thinwin
