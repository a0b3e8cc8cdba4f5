// GalleryTest: the fixture of the gallery's tests, its main window opened as the program's entry opens it.
#include "GalleryTest.h"

#include "MessageLog.h"
#include "WindowText.h"
#include "gallery/GalleryProgram.h"
#include "gallery/GalleryState.h"

namespace thinwin::test {

void GalleryTest::SetUp()
{
    // The gallery's globals are process-wide: each test starts from their values at process start.
    gallery::GalleryWindow = nullptr;
    gallery::AnswerHandle = nullptr;
    HeadlessWindowTest::SetUp();
    TrackClass(gallery::kGalleryClass, ClassAtEnd::UnregisterIfThere);
    ASSERT_TRUE(gallery::OpenGalleryWindow());
    m_main = gallery::GalleryWindow->Handle;
    Track(m_main);
    DispatchPending();
}

void GalleryTest::TearDown()
{
    CloseWindows();
    gallery::GalleryWindow = nullptr;
    HeadlessWindowTest::TearDown();
}

std::string GalleryTest::AnswerText() const
{
    return TextOf(gallery::AnswerHandle);
}

RECT GalleryTest::PlaceOf(HWND window) const
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, m_main, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

} // namespace thinwin::test
