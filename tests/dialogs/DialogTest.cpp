// DialogTest: one record for the dialog procedure and the fixture's controls, and the owner window.
#include "DialogTest.h"

#include "MessageLog.h"
#include "RecordingClass.h"

#include <algorithm>

namespace thinwin::test {
namespace {

DialogTest* g_current = nullptr;

} // namespace

void DialogTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    g_current = this;
    const std::string control = UniqueClassName("DialogTestControl");
    m_controlClass.assign(control.begin(), control.end());
    WNDCLASSA wc{};
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = TrackClass(control);
    ASSERT_NE(RegisterClassA(&wc), 0);
    m_ownerClass = UniqueClassName("DialogTestOwner");
    WNDCLASSA owner{};
    owner.lpfnWndProc = OwnerProc;
    owner.hInstance = GetModuleHandleA(nullptr);
    owner.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    owner.lpszClassName = TrackClass(m_ownerClass);
    ASSERT_NE(RegisterClassA(&owner), 0);
}

void DialogTest::TearDown()
{
    CloseWindows();
    m_answer = nullptr;
    m_ownerAnswer = nullptr;
    g_current = nullptr;
    HeadlessWindowTest::TearDown();
}

INT_PTR CALLBACK DialogTest::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!g_current) {
        return FALSE;
    }
    g_current->m_seen.push_back(SeenMessage{hwnd, message, wParam, lParam, true, nullptr});
    if (g_current->m_answer) {
        if (const auto answer = g_current->m_answer(hwnd, message, wParam, lParam)) {
            return *answer;
        }
    }
    return FALSE;
}

LRESULT CALLBACK DialogTest::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_current) {
        const void* params =
            message == WM_CREATE ? reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams : nullptr;
        g_current->m_seen.push_back(SeenMessage{hwnd, message, wParam, lParam, false, params});
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK DialogTest::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_current && g_current->m_ownerAnswer) {
        if (const auto answer = g_current->m_ownerAnswer(hwnd, message, wParam, lParam)) {
            return *answer;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND DialogTest::Create(TemplateBuilder& builder, HWND parent, LPARAM param)
{
    const HWND dialog = CreateDialogIndirectParamW(GetModuleHandleA(nullptr), builder.Get(), parent, DialogProc, param);
    Track(dialog);
    return dialog;
}

HWND DialogTest::OpenOwner()
{
    const HWND owner = OpenTopLevel(m_ownerClass.c_str(), "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 500, 400);
    DispatchPending();
    return owner;
}

std::vector<SeenMessage> DialogTest::Seen(std::initializer_list<UINT> only) const
{
    std::vector<SeenMessage> seen;
    for (const SeenMessage& m : m_seen) {
        if (only.size() == 0 || std::find(only.begin(), only.end(), m.message) != only.end()) {
            seen.push_back(m);
        }
    }
    return seen;
}

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string TextOf(HWND hwnd)
{
    char text[256] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

RECT RectInParent(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace thinwin::test
