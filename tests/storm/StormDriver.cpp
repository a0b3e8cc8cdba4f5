// StormDriver: the inputs of each wait, the invariants between them, and File, Exit once the inputs are fed.
#include "StormDriver.h"

#include "app/Program.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

#include <cstdio>
#include <cstdlib>

namespace thinwin::storm {
namespace {

constexpr char kPopupMenuClass[] = "#32768";

// An open About box takes one Escape, a pop-up menu and the bar under it two, and a released Alt may have
// selected the bar once more.
constexpr int kEscapes = 3;

} // namespace

StormDriver::StormDriver(StormRecord& record, std::uint64_t seed, std::uint64_t start, std::uint64_t inputs)
    : m_record(record)
    , m_seed(seed)
    , m_start(start)
    , m_inputs(inputs)
{
}

bool StormDriver::Step()
{
    m_record.waits.fetch_add(1);
    if (!m_invariants) {
        // The first wait comes once the window is created, shown and painted.
        const HWND main = MainWindow != nullptr ? MainWindow->Handle : nullptr;
        if (main == nullptr || !IsWindow(main)) {
            Break("the program waits for input without its main window");
        }
        m_main = main;
        StormRecord::Trace("start " + std::to_string(m_start + 1) + " from input " + std::to_string(m_record.fed + 1));
        m_invariants = std::make_unique<DemoInvariants>(main);
        m_input = std::make_unique<StormInput>(m_seed, m_start, main);
    }
    const std::string broken = m_invariants->Broken();
    if (!broken.empty()) {
        Break(broken);
    }
    if (m_input->Dragging()) {
        m_record.Note(m_record.fed, m_input->ContinueDrag());
        return true;
    }
    if (m_record.fed >= m_inputs) {
        WindDown();
        return true;
    }
    // A user may be quicker than the program, so now and then several inputs wait in the queue together, for a
    // menu or the About box to open with the next ones already there. Each is sent before it is noted, but the
    // program takes them only once this returns, so a crash still finds them named.
    for (int burst = m_input->BurstLength(); burst > 0 && m_record.fed < m_inputs && !m_input->Dragging(); --burst) {
        m_record.Note(m_record.fed + 1, m_input->Next());
        ++m_record.fed;
        ++m_record.fedThisStart;
    }
    return true;
}

void StormDriver::WindDown()
{
    m_record.windingDown = true;
    const int step = m_windDownStep++;
    if (step == 0) {
        m_record.Note(m_record.fed, "end: " + m_input->ReleaseKeys());
        if (IsIconic(m_main)) {
            m_record.Note(m_record.fed, "end: " + m_input->RestoreFromTaskbar());
        }
        return;
    }
    if (step <= kEscapes) {
        m_record.Note(m_record.fed, "end: tap Escape");
        input::Tap(VK_ESCAPE);
        return;
    }
    if (step == kEscapes + 1) {
        m_record.Note(m_record.fed, "end: click File");
        input::ClickAt(input::MenuBarItemCentre(m_main, 0));
        return;
    }
    if (step == kEscapes + 2) {
        const HWND popup = FindWindowA(kPopupMenuClass, nullptr);
        if (popup == nullptr || !IsWindowVisible(popup)) {
            Break("at the end of the storm, a click on File opened no pop-up");
        }
        m_record.Note(m_record.fed, "end: click Exit");
        input::ClickAt(input::PopupItemCentre(0));
        return;
    }
    Break("at the end of the storm, File, Exit did not end the program");
}

void StormDriver::Break(const std::string& what)
{
    m_record.Break(what);
    std::fprintf(stderr, "storm: %s\n", what.c_str());
    std::fflush(stderr);
    // The program is left as it is: its state is what broke, and nothing of it should run any more.
    std::_Exit(kBrokenExitCode);
}

void RunProgramUnderStorm(StormRecord& record, std::uint64_t seed, std::uint64_t start, std::uint64_t inputs)
{
    // The driver lives as long as the process: the program ends it with ExitProcess.
    static StormDriver driver(record, seed, start, inputs);
    SetHeadlessIdleDriver([] { return driver.Step(); });
    ProgramEntry();
}

} // namespace thinwin::storm
