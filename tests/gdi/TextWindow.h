// TextWindow: a white popup and a context on it, for the font and text output tests, with its ink read by GetPixel.
#pragma once

#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Rectangles compared and printed whole, for the ink boxes.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace thinwin::test {

// Each test gets its own class, window and context, made in that order and released in reverse.
// GoogleTest runs TearDown even after a failed assertion in SetUp, so the handles start null and
// are tested before release.
class TextWindow : public ::testing::Test {
protected:
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 160;

    void SetUp() override
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kClass;
        ASSERT_NE(RegisterClassA(&wc), 0);
        // WS_POPUP without a border or caption makes the client area the full 320 by 160, so the
        // pixel loops and Clear share its coordinates.
        m_window = CreateWindowExA(0, kClass, "text", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_window, nullptr);
        DispatchPending();
        dc = GetDC(m_window);
        ASSERT_NE(dc, nullptr);
        // The class brush follows the system's window colour, which need not be white, while
        // InkBounds counts anything but exact white as ink.
        Clear();
        SetBkMode(dc, TRANSPARENT);
    }

    void TearDown() override
    {
        if (dc) {
            ReleaseDC(m_window, dc);
        }
        if (m_window) {
            DestroyWindow(m_window);
        }
        // A class can be unregistered only once its windows are gone, and the next SetUp in this
        // process registers the same name again.
        UnregisterClassA(kClass, GetModuleHandleA(nullptr));
    }

    void Clear() const
    {
        const RECT all{0, 0, kWidth, kHeight};
        HBRUSH white = CreateSolidBrush(kWhite);
        FillRect(dc, &all, white);
        DeleteObject(white);
    }

    // The smallest rectangle holding every pixel that is not white within an area; empty when there is none.
    RECT InkBounds(const RECT& area = RECT{0, 0, kWidth, kHeight}) const
    {
        // Starts inside out, so the first ink pixel sets all four edges: one at (5, 7) gives
        // {5,7,6,8}, right and bottom being exclusive.
        RECT r{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                // Outside the clipping region GetPixel answers CLR_INVALID, which would count as
                // ink, so the area has to stay within the window.
                if (GetPixel(dc, x, y) != kWhite) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
            }
        }
        // One ink pixel already makes right exceed left, so testing the horizontal edges is
        // enough.
        if (r.right <= r.left) {
            r = RECT{0, 0, 0, 0};
        }
        return r;
    }

    int CountPixels(const RECT& r, COLORREF colour) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                count += GetPixel(dc, x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    int Width(const char* text) const
    {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        return size.cx;
    }

    TEXTMETRICA Metrics() const
    {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        return tm;
    }

    static constexpr const char* kClass = "GdiTextWindowTest";
    HWND m_window = nullptr;
    HDC dc = nullptr;
};

} // namespace thinwin::test
