// DialogTest: the fixture the dialog suites share: a dialog procedure and a control class that write into one
// record, an owner window, and dialogs from templates that are closed at the end.
#pragma once

#include "HeadlessWindowTest.h"
#include "TemplateBuilder.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace thinwin::test {

struct SeenMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool byDialogProc;        // the dialog procedure saw it; otherwise a window of the fixture's control class
    const void* createParams; // a control's WM_CREATE: the lpCreateParams it was made with
};

class DialogTest : public HeadlessWindowTest {
protected:
    using Answer = std::function<std::optional<INT_PTR>(HWND, UINT, WPARAM, LPARAM)>;

    void SetUp() override;
    void TearDown() override;

    // The procedure every dialog of the fixture gets: it records what it sees, then answers through the handler
    // (FALSE when there is none, or the handler has no answer).
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void SetAnswer(Answer answer) { m_answer = std::move(answer); }

    // A control class of the fixture's own, whose windows record their messages with the dialog procedure's.
    const std::wstring& ControlClass() const { return m_controlClass; }

    // A dialog made from the template by CreateDialogIndirectParamW with the fixture's procedure, tracked.
    HWND Create(TemplateBuilder& builder, HWND parent = nullptr, LPARAM param = 0);
    // A visible top-level window to own dialogs, tracked; its procedure answers through the owner handler.
    HWND OpenOwner();
    void SetOwnerAnswer(std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> answer)
    {
        m_ownerAnswer = std::move(answer);
    }

    // The messages seen, in order; only those of the given numbers when a list is given.
    std::vector<SeenMessage> Seen(std::initializer_list<UINT> only = {}) const;
    void ClearSeen() { m_seen.clear(); }

private:
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<SeenMessage> m_seen;
    Answer m_answer;
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> m_ownerAnswer;
    std::wstring m_controlClass;
    std::string m_ownerClass;
};

// The window's class name and text, for comparisons.
std::string ClassOf(HWND hwnd);
std::string TextOf(HWND hwnd);
// The window's rectangle in its parent's client area.
RECT RectInParent(HWND hwnd);

} // namespace thinwin::test
