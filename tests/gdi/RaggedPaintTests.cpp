// RaggedPaintTests: painting through a ragged update region reaches exactly the region's pixels of what the same
// drawing makes unclipped, text whose ink overhangs its cell included.
#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace thinwin::test {
namespace {

constexpr int kSize = 120;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Bands, and big italic text whose slant carries its ink past its cells, right-aligned so it runs left of the
// reference point, and a line given spacing.
void DrawScene(HDC hdc)
{
    HBRUSH grey = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    for (int y = 0; y < kSize; y += 20) {
        const RECT band{0, y, kSize, y + 10};
        FillRect(hdc, &band, grey);
    }
    HFONT font = CreateFontA(-40, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ old = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(200, 0, 0));
    SetTextAlign(hdc, TA_RIGHT | TA_BASELINE);
    TextOutA(hdc, 110, 50, "fjW", 3);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    const INT spacing[] = {30, 30, 30};
    ExtTextOutA(hdc, 5, 60, 0, nullptr, "fAj", 3, spacing);
    RECT box{0, 90, kSize, kSize};
    DrawTextA(hdc, "ljf", -1, &box, DT_CENTER | DT_SINGLELINE);
    SelectObject(hdc, old);
    DeleteObject(font);
}

LRESULT CALLBACK SceneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(hwnd, &paint);
        DrawScene(hdc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class RaggedPaint : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = SceneProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = TrackClass("RaggedPaint");
        ASSERT_NE(RegisterClassA(&wc), 0);
        window = OpenTopLevel(wc.lpszClassName, "ragged", WS_POPUP | WS_VISIBLE, 0, 0, kSize, kSize);
        ASSERT_NE(window, nullptr);
        DispatchPending();
    }

    std::vector<COLORREF> Pixels() const
    {
        HDC hdc = GetDC(window);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                pixels.push_back(GetPixel(hdc, x, y));
            }
        }
        ReleaseDC(window, hdc);
        return pixels;
    }

    void Whiten() const
    {
        HDC hdc = GetDC(window);
        const RECT all{0, 0, kSize, kSize};
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(window, hdc);
    }

    HWND window = nullptr;
};

// The first paint drew the whole scene; each ragged region then repaints over white exactly its own pixels of it.
TEST_F(RaggedPaint, RepaintReachesTheRegionsPixelsOfTheWholeScene)
{
    const std::vector<COLORREF> whole = Pixels();
    ASSERT_NE(std::count(whole.begin(), whole.end(), RGB(200, 0, 0)), 0) << "the scene has text";

    HRGN ellipse = CreateEllipticRgn(10, 5, 115, 112);
    HRGN scattered = CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < kSize; y += 7) {
        for (int x = (y / 7) % 2 * 7; x < kSize; x += 14) {
            HRGN square = CreateRectRgn(x, y, x + 7, y + 7);
            CombineRgn(scattered, scattered, square, RGN_OR);
            DeleteObject(square);
        }
    }
    for (HRGN region : {ellipse, scattered}) {
        ValidateRect(window, nullptr);
        Whiten();
        ASSERT_TRUE(InvalidateRgn(window, region, FALSE));
        ASSERT_TRUE(UpdateWindow(window));
        const std::vector<COLORREF> painted = Pixels();
        int wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kSize + x;
                const COLORREF expected = PtInRegion(region, x, y) ? whole[i] : kWhite;
                if (painted[i] != expected && ++wrong <= 3) {
                    ADD_FAILURE() << (region == ellipse ? "ellipse" : "scattered") << ": pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    DeleteObject(ellipse);
    DeleteObject(scattered);
}

} // namespace
} // namespace thinwin::test
