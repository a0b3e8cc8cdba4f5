// GdiObjectCheck: counting the process's GDI objects through GetGuiResources.
#include "GdiObjectCheck.h"

namespace thinwin::test {

DWORD GdiObjects()
{
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

void GdiObjectCheck::Start()
{
    m_atStart = GdiObjects();
}

::testing::AssertionResult GdiObjectCheck::NoneLeftBehind() const
{
    const DWORD now = GdiObjects();
    if (now == m_atStart) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "GDI objects left behind by the test: " << m_atStart << " at its start, "
                                         << now << " at its end";
}

} // namespace thinwin::test
