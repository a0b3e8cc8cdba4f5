// StaticDemoTour: runs the program on the headless screen through each of its states, saving a picture of each.
#include "app/Program.h"
#include "demo/DemoState.h"

#include <thinwin/backend.h>
#include <thinwin/screenshot.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr UINT kCannotSaveExitCode = 2;

// Big enough for the window, its menu and the About box, small enough that the pictures are mostly program.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The demonstration's column: 200 wide from x 70, buttons 34 high every 36 pixels from y 50.
constexpr int kButtonsCentreX = 170;
constexpr int kFirstButtonCentreY = 67;
constexpr int kButtonPitch = 36;

// The pop-up's items are 17 pixels high below a 3-pixel edge.
constexpr int kPopupEdge = 3;
constexpr int kPopupItemHeight = 17;

void SendMouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof(input));
}

void ClickAt(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTDOWN);
    SendMouse(screen, MOUSEEVENTF_LEFTUP);
}

void Tap(WORD virtualKey)
{
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

HWND Main()
{
    return MainWindow->Handle;
}

void ClickButton(int index)
{
    POINT centre{kButtonsCentreX, kFirstButtonCentreY + index * kButtonPitch};
    ClientToScreen(Main(), &centre);
    // The pointer moves off afterwards, so the pictures show no button under it.
    ClickAt(centre);
    SendMouse(POINT{0, 0}, 0);
}

// The bar sits under the caption; its items follow each other from the left, each its text without the '&' plus
// 7 pixels on each side.
void ClickBarItem(int index)
{
    RECT outer{};
    GetWindowRect(Main(), &outer);
    const HMENU bar = GetMenu(Main());
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int x = outer.left + GetSystemMetrics(SM_CXFRAME);
    POINT centre{};
    for (int i = 0; i <= index; ++i) {
        char text[64] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        std::string shown;
        for (const char* c = text; *c != '\0'; ++c) {
            if (*c != '&') {
                shown += *c;
            }
        }
        SIZE size{};
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        const int width = size.cx + 14;
        centre = POINT{x + width / 2, outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                                          GetSystemMetrics(SM_CYMENU) / 2};
        x += width;
    }
    ReleaseDC(nullptr, dc);
    ClickAt(centre);
}

void ClickPopupItem(int index)
{
    RECT popup{};
    GetWindowRect(FindWindowA("#32768", nullptr), &popup);
    ClickAt(POINT{(popup.left + popup.right) / 2,
                  popup.top + kPopupEdge + index * kPopupItemHeight + kPopupItemHeight / 2});
}

class Tour {
public:
    explicit Tour(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
    }

    // The main window alone, or the whole screen where a pop-up or a box shows over it.
    void SaveWindow(const char* name) const
    {
        Save(name, [](const char* path) { return thinwin::SaveWindowPng(Main(), path); });
    }
    void SaveScreen(const char* name) const { Save(name, thinwin::SaveScreenPng); }

private:
    void Save(const char* name, const std::function<bool(const char*)>& save) const
    {
        const std::string picture = (m_folder / name).string();
        if (!save(picture.c_str())) {
            std::fprintf(stderr, "StaticDemoTour: cannot write %s\n", picture.c_str());
            ExitProcess(kCannotSaveExitCode);
        }
        std::printf("%s\n", picture.c_str());
    }

    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/tour";
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "StaticDemoTour: the headless backend is not available\n");
        return 1;
    }
    thinwin::ConfigureHeadlessScreen(kScreenWidth, kScreenHeight);
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // Each step runs when the program has done all the last one asked and painted it, and waits for input again.
    const Tour tour(folder);
    const std::vector<std::function<void()>> steps = {
        [&] {
            tour.SaveWindow("main-window.png");
            ClickButton(0);
        },
        [&] {
            tour.SaveWindow("ss-left.png");
            ClickButton(1);
        },
        [&] {
            tour.SaveWindow("ss-right.png");
            ClickButton(2);
        },
        [&] {
            tour.SaveWindow("ss-center.png");
            ClickButton(3);
        },
        [&] {
            tour.SaveWindow("edge-on.png");
            ClickButton(4);
        },
        [&] {
            tour.SaveWindow("text-plus.png");
            ClickButton(5);
        },
        [&] {
            tour.SaveWindow("border-on.png");
            ClickButton(6);
        },
        [&] {
            tour.SaveWindow("change-color.png");
            ClickBarItem(0);
        },
        [&] {
            tour.SaveScreen("file-menu.png");
            // The first Escape closes the pop-up back to the bar, the second leaves the menu.
            Tap(VK_ESCAPE);
            Tap(VK_ESCAPE);
        },
        [&] { ClickBarItem(2); },
        [&] { ClickPopupItem(0); },
        [&] {
            tour.SaveScreen("about-box.png");
            Tap(VK_RETURN);
        },
        [&] { ClickBarItem(0); },
        [&] {
            ClickPopupItem(0);
            std::fflush(stdout);
        },
    };
    std::size_t next = 0;
    thinwin::SetHeadlessIdleDriver([&steps, &next]() {
        if (next >= steps.size()) {
            return false;
        }
        steps[next++]();
        return true;
    });
    thinwin::ProgramEntry();
}
