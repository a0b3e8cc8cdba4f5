// CaseFolding: capitals to small letters over the alphabets a name is likely to be written in.
#include "core/CaseFolding.h"

namespace thinwin {
namespace {

wchar_t FoldOne(wchar_t c)
{
    if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F)) {
        return static_cast<wchar_t>(c + 0x20);
    }
    if (c >= 0x400 && c <= 0x40F) {
        return static_cast<wchar_t>(c + 0x50);
    }
    // Latin Extended-A pairs each capital with the small letter after it; the run from 0x139 and the one from
    // 0x179 start on an odd capital, and 0x138 and 0x149 have no capital at all.
    const bool evenRun = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenRun && c % 2 == 0) || (oddRun && c % 2 == 1)) {
        return static_cast<wchar_t>(c + 1);
    }
    if (c == 0x178) {
        return 0xFF;
    }
    return c;
}

} // namespace

std::wstring FoldCase(std::wstring_view name)
{
    std::wstring folded(name);
    for (wchar_t& c : folded) {
        c = FoldOne(c);
    }
    return folded;
}

} // namespace thinwin
