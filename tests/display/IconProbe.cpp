// IconProbe: a plain Win32 program for the display tests with icon groups in its module, as its compiled resource
// script would register them: number 3 (blue), number 7 (red, 16 pixels) and one named ZNAMED (green). Its first
// window's class has no icon; its second's has group 7.
#include "ProbeProgram.h"

#include <thinwin/resources.h>

#include <windows.h>

#include <vector>

using display::ProbeProgram;

namespace {

void Word(std::vector<BYTE>& bytes, unsigned value)
{
    // Low byte first, as icon resources store their numbers: 0x1234 goes out as 34 12. Dword
    // builds on this, low half first.
    bytes.push_back(static_cast<BYTE>(value & 0xFF));
    bytes.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

void Dword(std::vector<BYTE>& bytes, unsigned long value)
{
    Word(bytes, static_cast<unsigned>(value & 0xFFFF));
    Word(bytes, static_cast<unsigned>(value >> 16));
}

// A 24-bit image of one colour, its leftmost column black and let through by the AND mask.
std::vector<BYTE> Image(int size, COLORREF color)
{
    std::vector<BYTE> bytes;
    Dword(bytes, 40);
    Dword(bytes, static_cast<unsigned long>(size));
    // The height counts the colour rows and the mask rows together, so a 32-pixel icon says 64.
    Dword(bytes, static_cast<unsigned long>(size) * 2);
    Word(bytes, 1);
    Word(bytes, 24);
    // Six zero fields bring the 16 bytes so far up to the 40 the header declares.
    for (int i = 0; i < 6; ++i) {
        Dword(bytes, 0);
    }
    // Rows are stored bottom up, but all are alike here, so the order doesn't show.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const COLORREF shown = x == 0 ? 0 : color;
            bytes.push_back(GetBValue(shown));
            bytes.push_back(GetGValue(shown));
            bytes.push_back(GetRValue(shown));
        }
        // Rows end on a multiple of 4 bytes. Testing the whole vector's size works because the
        // 40-byte header is itself such a multiple; rows of 16 or 32 pixels (48 or 96 bytes) need
        // no padding.
        while (bytes.size() % 4) {
            bytes.push_back(0);
        }
    }
    // The mask has one bit a pixel in rows rounded up to 32 bits, so 16 and 32 pixels both take 4
    // bytes. 0x80 sets the leftmost pixel's bit alone.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < (size + 31) / 32 * 4; ++x) {
            bytes.push_back(x == 0 ? 0x80 : 0);
        }
    }
    return bytes;
}

// A group directory with a single entry. Its closing word must be the number its image is
// registered under, and the size must fit in a byte.
std::vector<BYTE> Group(int size, WORD image, std::size_t imageBytes)
{
    std::vector<BYTE> bytes;
    Word(bytes, 0);
    Word(bytes, 1);
    Word(bytes, 1);
    bytes.push_back(static_cast<BYTE>(size));
    bytes.push_back(static_cast<BYTE>(size));
    bytes.push_back(0);
    bytes.push_back(0);
    Word(bytes, 1);
    Word(bytes, 24);
    Dword(bytes, static_cast<unsigned long>(imageBytes));
    Word(bytes, image);
    return bytes;
}

void RegisterIcons()
{
    // Static, because kEntries points into these bytes and they must not go when the function
    // returns.
    static const std::vector<BYTE> kBlue = Image(32, RGB(0, 0, 255));
    static const std::vector<BYTE> kRed = Image(16, RGB(255, 0, 0));
    static const std::vector<BYTE> kGreen = Image(32, RGB(0, 255, 0));
    static const std::vector<BYTE> kGroups[] = {Group(32, 31, kBlue.size()), Group(16, 32, kRed.size()),
                                                Group(32, 33, kGreen.size())};
    // Type 3 is an icon image, 14 an icon group. The groups stand with number 3 last, so a lookup
    // that merely took the first one listed would show green instead of blue.
    static const thinwin_resource_entry kEntries[] = {
        {MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(31), 0, kBlue.data(), static_cast<DWORD>(kBlue.size())},
        {MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(32), 0, kRed.data(), static_cast<DWORD>(kRed.size())},
        {MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(33), 0, kGreen.data(), static_cast<DWORD>(kGreen.size())},
        {MAKEINTRESOURCEW(14), L"ZNAMED", 0, kGroups[2].data(), static_cast<DWORD>(kGroups[2].size())},
        {MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(7), 0, kGroups[1].data(), static_cast<DWORD>(kGroups[1].size())},
        {MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(3), 0, kGroups[0].data(), static_cast<DWORD>(kGroups[0].size())},
    };
    thinwin_register_resources(kEntries, sizeof kEntries / sizeof kEntries[0]);
}

} // namespace

int main()
{
    // Comes first, since LoadIconA below looks for group 7 among these entries.
    RegisterIcons();
    const ProbeProgram probe("IconProbe", ProbeProgram::Default);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProgram::Default;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = LoadIconA(wc.hInstance, MAKEINTRESOURCEA(7));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "IconProbeOwnIcon";
    if (!wc.hIcon || !RegisterClassA(&wc)) {
        return ProbeProgram::kNoClass;
    }
    if (!probe.Open("FirstIconWindow", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 40, 300, 200) ||
        !CreateWindowExA(0, wc.lpszClassName, "ClassIconWindow", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 40, 300, 200,
                         nullptr, nullptr, wc.hInstance, nullptr)) {
        return ProbeProgram::kNoWindow;
    }
    return ProbeProgram::Run();
}
