// ControlTest: the fixture of the subclassing and group tests, with a handler object that records what it hears.
#include "ControlTest.h"

#include "util/StartupValues.h"

#include <optional>
#include <utility>

namespace thinwin::test {

namespace {

// Records what windows and handler objects hear in one ordered list, and checks that a test leaves
// the dispatcher's tables at their starting sizes. SetUp empties the list, notes the table sizes
// and gives m_log a handler for the messages of interest. Windows from OpenParent and OpenChild
// use MessageLog::WindowProc as their procedure, and TRecorder objects add their own names to the
// same list. TearDown closes the windows before it compares, because objects still attached would
// otherwise be counted as left over.
int g_serial = 0;

// The pointer to member lets one null check serve each table; with no dispatcher yet, a table
// counts as empty.
std::int32_t CountOr0(const TIntegerList TMessageDispatcher::*list)
{
    return Dispatcher != nullptr ? (Dispatcher->*list).Count() : 0;
}

} // namespace

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

TRecorder::TRecorder(HWND window, std::string name)
    : TSubClass(window)
    , m_name(std::move(name))
{
}

TRecorder::~TRecorder()
{
    // Written before AtDestroy runs, so "~name" precedes whatever that callback records.
    Events().push_back("~" + m_name);
    if (AtDestroy) {
        const std::function<void()> atDestroy = AtDestroy;
        atDestroy();
    }
}

// Needs an existing Dispatcher. Returning the object lets a test create and register it in one
// expression.
TRecorder& TRecorder::Register(UINT msgId)
{
    Dispatcher->RegisterHandler(msgId, this);
    return *this;
}

void TRecorder::HandleMessage(TMessageRec& message)
{
    EXPECT_EQ(message.Result, 0) << m_name << " must be offered a record whose Result is 0";
    Events().push_back(m_name);
    // Has to be set before the action runs, since Answer is gone once the action has freed this
    // object.
    message.Result = Answer;
    if (Action) {
        // The action may free this object, its members with it: it runs from a copy and nothing follows it.
        const std::function<void()> action = Action;
        action();
    }
}

void ControlTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    Events().clear();
    m_subClassesAtStart = CountOr0(&TMessageDispatcher::SubClasses);
    m_handlesAtStart = CountOr0(&TMessageDispatcher::Handles);
    m_registrationsAtStart = CountOr0(&TMessageDispatcher::MsgIds);
    // The probe is answered with 42, while the two destruction messages are recorded and left
    // without an answer of their own.
    m_log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        switch (message) {
        case kProbe: Events().push_back("prev"); return kPreviousAnswer;
        case WM_DESTROY: Events().push_back("prev destroy"); return std::nullopt;
        case WM_NCDESTROY: Events().push_back("prev ncdestroy"); return std::nullopt;
        default: return std::nullopt;
        }
    });
}

void ControlTest::TearDown()
{
    CloseWindows();
    EXPECT_EQ(CountOr0(&TMessageDispatcher::SubClasses), m_subClassesAtStart) << "attached objects outlived the test";
    EXPECT_EQ(CountOr0(&TMessageDispatcher::Handles), m_handlesAtStart) << "windows stayed subclassed";
    // OldProcs has no starting count of its own: it holds one entry per subclassed window, so the
    // count of Handles serves for both. MsgIds and Handlers are paired the same way.
    EXPECT_EQ(CountOr0(&TMessageDispatcher::OldProcs), m_handlesAtStart) << "Handles and OldProcs out of step";
    EXPECT_EQ(CountOr0(&TMessageDispatcher::MsgIds), m_registrationsAtStart) << "registrations outlived the test";
    EXPECT_EQ(CountOr0(&TMessageDispatcher::Handlers), m_registrationsAtStart) << "MsgIds and Handlers out of step";
    HeadlessWindowTest::TearDown();
}

std::string ControlTest::NewClass()
{
    // The serial gives each window a class name of its own, "ControlTest1" first. The name is
    // tracked before a class is registered under it.
    std::string name = "ControlTest" + std::to_string(++g_serial);
    TrackClass(name, ClassAtEnd::UnregisterIfThere);
    return name;
}

HWND ControlTest::OpenParent(int width, int height)
{
    const std::string name = NewClass();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = MessageLog::WindowProc;
    windowClass.hInstance = Startup().Instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    // The result is not looked at here; a failed registration shows below as a null window.
    RegisterClassA(&windowClass);
    HWND window = OpenTopLevel(name.c_str(), name.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, width, height);
    EXPECT_NE(window, nullptr);
    return window;
}

HWND ControlTest::OpenChild(HWND parent)
{
    const std::string name = NewClass();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = MessageLog::WindowProc;
    windowClass.hInstance = Startup().Instance;
    windowClass.lpszClassName = name.c_str();
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, name.c_str(), "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, nullptr,
                                  Startup().Instance, nullptr);
    EXPECT_NE(window, nullptr);
    Track(window);
    return window;
}

TSDIMainWindow* ControlTest::OpenMainWindow()
{
    auto* object = new TSDIMainWindow(nullptr, NewClass());
    // A caller gets null after the recorded failure and has to check for it, as ClickTest::SetUp
    // does.
    if (!object->Execute()) {
        ADD_FAILURE() << "the main window could not be created";
        return nullptr;
    }
    Track(object->Handle);
    return object;
}

// The result's right and bottom hold width and height, not edges. A child at (150, 130) to (350,
// 164) on the screen, in a parent whose client area starts at (80, 80), gives {70, 50, 200, 34}.
// Just the top left corner is converted, as the size does not depend on the origin.
RECT PlaceInParent(HWND child)
{
    RECT outer{};
    GetWindowRect(child, &outer);
    POINT topLeft{outer.left, outer.top};
    ScreenToClient(GetParent(child), &topLeft);
    return RECT{topLeft.x, topLeft.y, outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace thinwin::test
