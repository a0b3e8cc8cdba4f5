// DemoTest: the fixture of the demonstration's tests, a main window built by the program's own hooks.
#include "DemoTest.h"

#include "MessageLog.h"
#include "app/MainCommand.h"
#include "app/MainDestroy.h"
#include "app/Program.h"
#include "demo/DemoSetup.h"
#include "demo/DemoState.h"
#include "demo/RandomColor.h"

namespace thinwin::test {
namespace {

// Builds a real main window for each test by attaching the program's hooks and running Execute,
// then offers shortcuts to its controls, styles and pixels. Click and Pump let a test act and then
// settle pending messages; DrawColours swaps the random colour source for a fixed list that lives
// in the fixture.
constexpr char kClassName[] = "DemoTest";

} // namespace

void DemoTest::SetUp()
{
    StaticHandle = nullptr;
    BtnGroup = nullptr;
    TextColor = 0;
    BackColor = 0;
    BackBrush = nullptr;
    BorderOn = false;
    EdgeOn = false;
    HeadlessWindowTest::SetUp();

    // Execute registers the class, unless it fails before it gets that far.
    TrackClass(kClassName, ClassAtEnd::UnregisterIfThere);
    MainWindow = new TSDIMainWindow(nullptr, kClassName);
    // The hooks must be in place before Execute, because the window is created there and the
    // create hook runs during it.
    MainWindow->OnCreate = MainCreate;
    MainWindow->OnDestroy = MainDestroy;
    MainWindow->OnCommand = MainCommand;
    ASSERT_TRUE(MainWindow->Execute());
    m_main = MainWindow->Handle;
    Track(m_main);
    Pump();
}

void DemoTest::TearDown()
{
    CloseWindows();
    MainWindow = nullptr;
    // The replaced source captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    ReplaceColorDraw({});
    HeadlessWindowTest::TearDown();
}

HWND DemoTest::Button(int index) const
{
    return reinterpret_cast<HWND>(BtnGroup->Controls.Get(index));
}

RECT DemoTest::StaticPlace() const
{
    RECT place{};
    GetWindowRect(StaticHandle, &place);
    MapWindowPoints(nullptr, m_main, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

DWORD DemoTest::Style() const
{
    return static_cast<DWORD>(GetWindowLongA(StaticHandle, GWL_STYLE));
}

DWORD DemoTest::ExStyle() const
{
    return static_cast<DWORD>(GetWindowLongA(StaticHandle, GWL_EXSTYLE));
}

std::string DemoTest::StaticText() const
{
    // At most 511 characters and the terminator fit; longer text comes back cut.
    char text[512] = {};
    GetWindowTextA(StaticHandle, text, sizeof(text));
    return text;
}

COLORREF DemoTest::ClientPixel(int x, int y) const
{
    const HDC dc = GetDC(m_main);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(m_main, dc);
    return colour;
}

void DemoTest::Pump() const
{
    DispatchPending();
}

void DemoTest::Click(int index) const
{
    // SendMessageA returns after the click has been handled, so Pump is left with what was posted
    // or needs painting.
    SendMessageA(Button(index), BM_CLICK, 0, 0);
    Pump();
}

void DemoTest::DrawColours(std::initializer_list<std::uint8_t> draws)
{
    m_draws.assign(draws);
    m_nextDraw = 0;
    ReplaceColorDraw([this]() -> std::uint8_t {
        if (m_nextDraw >= m_draws.size()) {
            ADD_FAILURE() << "more colour draws than the test gave";
            return 0;
        }
        return m_draws[m_nextDraw++];
    });
}

} // namespace thinwin::test
