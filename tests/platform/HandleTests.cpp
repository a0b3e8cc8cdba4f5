// HandleTests: stale and forged handles of every kind fail cleanly instead of reaching another object.
#include "PlatformTest.h"

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace thinwin::test {
namespace {

using HandleTest = PlatformTest;

// A window call that must fail on a bad handle with 0 and ERROR_INVALID_WINDOW_HANDLE.
struct WindowCall {
    const char* name;
    std::function<LONG_PTR(HWND)> call;
    bool nullIsSpecial; // NULL means something for this call (the thread queue, the screen)
    friend void PrintTo(const WindowCall& row, std::ostream* out) { *out << row.name; }
};

const WindowCall kWindowCalls[] = {
    {"GetWindowLongPtrA", [](HWND h) { return GetWindowLongPtrA(h, GWLP_USERDATA); }, false},
    {"SetWindowLongPtrA", [](HWND h) { return SetWindowLongPtrA(h, GWLP_USERDATA, 5); }, false},
    {"SetWindowTextA", [](HWND h) { return static_cast<LONG_PTR>(SetWindowTextA(h, "text")); }, false},
    {"GetWindowTextA",
     [](HWND h) {
         char text[16] = "unchanged";
         return static_cast<LONG_PTR>(GetWindowTextA(h, text, sizeof text));
     },
     false},
    {"DestroyWindow", [](HWND h) { return static_cast<LONG_PTR>(DestroyWindow(h)); }, false},
    {"GetWindowRect",
     [](HWND h) {
         RECT r;
         return static_cast<LONG_PTR>(GetWindowRect(h, &r));
     },
     false},
    {"GetClientRect",
     [](HWND h) {
         RECT r;
         return static_cast<LONG_PTR>(GetClientRect(h, &r));
     },
     false},
    {"SendMessageA", [](HWND h) { return SendMessageA(h, WM_USER, 1, 2); }, false},
    {"PostMessageA", [](HWND h) { return static_cast<LONG_PTR>(PostMessageA(h, WM_USER, 1, 2)); }, true},
    {"SetPropA", [](HWND h) { return static_cast<LONG_PTR>(SetPropA(h, "prop", reinterpret_cast<HANDLE>(1))); }, false},
    {"GetDC", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetDC(h)); }, true},
    {"SetFocus", [](HWND h) { return reinterpret_cast<LONG_PTR>(SetFocus(h)); }, true},
};

// Where a bad window handle comes from. Each maker may create live objects that the fixture cleans up.
enum class BadWindow { Destroyed, Forged, AllOnes, Null, BrushValue, DcValue };

struct BadWindowCase {
    const char* name;
    BadWindow kind;
    friend void PrintTo(const BadWindowCase& row, std::ostream* out) { *out << row.name; }
};

const BadWindowCase kBadWindows[] = {
    {"Destroyed", BadWindow::Destroyed}, {"Forged", BadWindow::Forged},         {"AllOnes", BadWindow::AllOnes},
    {"Null", BadWindow::Null},           {"BrushValue", BadWindow::BrushValue}, {"DcValue", BadWindow::DcValue},
};

using CallAndHandle = std::pair<std::size_t, std::size_t>; // indexes into kWindowCalls and kBadWindows

// Every call with every bad handle, except NULL where the call gives NULL a meaning of its own.
std::vector<CallAndHandle> AllBadCalls()
{
    std::vector<CallAndHandle> rows;
    for (std::size_t call = 0; call < std::size(kWindowCalls); ++call) {
        for (std::size_t bad = 0; bad < std::size(kBadWindows); ++bad) {
            if (!(kBadWindows[bad].kind == BadWindow::Null && kWindowCalls[call].nullIsSpecial)) {
                rows.emplace_back(call, bad);
            }
        }
    }
    return rows;
}

// Makes the bad window handles of kBadWindows, and cleans up what it made for them.
class BadWindowSource : public PlatformTest {
protected:
    void TearDown() override
    {
        if (m_brush) {
            DeleteObject(m_brush);
        }
        if (m_dc) {
            ReleaseDC(m_dcWindow, m_dc);
        }
        PlatformTest::TearDown();
    }

    HWND Make(BadWindow kind)
    {
        switch (kind) {
        case BadWindow::Destroyed: {
            HWND w = CreateTopLevel();
            DestroyWindow(w);
            return w;
        }
        case BadWindow::Forged: return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x12345));
        case BadWindow::AllOnes: return reinterpret_cast<HWND>(~std::uintptr_t{0});
        case BadWindow::Null: return nullptr;
        case BadWindow::BrushValue: m_brush = CreateSolidBrush(RGB(1, 2, 3)); return reinterpret_cast<HWND>(m_brush);
        case BadWindow::DcValue:
            m_dcWindow = CreateTopLevel();
            m_dc = GetDC(m_dcWindow);
            return reinterpret_cast<HWND>(m_dc);
        }
        return nullptr;
    }

    HBRUSH m_brush = nullptr;
    HWND m_dcWindow = nullptr;
    HDC m_dc = nullptr;
};

class BadWindowHandleTest : public BadWindowSource, public ::testing::WithParamInterface<CallAndHandle> {};

TEST_P(BadWindowHandleTest, CallFailsWithInvalidWindowHandle)
{
    const WindowCall& call = kWindowCalls[GetParam().first];
    const BadWindowCase& bad = kBadWindows[GetParam().second];
    HWND h = Make(bad.kind);
    EXPECT_FALSE(IsWindow(h));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(call.call(h), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // Nothing may have been queued for the bad handle either.
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

INSTANTIATE_TEST_SUITE_P(Calls, BadWindowHandleTest, ::testing::ValuesIn(AllBadCalls()),
                         [](const ::testing::TestParamInfo<CallAndHandle>& row) {
                             return std::string(kWindowCalls[row.param.first].name) + "_" +
                                    kBadWindows[row.param.second].name;
                         });

class BadInsertAfterTest : public BadWindowSource, public ::testing::WithParamInterface<BadWindowCase> {};

// SetWindowPos checks the window it is to go behind like any other handle: a bad one fails the whole call before
// anything moves or a message is sent, unless SWP_NOZORDER says the order is not to change.
TEST_P(BadInsertAfterTest, SetWindowPosFailsWithInvalidWindowHandleUnlessTheOrderStays)
{
    HWND w = CreateTopLevel();
    HWND insertAfter = Make(GetParam().kind);
    DispatchPending();
    log.Clear();
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SetWindowPos(w, insertAfter, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(log.Count(WM_WINDOWPOSCHANGING), 0u) << log.Describe();
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 100);

    EXPECT_TRUE(SetWindowPos(w, insertAfter, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER));
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
}

// NULL and all ones are HWND_TOP and HWND_TOPMOST here, places in the order rather than windows.
INSTANTIATE_TEST_SUITE_P(Handles, BadInsertAfterTest,
                         ::testing::Values(BadWindowCase{"Destroyed", BadWindow::Destroyed},
                                           BadWindowCase{"Forged", BadWindow::Forged},
                                           BadWindowCase{"BrushValue", BadWindow::BrushValue},
                                           BadWindowCase{"DcValue", BadWindow::DcValue}),
                         RowName());

struct SpecialInsertAfterCase {
    const char* name;
    HWND value;
    friend void PrintTo(const SpecialInsertAfterCase& row, std::ostream* out) { *out << row.name; }
};

class SpecialInsertAfterTest : public PlatformTest, public ::testing::WithParamInterface<SpecialInsertAfterCase> {};

TEST_P(SpecialInsertAfterTest, SetWindowPosTakesThePlaceInTheOrder)
{
    HWND w = CreateTopLevel();
    CreateTopLevel();
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(SetWindowPos(w, GetParam().value, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 30);
}

INSTANTIATE_TEST_SUITE_P(Places, SpecialInsertAfterTest,
                         ::testing::Values(SpecialInsertAfterCase{"Top", HWND_TOP},
                                           SpecialInsertAfterCase{"Bottom", HWND_BOTTOM},
                                           SpecialInsertAfterCase{"Topmost", HWND_TOPMOST},
                                           SpecialInsertAfterCase{"NoTopmost", HWND_NOTOPMOST}),
                         RowName());

// DestroyCursor and DestroyIcon name what was wrong with the handle; the shared standard images may be "destroyed"
// and stay.
struct ImageCall {
    const char* name;
    std::function<BOOL(HANDLE)> call;
    DWORD error;
    friend void PrintTo(const ImageCall& row, std::ostream* out) { *out << row.name; }
};

const ImageCall kImageCalls[] = {
    {"DestroyCursor", [](HANDLE h) { return DestroyCursor(static_cast<HCURSOR>(h)); }, ERROR_INVALID_CURSOR_HANDLE},
    {"DestroyIcon", [](HANDLE h) { return DestroyIcon(static_cast<HICON>(h)); }, ERROR_INVALID_ICON_HANDLE},
};

class BadImageHandleTest : public BadWindowSource, public ::testing::WithParamInterface<CallAndHandle> {};

TEST_P(BadImageHandleTest, CallFailsWithItsOwnErrorCode)
{
    const ImageCall& call = kImageCalls[GetParam().first];
    HANDLE bad = Make(kBadWindows[GetParam().second].kind);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(call.call(bad));
    EXPECT_EQ(GetLastError(), call.error);
}

std::vector<CallAndHandle> AllBadImageCalls()
{
    std::vector<CallAndHandle> rows;
    for (std::size_t call = 0; call < std::size(kImageCalls); ++call) {
        for (std::size_t bad = 0; bad < std::size(kBadWindows); ++bad) {
            rows.emplace_back(call, bad);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Calls, BadImageHandleTest, ::testing::ValuesIn(AllBadImageCalls()),
                         [](const ::testing::TestParamInfo<CallAndHandle>& row) {
                             return std::string(kImageCalls[row.param.first].name) + "_" +
                                    kBadWindows[row.param.second].name;
                         });

TEST_F(HandleTest, SharedImagesSurviveDestroyCursorAndDestroyIcon)
{
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HICON application = LoadIconA(nullptr, IDI_APPLICATION);
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_TRUE(DestroyIcon(application));
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), application);
    EXPECT_TRUE(DestroyCursor(arrow)) << "a shared cursor stays for every later caller";
}

// GetMessageA answers -1 for a bad window at once. A quit message waits in the queue so that a stand-in
// that ignored the handle would return instead of waiting for ever.
TEST_F(HandleTest, GetMessageWithBadWindowReturnsMinusOne)
{
    HWND destroyed = CreateTopLevel();
    DestroyWindow(destroyed);
    DispatchPending();
    for (HWND h : {destroyed, reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x12345))}) {
        PostQuitMessage(0);
        MSG msg{};
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetMessageA(&msg, h, 0, 0), -1);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_TRUE(TakeQuit()) << "the failed call must leave the queue alone";
    }
}

TEST_F(HandleTest, DestroyedWindowHandlesAreNotReusedSoon)
{
    std::vector<HWND> dead;
    for (int i = 0; i < 50; ++i) {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
        ASSERT_NE(w, nullptr);
        for (HWND old : dead) {
            ASSERT_NE(w, old) << "a stale handle would reach the new window";
        }
        DestroyWindow(w);
        dead.push_back(w);
    }
    for (HWND old : dead) {
        EXPECT_FALSE(IsWindow(old));
    }
}

// A handle kind as a program holds it: made, ended, and asked whether it still names something.
struct HandleKindCase {
    const char* name;
    std::function<HANDLE(HWND parent)> make;
    std::function<void(HANDLE)> end;
    std::function<bool(HANDLE)> alive;
    friend void PrintTo(const HandleKindCase& row, std::ostream* out) { *out << row.name; }
};

const HandleKindCase kHandleKinds[] = {
    {"Window",
     [](HWND parent) {
         return static_cast<HANDLE>(CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                                    GetModuleHandleA(nullptr), nullptr));
     },
     [](HANDLE h) { DestroyWindow(static_cast<HWND>(h)); },
     [](HANDLE h) { return IsWindow(static_cast<HWND>(h)) != 0; }},
    {"Brush", [](HWND) { return static_cast<HANDLE>(CreateSolidBrush(RGB(1, 2, 3))); },
     [](HANDLE h) { DeleteObject(h); }, [](HANDLE h) { return GetObjectType(h) != 0; }},
    {"Menu", [](HWND) { return static_cast<HANDLE>(CreateMenu()); },
     [](HANDLE h) { DestroyMenu(static_cast<HMENU>(h)); }, [](HANDLE h) { return IsMenu(static_cast<HMENU>(h)) != 0; }},
    {"DeviceContext", [](HWND parent) { return static_cast<HANDLE>(GetDC(parent)); },
     [](HANDLE h) { ReleaseDC(nullptr, static_cast<HDC>(h)); },
     [](HANDLE h) { return GetObjectType(h) == static_cast<DWORD>(OBJ_DC); }},
};

class HandleReuseTest : public PlatformTest, public ::testing::WithParamInterface<HandleKindCase> {};

// A program may keep a handle long after its object is gone. However many objects come and go after it, no new
// one takes that value: a million creations, one alive at a time (the case that reuses a slot soonest), never
// give out a value given before.
TEST_P(HandleReuseTest, AMillionCreationsNeverBringAnOldHandleBack)
{
    const HandleKindCase& kind = GetParam();
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    log.SetRecording(false);
    const HANDLE first = kind.make(parent);
    ASSERT_NE(first, nullptr);
    kind.end(first);
    std::unordered_set<std::uintptr_t> given{reinterpret_cast<std::uintptr_t>(first)};
    given.reserve(1000001);
    for (int i = 0; i < 1000000; ++i) {
        const HANDLE h = kind.make(parent);
        ASSERT_NE(h, nullptr) << "creation " << i;
        ASSERT_TRUE(given.insert(reinterpret_cast<std::uintptr_t>(h)).second)
            << "creation " << i << " gave out an old value again";
        kind.end(h);
    }
    EXPECT_FALSE(kind.alive(first));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandleReuseTest, ::testing::ValuesIn(kHandleKinds), RowName());

// Programs keep handles in DWORDs and LONGs: every handle comes back whole from a 32-bit word, signed or not,
// and still names its object.
TEST_F(HandleTest, HandlesSurviveARoundTripThroughThirtyTwoBits)
{
    HWND w = CreateTopLevel();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HMENU menu = CreateMenu();
    HDC dc = GetDC(w);
    for (HANDLE h : {static_cast<HANDLE>(w), static_cast<HANDLE>(brush), static_cast<HANDLE>(menu),
                     static_cast<HANDLE>(dc), static_cast<HANDLE>(LoadCursorA(nullptr, IDC_ARROW))}) {
        const LONG asLong = HandleToLong(h);
        const DWORD asDword = HandleToULong(h);
        EXPECT_EQ(LongToHandle(asLong), h);
        EXPECT_EQ(ULongToHandle(asDword), h);
    }
    EXPECT_TRUE(IsWindow(static_cast<HWND>(LongToHandle(HandleToLong(w)))));
    EXPECT_TRUE(IsMenu(static_cast<HMENU>(ULongToHandle(HandleToULong(menu)))));
    EXPECT_EQ(GetObjectType(LongToHandle(HandleToLong(brush))), static_cast<DWORD>(OBJ_BRUSH));
    ReleaseDC(w, dc);
    DestroyMenu(menu);
    DeleteObject(brush);
}

// A process may hold 10,000 windows at once, the platform's default quota; the next creation fails with
// ERROR_NOT_ENOUGH_QUOTA and leaves the others alone, and a window destroyed makes room again.
TEST_F(HandleTest, WindowsBeyondTheQuotaAreRefused)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    log.SetRecording(false);
    std::vector<HWND> children;
    HWND refused = nullptr;
    for (int i = 0; i < 10001; ++i) {
        HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        if (!child) {
            refused = reinterpret_cast<HWND>(1);
            break;
        }
        children.push_back(child);
    }
    ASSERT_NE(refused, nullptr) << "more than 10,000 windows were made";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    // Every window alive counts, the test's parent and any other test's left over included.
    EXPECT_GE(children.size(), 9990u);
    EXPECT_TRUE(IsWindow(children.front()));
    EXPECT_TRUE(IsWindow(children.back()));
    ASSERT_TRUE(DestroyWindow(children.back()));
    children.pop_back();
    HWND again =
        CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(again, nullptr);
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(children.front()));
}

TEST_F(HandleTest, WindowsCannotBeCreatedUnderABadParent)
{
    HWND parent = CreateTopLevel();
    DestroyWindow(parent);
    SetLastError(ERROR_SUCCESS);
    HWND child = CreateWindowExA(0, DefaultClass(), "orphan", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), GetModuleHandleA(nullptr), nullptr);
    Track(child);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// A GDI object call on a bad handle fails without touching anything.
enum class BadObject { Deleted, Forged, WindowValue };

struct BadObjectCase {
    const char* name;
    BadObject kind;
    friend void PrintTo(const BadObjectCase& row, std::ostream* out) { *out << row.name; }
};

class BadObjectHandleTest : public PlatformTest, public ::testing::WithParamInterface<BadObjectCase> {};

TEST_P(BadObjectHandleTest, ObjectCallsFailAndDrawNothing)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    HBRUSH bad = nullptr;
    switch (GetParam().kind) {
    case BadObject::Deleted:
        bad = CreateSolidBrush(RGB(255, 0, 0));
        ASSERT_TRUE(DeleteObject(bad));
        break;
    case BadObject::Forged: bad = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(0x12345)); break;
    case BadObject::WindowValue: bad = reinterpret_cast<HBRUSH>(w); break;
    }
    EXPECT_FALSE(DeleteObject(bad));
    EXPECT_EQ(GetObjectType(bad), 0u);

    HDC dc = GetDC(w);
    const COLORREF before = GetPixel(dc, 5, 5);
    EXPECT_EQ(SelectObject(dc, bad), nullptr);
    RECT r{0, 0, 20, 20};
    EXPECT_EQ(FillRect(dc, &r, bad), 0);
    EXPECT_EQ(GetPixel(dc, 5, 5), before);
    ReleaseDC(w, dc);
    EXPECT_TRUE(IsWindow(w)) << "a window handle passed as a brush must not be deleted";
}

INSTANTIATE_TEST_SUITE_P(Sources, BadObjectHandleTest,
                         ::testing::Values(BadObjectCase{"Deleted", BadObject::Deleted},
                                           BadObjectCase{"Forged", BadObject::Forged},
                                           BadObjectCase{"WindowValue", BadObject::WindowValue}),
                         RowName());

TEST_F(HandleTest, DeletedBrushHandleNeverReachesALaterBrush)
{
    HBRUSH first = CreateSolidBrush(RGB(10, 20, 30));
    ASSERT_TRUE(DeleteObject(first));
    HBRUSH second = CreateSolidBrush(RGB(40, 50, 60));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(DeleteObject(first));
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(second));
}

enum class BadDc { Forged, Released, WindowValue, BrushValue };

struct BadDcCase {
    const char* name;
    BadDc kind;
    friend void PrintTo(const BadDcCase& row, std::ostream* out) { *out << row.name; }
};

class BadDcHandleTest : public PlatformTest, public ::testing::WithParamInterface<BadDcCase> {};

// The platform keeps released window DCs in a cache, so what a released one does there is not documented; the
// stand-in validates DCs like every other handle, and so must fail every call on it.
TEST_P(BadDcHandleTest, DrawingCallsFailAndDrawNothing)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HDC bad = nullptr;
    switch (GetParam().kind) {
    case BadDc::Forged: bad = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x12345)); break;
    case BadDc::Released:
        bad = GetDC(w);
        ASSERT_EQ(ReleaseDC(w, bad), 1);
        break;
    case BadDc::WindowValue: bad = reinterpret_cast<HDC>(w); break;
    case BadDc::BrushValue: bad = reinterpret_cast<HDC>(brush); break;
    }
    const COLORREF before = PixelAt(w, 5, 5);
    RECT r{0, 0, 20, 20};
    EXPECT_EQ(SetBkColor(bad, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(SetTextColor(bad, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(GetPixel(bad, 5, 5), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bad, TRANSPARENT), 0);
    EXPECT_EQ(SelectObject(bad, brush), nullptr);
    EXPECT_EQ(FillRect(bad, &r, brush), 0);
    EXPECT_FALSE(TextOutA(bad, 0, 0, "text", 4));
    EXPECT_EQ(DrawTextA(bad, "text", -1, &r, DT_LEFT), 0);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(DrawEdge(bad, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ReleaseDC(w, bad), 0);
    EXPECT_EQ(PixelAt(w, 5, 5), before);
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH)) << "the brush must be untouched";
    EXPECT_TRUE(IsWindow(w));
    EXPECT_TRUE(DeleteObject(brush));
}

INSTANTIATE_TEST_SUITE_P(Sources, BadDcHandleTest,
                         ::testing::Values(BadDcCase{"Forged", BadDc::Forged}, BadDcCase{"Released", BadDc::Released},
                                           BadDcCase{"WindowValue", BadDc::WindowValue},
                                           BadDcCase{"BrushValue", BadDc::BrushValue}),
                         RowName());

// docs/stand-in.md: every handle value fits in 31 bits, so it survives a trip through a 32-bit word.
TEST_F(HandleTest, HandlesFitInThirtyOneBits)
{
    HWND w = CreateTopLevel();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC dc = GetDC(w);
    const std::uintptr_t values[] = {
        reinterpret_cast<std::uintptr_t>(w),
        reinterpret_cast<std::uintptr_t>(brush),
        reinterpret_cast<std::uintptr_t>(dc),
        reinterpret_cast<std::uintptr_t>(GetStockObject(DEFAULT_GUI_FONT)),
        reinterpret_cast<std::uintptr_t>(LoadCursorA(nullptr, IDC_ARROW)),
        reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)),
    };
    for (std::uintptr_t value : values) {
        EXPECT_NE(value, 0u);
        EXPECT_LT(value, std::uintptr_t{1} << 31);
    }
    ReleaseDC(w, dc);
    DeleteObject(brush);
}

} // namespace
} // namespace thinwin::test
