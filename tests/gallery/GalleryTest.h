// GalleryTest: the fixture of the gallery's tests, its main window opened as the program's entry opens it.
#pragma once

#include "HeadlessWindowTest.h"

#include <windows.h>

#include <string>

namespace thinwin::test {

class GalleryTest : public HeadlessWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Main() const { return m_main; }
    // The main window's child of this identifier.
    HWND Control(WORD id) const { return GetDlgItem(m_main, id); }
    std::string AnswerText() const;
    // A window's outer rectangle in the main window's client coordinates.
    RECT PlaceOf(HWND window) const;

private:
    HWND m_main = nullptr;
};

} // namespace thinwin::test
