// SquareCanvasTest: the shape tests' fixture: a square memory canvas to draw on and read back, its pen and brush put
// back and the objects the test made deleted when the test ends.
#pragma once

#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace thinwin::test {

template <int Size>
class SquareCanvasTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        m_canvas = std::make_unique<MemoryCanvas>(Size, Size);
        dc = m_canvas->Dc();
    }

    void TearDown() override
    {
        // The stock objects go back in first, so that every object the test made can be deleted.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        for (HGDIOBJ made : m_made) {
            EXPECT_TRUE(DeleteObject(made));
        }
        m_canvas.reset();
        HeadlessWindowTest::TearDown();
    }

    // The object, deleted when the test ends.
    template <typename Handle>
    Handle Kept(Handle made)
    {
        m_made.push_back(made);
        return made;
    }

    void Clear(COLORREF color) const
    {
        const RECT all{0, 0, Size, Size};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }

    // Every pixel, row by row from the top.
    std::vector<COLORREF> Read() const { return m_canvas->Read(); }

    HDC dc = nullptr;

private:
    std::unique_ptr<MemoryCanvas> m_canvas;
    std::vector<HGDIOBJ> m_made;
};

} // namespace thinwin::test
