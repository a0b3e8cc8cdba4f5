// IconTests: icon and cursor groups of several sizes and depths in the module, the image chosen for each size asked,
// each depth's colours and mask as drawn, shared and own handles, files, and the module's bitmaps.
#include "HeadlessWindowTest.h"
#include "ResourceBytes.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Builds icon, cursor and bitmap bytes in memory, registers them in the module or writes them to
// files, loads them through the API and reads back pixels. The images within a group have
// different colours, so one pixel of a drawn icon tells which image was chosen. One description of
// size, depth, identifier and colour feeds the image bytes, the group directory and the files,
// which keeps the three in agreement. The fixture registers the resources before a test loads any,
// and supplies the grey canvas on which transparent parts show as grey.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128); // what the icons are drawn over

// An icon image: a BITMAPINFOHEADER of twice the height, the table, colour rows of one colour (black in the leftmost
// column), and an AND mask that lets the background through that column only. A 32-bit image with alpha has an empty
// AND mask and takes its transparency (the leftmost column again) from the alpha.
std::vector<BYTE> IconImage(int size, int bits, COLORREF color, bool alpha = false)
{
    ResourceBytes bytes;
    bytes.Dword(40)
        .Dword(static_cast<DWORD>(size))
        .Dword(static_cast<DWORD>(size * 2))
        .Word(1)
        .Word(static_cast<WORD>(bits));
    bytes.Dword(BI_RGB).Dword(0).Dword(0).Dword(0).Dword(0).Dword(0);
    // A colour table entry starts with blue, while a COLORREF keeps red in its lowest byte.
    const auto quad = [&bytes](COLORREF c) { bytes.Byte(GetBValue(c)).Byte(GetGValue(c)).Byte(GetRValue(c)).Byte(0); };
    if (bits <= 8) {
        quad(RGB(0, 0, 0));
        quad(color);
        // The header's count of used colours is zero, which means a full table, so the entries no
        // pixel uses must still be there: 14 more at 4 bits, 254 at 8 and none at 1. Leaving them
        // out would shift the pixels into the table.
        for (int i = 2; i < (1 << bits); ++i) {
            quad(RGB(0, 0, 0));
        }
    }
    for (int y = 0; y < size; ++y) {
        ResourceBytes row;
        if (bits <= 8) {
            // Every pixel is entry 1 of the table but the leftmost, which the mask lets through: entry 0, black.
            const int perByte = 8 / bits;
            for (int x = 0; x < size; x += perByte) {
                // The leftmost pixel of a byte sits in its highest bits. At 4 bits a full byte is
                // 0x11 and the first of a row 0x01; at 1 bit they are 0xFF and 0x7F. At 8 bits the
                // first byte skips the inner loop and stays 0.
                BYTE packed = 0;
                for (int i = x == 0 ? 1 : 0; i < perByte; ++i) {
                    packed = static_cast<BYTE>(packed | (1 << (8 - bits * (i + 1))));
                }
                row.Byte(packed);
            }
        } else {
            for (int x = 0; x < size; ++x) {
                // The left column has to be black: where the mask keeps the background, the colour
                // is combined with it by XOR, and black leaves it unchanged.
                const COLORREF shown = x == 0 ? RGB(0, 0, 0) : color;
                row.Byte(GetBValue(shown)).Byte(GetGValue(shown)).Byte(GetRValue(shown));
                if (bits == 32) {
                    // Without alpha the whole image is opaque here, including the left column, so
                    // its transparency can only come from the mask.
                    row.Byte(alpha && x == 0 ? 0 : 0xFF);
                }
            }
        }
        // Bitmap rows end on a multiple of four bytes.
        bytes.Append(row.Align(4).Bytes());
    }
    for (int y = 0; y < size; ++y) {
        ResourceBytes row;
        for (int x = 0; x < size; x += 8) {
            // The mask has one bit per pixel, and 0x80 is the leftmost one of the row's first
            // byte.
            row.Byte(x == 0 && !alpha ? 0x80 : 0);
        }
        // Here the padding counts: 16 pixels need two bytes and take four, 48 need six and take
        // eight.
        bytes.Append(row.Align(4).Bytes());
    }
    return bytes.Bytes();
}

// Describes one image for both its bytes and its directory entry. The identifier must be unique
// over all groups of a type, since the images of both icon groups are registered side by side.
struct GroupImage {
    int size;
    int bits;
    WORD id;
    COLORREF color;
};

// 16 pixels at 4 bits, 32 at 8, 32 at 32, 32 at 1 and 48 at 24 bits; a second group of 24 pixels at 4 and 8 bits.
const GroupImage kMain[] = {
    {16, 4, 1, kRed}, {32, 8, 2, kGreen}, {32, 32, 3, kBlue}, {32, 1, 4, kWhite}, {48, 24, 5, kYellow},
};
// No image here has the display's depth, so the choice falls to the nearest one below, or to the
// shallowest when the limit is lower than both.
const GroupImage kShallow[] = {{24, 4, 6, kMagenta}, {24, 8, 7, kGreen}};

// Writes a group directory: six bytes of header, then 14 bytes for each image, ending in the
// identifier under which the image itself is registered. Five images make 76 bytes.
std::vector<BYTE> Group(const GroupImage* images, std::size_t count, bool icon)
{
    ResourceBytes bytes;
    bytes.Word(0).Word(icon ? 1 : 2).Word(static_cast<WORD>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const GroupImage& image = images[i];
        // The image is built again just to learn its size. A cursor's size includes the four bytes
        // of hot spot that CursorImage puts before it.
        const auto size = static_cast<DWORD>(IconImage(image.size, image.bits, image.color).size() + (icon ? 0 : 4));
        if (icon) {
            bytes.Byte(static_cast<BYTE>(image.size)).Byte(static_cast<BYTE>(image.size)).Byte(0).Byte(0);
        } else {
            // A cursor entry has words for its size and states the doubled height of the image: 32
            // by 64 for a cursor of 32.
            bytes.Word(static_cast<WORD>(image.size)).Word(static_cast<WORD>(image.size * 2));
        }
        bytes.Word(1).Word(static_cast<WORD>(image.bits)).Dword(size).Word(image.id);
    }
    return bytes.Bytes();
}

// Takes the count from the array itself, so a row added to a group cannot be left out of its
// directory.
template <std::size_t N>
std::vector<BYTE> Group(const GroupImage (&images)[N], bool icon = true)
{
    return Group(images, N, icon);
}

// In a module the hot spot stands in front of the cursor's image as two words, x and then y,
// because the cursor's group entry has no field for it.
std::vector<BYTE> CursorImage(WORD x, WORD y, const std::vector<BYTE>& image)
{
    return ResourceBytes().Word(x).Word(y).Append(image).Bytes();
}

// A bitmap of 2 by 1 at 24 bits, red then blue, as a module holds it: the header and the bits.
std::vector<BYTE> SmallBitmap()
{
    ResourceBytes bytes;
    bytes.Dword(40).Dword(2).Dword(1).Word(1).Word(24).Dword(BI_RGB).Dword(0).Dword(0).Dword(0).Dword(0).Dword(0);
    // Each pixel is written blue, green, red. Two of them make six bytes, which the alignment
    // fills up to eight.
    bytes.Byte(0).Byte(0).Byte(255).Byte(255).Byte(0).Byte(0).Align(4);
    return bytes.Bytes();
}

void RegisterImages()
{
    // Runs once per process, on the first test's SetUp; later calls find the resources in place.
    static const bool kRegistered = [] {
        std::vector<TestResource> resources;
        for (const GroupImage& image : kMain) {
            // Resource types are given by number: 3 is an icon image, 14 an icon group, 1 a cursor
            // image, 12 a cursor group and 2 a bitmap.
            resources.push_back(
                {MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(image.id), 0, IconImage(image.size, image.bits, image.color)});
        }
        for (const GroupImage& image : kShallow) {
            resources.push_back(
                {MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(image.id), 0, IconImage(image.size, image.bits, image.color)});
        }
        resources.push_back({MAKEINTRESOURCEW(14), L"MAIN", 0, Group(kMain)});
        resources.push_back({MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(40), 0, Group(kShallow)});
        const GroupImage pointer[] = {{32, 4, 8, kRed}};
        // Identifier, size, depth and colour repeat those of pointer, which the group registered
        // next is built from; they have to change together.
        resources.push_back({MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(8), 0, CursorImage(3, 5, IconImage(32, 4, kRed))});
        resources.push_back({MAKEINTRESOURCEW(12), L"POINTER", 0, Group(pointer, false)});
        resources.push_back({MAKEINTRESOURCEW(2), L"SMALL", 0, SmallBitmap()});
        Register(std::move(resources));
        return true;
    }();
    (void)kRegistered;
}

// A grey canvas of 64 by 64 in a memory context that each check draws an icon onto.
class IconTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        RegisterImages();
        m_screen = GetDC(nullptr);
        m_dc = CreateCompatibleDC(m_screen);
        // Made compatible with the screen and not with m_dc: a new memory context holds a
        // monochrome bitmap, and one made from it would have no colours.
        m_bitmap = CreateCompatibleBitmap(m_screen, 64, 64);
        m_old = SelectObject(m_dc, m_bitmap);
    }

    void TearDown() override
    {
        // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
        // in first.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
        ReleaseDC(nullptr, m_screen);
        HeadlessWindowTest::TearDown();
    }

    // Draws at its own size (or the size given) on grey; answers what shows inside and at the left column.
    std::pair<COLORREF, COLORREF> Drawn(HICON icon, int size = 0)
    {
        const RECT all{0, 0, 64, 64};
        HBRUSH grey = CreateSolidBrush(kGrey);
        // Covers whatever an earlier call drew, so a test can draw several icons in turn.
        FillRect(m_dc, &all, grey);
        DeleteObject(grey);
        // With a size of zero and no DI_DEFAULTSIZE flag the icon is drawn at its own size.
        EXPECT_TRUE(DrawIconEx(m_dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL));
        // Both points lie within 16 by 16, the smallest image, so they hit the icon at any size
        // used here.
        return {GetPixel(m_dc, 8, 8), GetPixel(m_dc, 0, 8)};
    }

    HDC m_screen = nullptr;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// One request and the image it should give. The identifier is checked against the directory lookup
// and the colour against what is drawn, so the two paths are tested separately.
struct ChoiceCase {
    const char* name;
    bool shallowGroup;
    int cx;
    int cy;
    UINT flags;
    WORD id; // the image chosen
    COLORREF color;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Size is settled first: the largest image that does not exceed the request in either direction,
// so 40 by 40 gives 32 but 20 by 40 gives 16. If all are too large, the smallest is taken. Among
// images of that size the deepest within the display's depth wins, so of the three at 32 it is the
// 32-bit one, and LR_MONOCHROME lowers the limit to one bit.
const ChoiceCase kChoices[] = {
    {"ExactSmall", false, 16, 16, 0, 1, kRed},
    {"LargestNotAbove", false, 20, 20, 0, 1, kRed},
    {"ExactSizeOfTheDisplaysDepth", false, 32, 32, 0, 3, kBlue},
    {"BetweenSizes", false, 40, 40, 0, 3, kBlue},
    {"Largest", false, 48, 48, 0, 5, kYellow},
    {"LargerThanAll", false, 64, 64, 0, 5, kYellow},
    {"SmallerThanAllTakesTheSmallest", false, 8, 8, 0, 1, kRed},
    {"NarrowerThanTall", false, 20, 40, 0, 1, kRed},
    {"MonochromeTakesOneBit", false, 32, 32, LR_MONOCHROME, 4, kWhite},
    {"ZeroIsTheSystemsSize", false, 0, 0, 0, 3, kBlue},
    {"DeepestBelowTheDisplay", true, 24, 24, 0, 7, kGreen},
    {"AllAboveTheDepthTakesTheShallowest", true, 24, 24, LR_MONOCHROME, 6, kMagenta},
};

class ImageChoice : public IconTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ImageChoice, LookupNamesTheImageAndLoadingDrawsIt)
{
    const ChoiceCase& c = GetParam();
    std::vector<BYTE> group = c.shallowGroup ? Group(kShallow) : Group(kMain);
    // The lookup sees nothing but the directory's bytes, so its answer does not depend on what is
    // registered in the module.
    EXPECT_EQ(LookupIconIdFromDirectoryEx(group.data(), TRUE, c.cx, c.cy, c.flags), c.id);
    const HANDLE icon =
        c.shallowGroup ? LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(40), IMAGE_ICON, c.cx, c.cy, c.flags)
                       : LoadImageW(GetModuleHandleA(nullptr), L"main", IMAGE_ICON, c.cx, c.cy, c.flags);
    ASSERT_NE(icon, nullptr) << GetLastError();
    // Drawn at 16 whatever was loaded, which keeps the point at 8, 8 well inside the picture. The
    // left column is not checked here, since shrinking may blend it away.
    EXPECT_EQ(Drawn(static_cast<HICON>(icon), 16).first, c.color);
    // Loaded without LR_SHARED, so the handle belongs to the test.
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(icon)));
}

INSTANTIATE_TEST_SUITE_P(Icons, ImageChoice, ::testing::ValuesIn(kChoices), RowName());

TEST_F(IconTest, EachDepthDrawsItsColourAndItsMask)
{
    struct Row {
        const char* name;
        int bits;
        bool alpha;
    };
    const Row rows[] = {{"1 bit", 1, false},    {"4 bits", 4, false},   {"8 bits", 8, false},
                        {"24 bits", 24, false}, {"32 bits", 32, false}, {"32 bits with alpha", 32, true}};
    for (const Row& row : rows) {
        // A one-bit image gets white beside the black of entry 0, the usual pair of a monochrome
        // icon.
        const COLORREF color = row.bits == 1 ? kWhite : kRed;
        std::vector<BYTE> bits = IconImage(32, row.bits, color, row.alpha);
        // TRUE asks for an icon, so no hot spot is expected before the header. Zero sizes without
        // LR_DEFAULTSIZE keep the image's own 32 by 32.
        const HICON icon =
            CreateIconFromResourceEx(bits.data(), static_cast<DWORD>(bits.size()), TRUE, 0x00030000, 0, 0, 0);
        ASSERT_NE(icon, nullptr) << row.name;
        const auto [inside, edge] = Drawn(icon);
        EXPECT_EQ(inside, color) << row.name;
        EXPECT_EQ(edge, kGrey) << row.name << ": the mask lets the background through";
        EXPECT_TRUE(DestroyIcon(icon));
    }
}

TEST_F(IconTest, WhatCannotBeAnIconIsRefused)
{
    std::vector<BYTE> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // 64 bytes are more than a bitmap header needs, so the data is not refused merely for being
    // too short to hold one.
    png.resize(64, 0);
    std::vector<BYTE> cut = IconImage(32, 8, kRed);
    // The mask is 32 rows of four bytes, 128 in all. Ten bytes less leave the header, table and
    // colours whole and cut into the mask alone.
    cut.resize(cut.size() - 10);
    // A complete image, so the version is the one thing wrong in its row.
    std::vector<BYTE> whole = IconImage(32, 8, kRed);
    struct Row {
        const char* name;
        std::vector<BYTE>* bytes;
        DWORD version;
        DWORD error;
    };
    Row rows[] = {
        {"a PNG image", &png, 0x00030000, ERROR_INVALID_DATA},
        {"a mask cut short", &cut, 0x00030000, ERROR_INVALID_DATA},
        {"an unknown version", &whole, 0x00010000, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(CreateIconFromResourceEx(row.bytes->data(), static_cast<DWORD>(row.bytes->size()), TRUE, row.version,
                                           0, 0, 0),
                  nullptr)
            << row.name;
        EXPECT_EQ(GetLastError(), row.error) << row.name;
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), "NOSUCHICON"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(IconTest, SharedLoadsAreOneHandleAndCopiesAreTheirOwn)
{
    // The baseline for the counts below: the shared icon adds one object and the own copy a
    // second. Destroying the copy takes one away, while the shared icon stays.
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const HICON shared = LoadIconA(GetModuleHandleA(nullptr), "MAIN");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(LoadIconW(GetModuleHandleA(nullptr), L"Main"), shared);
    EXPECT_EQ(Drawn(shared).first, kBlue) << "LoadIcon takes the system's icon size, at the display's depth";
    EXPECT_TRUE(DestroyIcon(shared));
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), "MAIN"), shared) << "a shared icon outlives DestroyIcon";

    // The same image as LoadIcon picks, but without LR_SHARED, which makes it a new object.
    const HANDLE own = LoadImageA(GetModuleHandleA(nullptr), "MAIN", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before + 2);
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(own)));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before + 1);
}

TEST_F(IconTest, ModuleCursorsLoadAndShow)
{
    const HCURSOR cursor = LoadCursorA(GetModuleHandleA(nullptr), "pointer");
    ASSERT_NE(cursor, nullptr) << GetLastError();
    EXPECT_EQ(LoadCursorW(GetModuleHandleA(nullptr), L"POINTER"), cursor);
    // SetCursor answers the cursor it replaces, so the second call both restores the old one and
    // proves that the first took effect.
    const HCURSOR before = SetCursor(cursor);
    EXPECT_EQ(SetCursor(before), cursor);
    EXPECT_EQ(Drawn(cursor).first, kRed);
    // The name exists only under the cursor group type, so asking for an icon finds no resource at
    // all.
    EXPECT_EQ(LoadImageA(GetModuleHandleA(nullptr), "POINTER", IMAGE_ICON, 0, 0, 0), nullptr)
        << "a cursor's group is no icon's";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// The same images as files: a directory of 16-byte entries with each image's size and offset; a cursor's entries hold
// the hot spot.
std::vector<BYTE> ImageFile(const GroupImage* images, std::size_t count, bool icon)
{
    ResourceBytes bytes;
    bytes.Word(0).Word(icon ? 1 : 2).Word(static_cast<WORD>(count));
    std::vector<std::vector<BYTE>> bits;
    // The first image follows the header of six bytes and the whole directory: at 6 + 16 * 5 = 86
    // for five images.
    DWORD offset = static_cast<DWORD>(6 + 16 * count);
    for (std::size_t i = 0; i < count; ++i) {
        bits.push_back(IconImage(images[i].size, images[i].bits, images[i].color));
        bytes.Byte(static_cast<BYTE>(images[i].size)).Byte(static_cast<BYTE>(images[i].size)).Byte(0).Byte(0);
        // The same two words hold planes and depth for an icon but the hot spot for a cursor, here
        // 2, 3. That is why a cursor file's images have no hot spot in front of them.
        bytes.Word(icon ? 1 : 2).Word(icon ? static_cast<WORD>(images[i].bits) : 3);
        bytes.Dword(static_cast<DWORD>(bits.back().size())).Dword(offset);
        // Each image starts where the one before it ends, so the images must be appended in
        // directory order with nothing between them.
        offset += static_cast<DWORD>(bits.back().size());
    }
    for (const auto& b : bits) {
        bytes.Append(b);
    }
    return bytes.Bytes();
}

TEST_F(IconTest, IconAndCursorFilesLoad)
{
    const std::string icoPath = ::testing::TempDir() + "resource-test.ico";
    const std::string curPath = ::testing::TempDir() + "resource-test.cur";
    // Both files are built from the same five images and differ in the header's type and in the
    // two words of each entry.
    for (const auto& [path, icon] : {std::pair{icoPath, true}, std::pair{curPath, false}}) {
        const std::vector<BYTE> file = ImageFile(kMain, 5, icon);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    // With LR_LOADFROMFILE the name is a path, and no module is needed.
    const HANDLE small = LoadImageA(nullptr, icoPath.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE);
    ASSERT_NE(small, nullptr) << GetLastError();
    EXPECT_EQ(Drawn(static_cast<HICON>(small)).first, kRed);
    // Widens the path character by character, which holds for an ASCII path.
    const std::wstring wide(icoPath.begin(), icoPath.end());
    // No size is named, so the system's icon size of 32 applies, and the deepest of the three
    // images at that size is the blue one.
    const HANDLE large = LoadImageW(nullptr, wide.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(Drawn(static_cast<HICON>(large)).first, kBlue);
    const HANDLE cursor = LoadImageA(nullptr, curPath.c_str(), IMAGE_CURSOR, 48, 48, LR_LOADFROMFILE);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(Drawn(static_cast<HICON>(cursor)).first, kYellow);
    SetLastError(ERROR_SUCCESS);
    // The type word in the file's header decides, not the file name: it says icon, so a request
    // for a cursor is refused as invalid data.
    EXPECT_EQ(LoadImageA(nullptr, icoPath.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE), nullptr)
        << "an icon file is no cursor";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(small)));
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(large)));
    EXPECT_TRUE(DestroyCursor(static_cast<HCURSOR>(cursor)));
    std::remove(icoPath.c_str());
    std::remove(curPath.c_str());
}

TEST_F(IconTest, ModuleBitmapsLoadAtTheirSize)
{
    // Registered as SMALL: names are matched without regard to case.
    const HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), "Small");
    ASSERT_NE(bitmap, nullptr) << GetLastError();
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 1);
    // A second context, because m_dc has the canvas selected and TearDown expects to find it
    // there.
    const HDC dc = CreateCompatibleDC(m_screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 1, 0), kBlue);
    // Deselected before the context and the bitmap are deleted, or DeleteObject would fail on a
    // bitmap still in use.
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bitmap));

    // Unlike an icon, a bitmap has no group of sizes to choose from, so a request for 8 by 4
    // scales the single 2 by 1 image.
    const HANDLE stretched = LoadImageW(GetModuleHandleA(nullptr), L"SMALL", IMAGE_BITMAP, 8, 4, 0);
    ASSERT_NE(stretched, nullptr);
    ASSERT_EQ(GetObjectA(stretched, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_TRUE(DeleteObject(stretched));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadBitmapW(GetModuleHandleA(nullptr), L"NOSUCHBITMAP"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

} // namespace
} // namespace thinwin::test
