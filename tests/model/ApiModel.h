// ApiModel: runs operations against the stand-in and checks it against a simple model of what each should leave.
#pragma once

#include "ApiOperation.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace thinwin::model {

// The model keeps only what is simple to predict from the documented behaviour: which windows, objects, device
// contexts and menus are alive, each window's parent, text, style, place, visibility and properties, the order of
// posted messages and the count of GDI objects. After every operation Apply compares the stand-in with it.
// One model runs at a time: its windows report to it through their window procedure.
class ApiModel {
public:
    ApiModel();
    ~ApiModel();
    ApiModel(const ApiModel&) = delete;
    ApiModel& operator=(const ApiModel&) = delete;

    // Runs the operation and checks; answers what diverged, empty when nothing did.
    std::vector<std::string> Apply(const ApiOperation& operation);
    // The call the last operation made, with the handles it chose.
    const std::string& LastCall() const { return m_call; }
    // Destroys and deletes everything the operations left, runs the queue empty, and checks the GDI objects are
    // back where they started.
    std::vector<std::string> Finish();

private:
    struct WindowState {
        HWND hwnd = nullptr;
        HWND parent = nullptr;
        int classKind = 0;
        DWORD style = 0;
        std::string text;
        RECT place{}; // in the parent's client coordinates, or the screen's
        // A top-level window's place before it was minimised or maximised, and whether opening it from the
        // minimised state maximises it again.
        RECT normal{};
        bool restoreToMaximized = false;
        std::map<std::string, HANDLE> properties;
        HMENU menu = nullptr;
        bool menuKnown = true;
    };
    struct DcState {
        HDC dc = nullptr;
        HWND window = nullptr;
        HGDIOBJ brush = nullptr; // selected by an operation; null while the default is in
        HGDIOBJ font = nullptr;
    };
    struct MenuState {
        HMENU menu = nullptr;
        int items = 0;
        HWND window = nullptr;
        std::vector<HMENU> popups; // destroyed with it
    };
    struct Posted {
        HWND hwnd;
        WPARAM serial;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPosted(HWND hwnd, WPARAM serial);

    void CreateWindowOp(const ApiOperation& op);
    void DestroyWindowOp(const ApiOperation& op);
    void SetTextOp(const ApiOperation& op);
    void GetTextOp(const ApiOperation& op);
    void SetStyleOp(const ApiOperation& op);
    void PlaceOp(const ApiOperation& op, bool moveWindow);
    void ShowWindowOp(const ApiOperation& op);
    void ChangeState(WindowState& w, int command);
    void InvalidateOp(const ApiOperation& op);
    void UpdateOp(const ApiOperation& op);
    void GetDcOp(const ApiOperation& op);
    void DrawOp(const ApiOperation& op);
    void ReleaseDcOp(const ApiOperation& op);
    void PostMessageOp(const ApiOperation& op);
    void PumpOp();
    void ClickOp(const ApiOperation& op);
    void KeyOp(const ApiOperation& op);
    void SetPropOp(const ApiOperation& op);
    void RemovePropOp(const ApiOperation& op);
    void CreateBrushOp(const ApiOperation& op);
    void CreateFontOp(const ApiOperation& op);
    void SelectObjectOp(const ApiOperation& op);
    void DeleteObjectOp(const ApiOperation& op);
    void CreateMenuOp();
    void AppendMenuOp(const ApiOperation& op);
    void SetMenuOp(const ApiOperation& op);
    void DestroyMenuOp(const ApiOperation& op);

    // A live or a dead window by the choice; null when there is none.
    HWND PickWindow(std::uint32_t choice) const;
    WindowState* Find(HWND hwnd);
    // The window and its descendants, as destruction takes them; the menus they had die with them.
    void ForgetTree(HWND hwnd);
    void KillMenu(HMENU menu);
    MenuState* FindMenu(HMENU menu);
    bool Visible(const WindowState& window);
    RECT Constrain(const WindowState& window, long long x, long long y, long long cx, long long cy,
                   bool creating) const;
    bool SelectedSomewhere(HGDIOBJ object) const;
    void Diverge(const std::string& what);
    void CheckWindow(WindowState& window);
    void CheckAll();

    std::vector<WindowState> m_windows;
    std::vector<HWND> m_deadWindows;
    std::vector<DcState> m_dcs;
    std::vector<HDC> m_deadDcs;
    std::vector<HGDIOBJ> m_objects;
    std::vector<HGDIOBJ> m_deadObjects;
    std::vector<MenuState> m_menus;
    std::vector<HMENU> m_deadMenus;
    std::deque<Posted> m_posted;
    std::map<HWND, WNDPROC> m_subclassed;
    WPARAM m_nextSerial = 1;
    DWORD m_gdiAtStart = 0;
    int m_destroying = 0;
    int m_idleCalls = 0;
    std::string m_className;
    std::string m_call;
    std::vector<std::string> m_divergences;

    static ApiModel* s_current;
};

} // namespace thinwin::model
