// Resource statement tests: each construct of the script language compiled to the platform's binary layout.
#include "LayoutBytes.h"
#include "RowName.h"
#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace thinwin::test {
namespace {

using rc::ResourceId;

// Short forms, with S below, that keep the expected tables readable: N(3) is a type or name given
// by number.
ResourceId N(std::uint16_t number)
{
    return ResourceId::Number(number);
}

// The rows give names in capitals, since a script's "app" or "lower" is expected to come out as
// APP or LOWER.
ResourceId S(const std::u16string& name)
{
    return ResourceId::Name(name);
}

// Turns an identifier into text, so that a failed comparison shows "#14" or "APP" rather than the
// bytes of a struct.
std::string Describe(const ResourceId& id)
{
    if (id.isNumber) {
        // The '#' keeps the number 7 apart from a resource whose name is the text "7".
        return "#" + std::to_string(id.number);
    }
    // Each UTF-16 unit is narrowed to one char, which is exact for ASCII, and the names in the
    // rows are all ASCII.
    return {id.name.begin(), id.name.end()};
}

// One compiled resource as the test compares it: its identity, its language, and its data byte for
// byte, padding included.
struct Expected {
    ResourceId type;
    ResourceId name;
    // The primary language sits in the low ten bits and the sublanguage above them: LANGUAGE 9, 1
    // gives 9 + (1 << 10) = 0x0409. It is 0 where the script has set no language.
    std::uint16_t language;
    Bytes data;
};

// A script, the binary files it reads and the full list of resources it must compile to. One
// statement may give several resources, and several statements may give one, so the list follows
// the output and not the statements.
struct StatementRow {
    std::string name;
    std::string script;
    // Files the script names, beside it.
    std::vector<std::pair<std::string, Bytes>> files;
    // In output order. An icon's images come before the group that refers to them by number, and
    // string blocks appear by block number instead of by string.
    std::vector<Expected> resources;
};

// Must stay in the namespace of StatementRow, where GoogleTest looks it up; it makes a failing
// parameter print as its name and not as a dump of the struct.
void PrintTo(const StatementRow& row, std::ostream* out)
{
    *out << row.name;
}

// The platform's predefined resource type numbers. A group type is its image type plus 11: cursor
// 1 gives 12, icon 3 gives 14.
constexpr std::uint16_t kCursor = 1, kBitmap = 2, kIcon = 3, kMenu = 4, kDialog = 5, kString = 6, kAccelerator = 9,
                        kRcdata = 10, kGroupCursor = 12, kGroupIcon = 14, kVersion = 16;

// A small icon image: a BITMAPINFOHEADER whose planes and bit count the group directory takes, and a few bytes.
Bytes IconBitmap(std::uint16_t bitCount)
{
    // The header takes 4 + 4 + 4 + 2 + 2 + 24 = 40 bytes, the size its first field states, and
    // four bytes of image follow, 44 in all. The height is 32 for a 16-pixel icon because an
    // icon's bitmap counts its colour rows and its mask rows together.
    return Dword(40) + Dword(16) + Dword(32) + Word(1) + Word(bitCount) + Bytes(24, 0) + Bytes{0xAA, 0xBB, 0xCC, 0xDD};
}

// The eight-byte PNG signature and three arbitrary bytes. There is no valid PNG after the
// signature, so the compiler has to recognise the image by its start and copy it whole.
const Bytes kPngImage = Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};

// An .ico with a 16x16 bitmap image whose entry leaves its depth to the image, and a 256x256 PNG one.
Bytes IconFile()
{
    const Bytes first = IconBitmap(4);
    // Images begin after the 6-byte file header and two 16-byte directory entries, at 6 + 32 = 38.
    const std::uint32_t firstAt = 6 + 2 * 16;
    // The first entry has 0 for planes and bit count, so the 1 and 4 expected in the group can
    // only come from the bitmap's own header. In the second, a width and height byte of 0 means
    // 256, and its planes and depth are given because a PNG has no BITMAPINFOHEADER to read them
    // from. The second image starts at 38 + 44 = 82. Sizes and offsets are computed from the
    // images, so a changed image keeps the directory consistent.
    return Word(0) + Word(1) + Word(2) + //
           Byte(16) + Byte(16) + Byte(16) + Byte(0) + Word(0) + Word(0) +
           Dword(static_cast<std::uint32_t>(first.size())) + Dword(firstAt) + //
           Byte(0) + Byte(0) + Byte(0) + Byte(0) + Word(1) + Word(32) +
           Dword(static_cast<std::uint32_t>(kPngImage.size())) +
           Dword(firstAt + static_cast<std::uint32_t>(first.size())) + first + kPngImage;
}

// A .cur with one 32x32 image whose hot spot is (3, 5).
Bytes CursorFile()
{
    const Bytes image = IconBitmap(1);
    // In a .cur entry the two words that hold planes and bit count in an .ico hold the hot spot
    // instead. The single image starts at 6 + 16 = 22. The entry says 32 by 32 while the bitmap
    // header says 16 by 32, so the 32 and 64 expected in the group show that the size comes from
    // the entry, with the height doubled. The compiled image has the hot spot's four bytes in
    // front, and the group counts them: 44 + 4 = 48.
    return Word(0) + Word(2) + Word(1) + Byte(32) + Byte(32) + Byte(0) + Byte(0) + Word(3) + Word(5) +
           Dword(static_cast<std::uint32_t>(image.size())) + Dword(22) + image;
}

// A 2 by 1 bitmap of 24 bits: a 40-byte header, then one row, whose 2 * 3 = 6 bytes round up to 8,
// making 48. This is also what the compiled resource must hold.
const Bytes kBitmapInfo =
    Dword(40) + Dword(2) + Dword(1) + Word(1) + Word(24) + Bytes(24, 0) + Bytes{1, 2, 3, 0, 4, 5, 6, 0};
// The 14-byte file header is a two-letter mark, the file's size 14 + 48 = 62, four reserved bytes
// and the offset of the pixels, 14 + 40 = 54. A bitmap resource leaves this header out, so the
// expected data is kBitmapInfo alone. It must be defined after kBitmapInfo, as both are
// initialised in order at run time.
const Bytes kBitmapFile = Raw("BM") + Dword(14 + 48) + Dword(0) + Dword(54) + kBitmapInfo;

// One dialog item of a DIALOG template, on the four-byte boundary it starts at; the size of its creation data
// counts the size word itself.
Bytes Item(std::uint32_t style, std::uint32_t exStyle, std::uint16_t id, const Bytes& windowClass, const Bytes& text,
           const Bytes& box = Word(1) + Word(2) + Word(3) + Word(4), const Bytes& data = {})
{
    // The order is that of a plain DIALOG; a DIALOGEX item puts its fields in another order, and
    // its row spells them out. Nothing is padded here, so whatever precedes the item must already
    // end on a four-byte boundary. Data of two words is written as 4 + 2 = 6, and no data as 0.
    return Dword(style) + Dword(exStyle) + box + Word(id) + windowClass + text +
           Word(static_cast<std::uint16_t>(data.empty() ? 0 : data.size() + 2)) + data;
}

// The form for a number where a template could also hold text: the leading 0xFFFF tells the two
// apart. Predefined control classes are written this way, from 0x80 for Button and 0x81 for Edit
// to 0x85 for ComboBox, and so is a menu or an icon given by number.
Bytes Ordinal(std::uint16_t value)
{
    return Word(0xFFFF) + Word(value);
}

// The string block of 16 counted strings, those not given empty.
Bytes Block(const std::vector<std::pair<int, std::u16string>>& strings)
{
    // The index of a string is its place in the block, not its number in the script. String n goes
    // to block n / 16 + 1 at index n % 16, so string 17 is expected in block 2 at index 1. An
    // index outside 0 to 15 would never be met by the loop and its text would be dropped.
    Bytes out;
    for (int i = 0; i < 16; ++i) {
        std::u16string text;
        for (const auto& [index, value] : strings) {
            if (index == i) {
                text = value;
            }
        }
        // A count in UTF-16 units, then the units with no terminator. An empty place is just a
        // zero count, so a block with only "one" takes 16 * 2 + 3 * 2 = 38 bytes, and a string
        // given as "" cannot be told from one not given.
        out = out + Word(static_cast<std::uint16_t>(text.size())) + Units(text);
    }
    return out;
}

// A dialog of no caption and default style around one control, for the control rows.
const std::string kControlDialogOpen = "1 DIALOG 0, 0, 10, 10\nBEGIN\n    ";
// The style is a popup with border and system menu, followed by a count of one item, the box 0, 0,
// 10, 10, and three zero words for no menu, no class and no caption. That makes 4 + 4 + 2 + 8 + 6
// = 24 bytes, a multiple of four, so the item can follow without padding. A change in length here
// would need padding before the item.
const Bytes kControlDialogHeader =
    Dword(0x80880000) + Dword(0) + Word(1) + Word(0) + Word(0) + Word(10) + Word(10) + Word(0) + Word(0) + Word(0);

// Builds a whole row from one control statement, so a control row differs from its neighbours only
// in the statement and in the item's bytes. The header counts exactly one item, so the statement
// must be a single control.
StatementRow ControlRow(const std::string& name, const std::string& statement, const Bytes& item)
{
    return {name, kControlDialogOpen + statement + "\nEND\n", {}, {{N(kDialog), N(1), 0, kControlDialogHeader + item}}};
}

// Thirteen four-byte fields, 52 bytes, as the length in kVersionInfo states. Versions are packed
// two parts to a field, the first in the high half: 1,2,3,4 becomes 0x00010002 and 0x00030004.
// PRODUCTVERSION 5,6 leaves its last two parts at 0. The last two fields are a date and stay 0.
const Bytes kVersionFixed = Dword(0xFEEF04BD) + Dword(0x00010000) + Dword(0x00010002) + Dword(0x00030004) +
                            Dword(0x00050006) + Dword(0) + Dword(0x3F) + Dword(0x1) + Dword(0x40004) + Dword(0x1) +
                            Dword(0) + Dword(0) + Dword(0);

// "FileVersion" = "1.2": 6 + 24 key bytes (30, padded to 32) + 8 value bytes.
const Bytes kVersionString = Word(40) + Word(4) + Word(1) + Text(u"FileVersion") + PadFrom(30) + Text(u"1.2");
// "040904b0": 6 + 18 = 24, then the string.
const Bytes kVersionTable = Word(64) + Word(0) + Word(1) + Text(u"040904b0") + kVersionString;
// "StringFileInfo": 6 + 30 = 36, then the table.
const Bytes kVersionStrings = Word(100) + Word(0) + Word(1) + Text(u"StringFileInfo") + kVersionTable;
// "Translation" = 0x0409, 1200: 6 + 24 (padded to 32) + 4.
const Bytes kVersionTranslation =
    Word(36) + Word(4) + Word(0) + Text(u"Translation") + PadFrom(30) + Word(0x0409) + Word(1200);
// "VarFileInfo": 6 + 24 = 30, padded to 32, then the translation.
const Bytes kVersionVars = Word(68) + Word(0) + Word(1) + Text(u"VarFileInfo") + PadFrom(30) + kVersionTranslation;
// "VS_VERSION_INFO": 6 + 32 = 38, padded to 40, the 52 bytes of fixed information, the children.
const Bytes kVersionInfo = Word(40 + 52 + 100 + 68) + Word(52) + Word(0) + Text(u"VS_VERSION_INFO") + PadFrom(38) +
                           kVersionFixed + kVersionStrings + PadFrom(100) + kVersionVars;

// Flags are written as sums of their parts. In a menu, the last item of each level carries 0x80,
// so a CHECKED GRAYED "E&xit" is 0x80 | 0x08 | 0x01, and a popup has 0x10 and no number. PadFrom
// takes the offset reached: in the MENUEX row, 8 header bytes, 14 of fields and 12 of "&File" make
// 34, padded to 36. For controls, given styles join the default and NOT clears bits: 0x50010000
// with 0x1 | NOT 0x10000 becomes 0x50000001. Constants used here must be defined above, since
// initialisation runs in that order.
const StatementRow kStatements[] = {
    {"MenuPopupItemsSeparatorAndOptions",
     "1 MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"&Open\", 10\n    MENUITEM SEPARATOR\n"
     "    MENUITEM \"E&xit\", 11, CHECKED GRAYED\n  END\n  MENUITEM \"&Help\", 12, HELP\nEND\n",
     {},
     {{N(kMenu), N(1), 0,
       Word(0) + Word(0) + Word(0x10) + Text(u"&File") + Word(0) + Word(10) + Text(u"&Open") + Word(0) + Word(0) +
           Word(0) + Word(0x80 | 0x08 | 0x01) + Word(11) + Text(u"E&xit") + Word(0x4000 | 0x80) + Word(12) +
           Text(u"&Help")}}},
    {"MenuBreaksAndInactiveItems",
     "2 MENU { MENUITEM \"a\", 1, INACTIVE, MENUBREAK\n MENUITEM \"b\", 2, MENUBARBREAK }\n",
     {},
     {{N(kMenu), N(2), 0,
       Word(0) + Word(0) + Word(0x02 | 0x40) + Word(1) + Text(u"a") + Word(0x20 | 0x80) + Word(2) + Text(u"b")}}},
    {"MenuExItemsOnFourByteBoundaries",
     "3 MENUEX\nBEGIN\n  POPUP \"&File\", 100, 0, 0, 7\n  BEGIN\n    MENUITEM \"&Open\", 10, 0, 8\n"
     "    MENUITEM SEPARATOR\n  END\n  MENUITEM \"&Quit\", 11\nEND\n",
     {},
     {{N(kMenu), N(3), 0,
       Word(1) + Word(4) + Dword(0) +                                                                //
           Dword(0) + Dword(0) + Dword(100) + Word(0x01) + Text(u"&File") + PadFrom(34) + Dword(7) + //
           Dword(0) + Dword(8) + Dword(10) + Word(0) + Text(u"&Open") + PadFrom(66) +                //
           Dword(0x800) + Dword(0) + Dword(0) + Word(0x80) + Text(u"") + PadFrom(84) +               //
           Dword(0) + Dword(0) + Dword(11) + Word(0x80) + Text(u"&Quit")}}},
    {"DialogDefaultStyleTakesCaption",
     "3 DIALOG 1, 2, 30, 40\nCAPTION \"Hi\"\nBEGIN\n  PUSHBUTTON \"OK\", 1, 3, 4, 5, 6\nEND\n",
     {},
     {{N(kDialog), N(3), 0,
       Dword(0x80C80000) + Dword(0) + Word(1) + Word(1) + Word(2) + Word(30) + Word(40) + Word(0) + Word(0) +
           Text(u"Hi") + Item(0x50010000, 0, 1, Ordinal(0x80), Text(u"OK"), Word(3) + Word(4) + Word(5) + Word(6))}}},
    {"DialogStyleFontMenuAndClass",
     "ABOUT DIALOG 0, 0, 8, 8\nSTYLE 0x80000000 | 0x00C00000\nFONT 8, \"Sans\"\nMENU 5\nCLASS \"Cls\"\n"
     "EXSTYLE 0x8\nBEGIN\nEND\n",
     {},
     {{N(kDialog), S(u"ABOUT"), 0,
       Dword(0x80C00040) + Dword(8) + Word(0) + Word(0) + Word(0) + Word(8) + Word(8) + Ordinal(5) + Text(u"Cls") +
           Text(u"") + Word(8) + Text(u"Sans")}}},
    {"DialogExHeaderFontAndItem",
     "4 DIALOGEX 1, 2, 30, 40, 99\nSTYLE 0x80000000 | 0x40\nEXSTYLE 0x8\nFONT 9, \"Sans\", 700, 1, 0\n"
     "MENU 5\nCLASS \"Cls\"\nBEGIN\n  LTEXT \"T\", 5, 1, 2, 3, 4, 0, 0x20, 77\nEND\n",
     {},
     {{N(kDialog), N(4), 0,
       Word(1) + Word(0xFFFF) + Dword(99) + Dword(8) + Dword(0x80000040) + Word(1) + Word(1) + Word(2) + Word(30) +
           Word(40) + Ordinal(5) + Text(u"Cls") + Text(u"") + Word(9) + Word(700) + Byte(1) + Byte(0) + Text(u"Sans") +
           Dword(77) + Dword(0x20) + Dword(0x50020000) + Word(1) + Word(2) + Word(3) + Word(4) + Dword(5) +
           Ordinal(0x82) + Text(u"T") + Word(0)}}},
    {"StringTableBlocksOfSixteen",
     "STRINGTABLE\nBEGIN\n  1, \"one\"\n  17 \"x\"\n  16, \"\"\nEND\n",
     {},
     {{N(kString), N(1), 0, Block({{1, u"one"}})}, {N(kString), N(2), 0, Block({{1, u"x"}})}}},
    {"StringTablesOfOneBlockMerge",
     "STRINGTABLE { 2, \"two\" }\nSTRINGTABLE { 3, \"three\" }\n",
     {},
     {{N(kString), N(1), 0, Block({{2, u"two"}, {3, u"three"}})}}},
    {"AcceleratorsAsciiControlAndVirtualKeys",
     "5 ACCELERATORS\nBEGIN\n  \"^C\", 10\n  \"a\", 11, VIRTKEY, CONTROL, SHIFT\n  \"b\", 12, ASCII, ALT\n"
     "  0x70, 13, VIRTKEY, NOINVERT\nEND\n",
     {},
     {{N(kAccelerator), N(5), 0,
       Word(0) + Word(3) + Word(10) + Word(0) + Word(0x01 | 0x08 | 0x04) + Word('A') + Word(11) + Word(0) + Word(0x10) +
           Word('b') + Word(12) + Word(0) + Word(0x80 | 0x01 | 0x02) + Word(0x70) + Word(13) + Word(0)}}},
    {"IconSplitIntoImagesAndGroup",
     "app ICON \"res\\\\app.ico\"\n",
     {{"res/app.ico", IconFile()}},
     {{N(kIcon), N(1), 0, IconBitmap(4)},
      {N(kIcon), N(2), 0, kPngImage},
      {N(kGroupIcon), S(u"APP"), 0,
       Word(0) + Word(1) + Word(2) + Byte(16) + Byte(16) + Byte(16) + Byte(0) + Word(1) + Word(4) +
           Dword(static_cast<std::uint32_t>(IconBitmap(4).size())) + Word(1) + Byte(0) + Byte(0) + Byte(0) + Byte(0) +
           Word(1) + Word(32) + Dword(static_cast<std::uint32_t>(kPngImage.size())) + Word(2)}}},
    {"CursorKeepsHotSpotAndDoubledHeight",
     "7 CURSOR hand.cur\n",
     {{"hand.cur", CursorFile()}},
     {{N(kCursor), N(1), 0, Word(3) + Word(5) + IconBitmap(1)},
      {N(kGroupCursor), N(7), 0,
       Word(0) + Word(2) + Word(1) + Word(32) + Word(64) + Word(1) + Word(1) +
           Dword(static_cast<std::uint32_t>(IconBitmap(1).size() + 4)) + Word(1)}}},
    {"BitmapWithoutFileHeader",
     "logo BITMAP logo.bmp\n",
     {{"logo.bmp", kBitmapFile}},
     {{N(kBitmap), S(u"LOGO"), 0, kBitmapInfo}}},
    {"VersionInfoBlocksAndValues",
     "1 VERSIONINFO\nFILEVERSION 1,2,3,4\nPRODUCTVERSION 5,6\nFILEFLAGSMASK 0x3fL\nFILEFLAGS 0x1L\n"
     "FILEOS 0x40004L\nFILETYPE 0x1L\nFILESUBTYPE 0x0L\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n"
     "    BLOCK \"040904b0\"\n    BEGIN\n      VALUE \"FileVersion\", \"1.2\"\n    END\n  END\n"
     "  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n",
     {},
     {{N(kVersion), N(1), 0, kVersionInfo}}},
    {"RcdataWordsLongsAndStrings",
     "6 RCDATA { 1, 2L, \"ab\", L\"c\", -1 0x10 | 0x01 }\n",
     {},
     {{N(kRcdata), N(6), 0, Word(1) + Dword(2) + Raw("ab") + Units(u"c") + Word(0xFFFF) + Word(0x11)}}},
    {"UserTypesByNameAndNumber",
     "7 MYTYPE \"blob.bin\"\n8 300 BEGIN 0x4142 END\nx mytype { 1 }\n",
     {{"blob.bin", Bytes{9, 8, 7}}},
     {{S(u"MYTYPE"), N(7), 0, Bytes{9, 8, 7}}, {N(300), N(8), 0, Word(0x4142)}, {S(u"MYTYPE"), S(u"X"), 0, Word(1)}}},
    {"BareFileNamesWithFolders",
     "1 RCDATA data\\blob.bin\n2 RCDATA data/more-1.bin\n",
     {{"data/blob.bin", Bytes{1}}, {"data/more-1.bin", Bytes{2}}},
     {{N(kRcdata), N(1), 0, Bytes{1}}, {N(kRcdata), N(2), 0, Bytes{2}}}},
    {"Utf8ScriptByItsByteOrderMark",
     "\xEF\xBB\xBFSTRINGTABLE { 1, \"\xC3\xA9\" }\n",
     {},
     {{N(kString), N(1), 0, Block({{1, u"\u00E9"}})}}},
    {"LanguageForTheScriptAndForOneResource",
     "1 RCDATA { 1 }\nLANGUAGE 9, 1\n2 RCDATA { 2 }\n3 RCDATA LANGUAGE 7, 1 { 3 }\n4 RCDATA { 4 }\n",
     {},
     {{N(kRcdata), N(1), 0, Word(1)},
      {N(kRcdata), N(2), 0x0409, Word(2)},
      {N(kRcdata), N(3), 0x0407, Word(3)},
      {N(kRcdata), N(4), 0x0409, Word(4)}}},
    {"NamesAndNumericIdentifiers",
     "#define IDC_FIRST 100\nIDC_FIRST+1 RCDATA { 1 }\n\"quoted\" RCDATA { 2 }\nlower RCDATA { 3 }\n"
     "(0x10 | 0x3) RCDATA { 4 }\n~0xFFFE RCDATA { 5 }\n9 RCDATA { NOT 1 }\n",
     {},
     {{N(kRcdata), N(101), 0, Word(1)},
      {N(kRcdata), S(u"QUOTED"), 0, Word(2)},
      {N(kRcdata), S(u"LOWER"), 0, Word(3)},
      {N(kRcdata), N(0x13), 0, Word(4)},
      {N(kRcdata), N(1), 0, Word(5)},
      {N(kRcdata), N(9), 0, Word(0xFFFE)}}},
    {"StringEscapes",
     "1 RCDATA { L\"a\\n\\t\\\\\\\"\"\"\\x41\\101\", \"\\x41\\101\\n\" }\n",
     {},
     {{N(kRcdata), N(1), 0, Units(u"a\n\t\\\"\"AA") + Raw("AA\n")}}},
    {"NarrowTextInCodePage1252AndUtf8",
     "STRINGTABLE { 1, \"\\x80\\xE9\" }\n#pragma code_page(65001)\nSTRINGTABLE { 2, \"\xC3\xA9\xE2\x82\xAC\" }\n",
     {},
     {{N(kString), N(1), 0, Block({{1, u"\u20AC\u00E9"}, {2, u"\u00E9\u20AC"}})}}},
    {"BracesForBeginAndEnd",
     "1 MENU { POPUP \"a\" { MENUITEM \"b\", 1 } }\n",
     {},
     {{N(kMenu), N(1), 0, Word(0) + Word(0) + Word(0x90) + Text(u"a") + Word(0x80) + Word(1) + Text(u"b")}}},
    {"KeywordsInAnyCase",
     "1 menu begin menuitem \"b\", 1 end\n",
     {},
     {{N(kMenu), N(1), 0, Word(0) + Word(0) + Word(0x80) + Word(1) + Text(u"b")}}},
    {"MemoryFlagsAccepted", "1 RCDATA PRELOAD DISCARDABLE { 1 }\n", {}, {{N(kRcdata), N(1), 0, Word(1)}}},
    // Control statements in a dialog: each with the documented default style, and WS_CHILD | WS_VISIBLE.
    ControlRow("LtextStatic", "LTEXT \"a\", 5, 1, 2, 3, 4", Item(0x50020000, 0, 5, Ordinal(0x82), Text(u"a"))),
    ControlRow("CtextStatic", "CTEXT \"a\", 5, 1, 2, 3, 4", Item(0x50020001, 0, 5, Ordinal(0x82), Text(u"a"))),
    ControlRow("RtextStatic", "RTEXT \"a\", 5, 1, 2, 3, 4", Item(0x50020002, 0, 5, Ordinal(0x82), Text(u"a"))),
    ControlRow("PushButton", "PUSHBUTTON \"a\", 5, 1, 2, 3, 4", Item(0x50010000, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("DefPushButton", "DEFPUSHBUTTON \"a\", 5, 1, 2, 3, 4",
               Item(0x50010001, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("CheckBox", "CHECKBOX \"a\", 5, 1, 2, 3, 4", Item(0x50010002, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("AutoCheckBox", "AUTOCHECKBOX \"a\", 5, 1, 2, 3, 4", Item(0x50010003, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("State3", "STATE3 \"a\", 5, 1, 2, 3, 4", Item(0x50010005, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("Auto3State", "AUTO3STATE \"a\", 5, 1, 2, 3, 4", Item(0x50010006, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("RadioButton", "RADIOBUTTON \"a\", 5, 1, 2, 3, 4", Item(0x50010004, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("AutoRadioButton", "AUTORADIOBUTTON \"a\", 5, 1, 2, 3, 4",
               Item(0x50010009, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("GroupBox", "GROUPBOX \"a\", 5, 1, 2, 3, 4", Item(0x50000007, 0, 5, Ordinal(0x80), Text(u"a"))),
    ControlRow("EditText", "EDITTEXT 5, 1, 2, 3, 4", Item(0x50810000, 0, 5, Ordinal(0x81), Text(u""))),
    ControlRow("ListBox", "LISTBOX 5, 1, 2, 3, 4", Item(0x50800001, 0, 5, Ordinal(0x83), Text(u""))),
    ControlRow("ComboBox", "COMBOBOX 5, 1, 2, 3, 4", Item(0x50010001, 0, 5, Ordinal(0x85), Text(u""))),
    ControlRow("ScrollBar", "SCROLLBAR 5, 1, 2, 3, 4", Item(0x50000000, 0, 5, Ordinal(0x84), Text(u""))),
    ControlRow("IconByNumberWithoutSize", "ICON 7, 5, 1, 2",
               Item(0x50000003, 0, 5, Ordinal(0x82), Ordinal(7), Word(1) + Word(2) + Word(0) + Word(0))),
    ControlRow("IconByNameWithSize", "ICON \"app\", 5, 1, 2, 3, 4",
               Item(0x50000003, 0, 5, Ordinal(0x82), Text(u"APP"))),
    ControlRow("ControlOfAPredefinedClass", "CONTROL \"x\", 5, \"Button\", 0x3, 1, 2, 3, 4",
               Item(0x50000003, 0, 5, Ordinal(0x80), Text(u"x"))),
    ControlRow("ControlOfAProgramsClass", "CONTROL \"\", 5, \"MyClass\", 0, 1, 2, 3, 4, 0x200",
               Item(0x50000000, 0x200, 5, Text(u"MyClass"), Text(u""))),
    ControlRow(
        "ControlWithCreationData", "CONTROL \"x\", 5, \"Button\", 0, 1, 2, 3, 4 BEGIN 1, 2 END",
        Item(0x50000000, 0, 5, Ordinal(0x80), Text(u"x"), Word(1) + Word(2) + Word(3) + Word(4), Word(1) + Word(2))),
    ControlRow("StyleAddsToTheDefaultAndNotTakesAway", "PUSHBUTTON \"b\", 5, 1, 2, 3, 4, 0x1 | NOT 0x10000L",
               Item(0x50000001, 0, 5, Ordinal(0x80), Text(u"b"))),
    ControlRow("StyleAndExtendedStyle", "EDITTEXT 5, 1, 2, 3, 4, 0x80, 0x200",
               Item(0x50810080, 0x200, 5, Ordinal(0x81), Text(u""))),
    ControlRow("NegativeIdentifier", "LTEXT \"a\", -1, 1, 2, 3, 4",
               Item(0x50020000, 0, 0xFFFF, Ordinal(0x82), Text(u"a"))),
};

// A script saved as UTF-16, as editors on the platform save them, with its byte order mark.
TEST(ScriptEncoding, Utf16ScriptReadsAsItsText)
{
    ScriptFolder folder;
    // The second character, U+4E2D, does not exist in code page 1252, so it survives only if the
    // file is decoded as UTF-16 from the start.
    const std::u16string text = u"1 RCDATA { L\"\u00E9\u4E2D\" }\r\n";
    // FF FE is the mark of little-endian UTF-16, matching the low byte first that Word writes for
    // each unit.
    Bytes bytes{0xFF, 0xFE};
    for (const char16_t unit : text) {
        bytes = bytes + Word(static_cast<std::uint16_t>(unit));
    }
    folder.WriteBytes("app.rc", bytes);
    const auto resources = folder.Compile("app.rc").resources;
    // Stops the test before resources[0] is read from an empty list.
    ASSERT_EQ(resources.size(), 1U);
    // An L"" string in RCDATA is stored as its UTF-16 units with no terminator, so Units is used
    // here and not Text.
    EXPECT_EQ(resources[0].data, Units(u"\u00E9\u4E2D"));
}

class ResourceStatementTest : public ::testing::TestWithParam<StatementRow> {};

// Compiles each row from real files in a folder of its own and compares the result resource by
// resource. The types, names and order are part of the expectation, not only the data.
TEST_P(ResourceStatementTest, CompilesToThePlatformLayout)
{
    const StatementRow& row = GetParam();
    ScriptFolder folder;
    folder.Write("app.rc", row.script);
    for (const auto& [name, bytes] : row.files) {
        // Rows name their files with '/', while a script may write the same path with a backslash,
        // as in "res\\app.ico" and data\blob.bin; both must lead to the file written here.
        folder.WriteBytes(name, bytes);
    }
    const auto resources = folder.Compile("app.rc").resources;
    // The loop uses one index for both lists, so a different count has to end the test here.
    ASSERT_EQ(resources.size(), row.resources.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // The checks below are the same lines for each resource, so this adds to a failure which
        // one it was, described by what was expected, such as "resource 2: #14 APP".
        SCOPED_TRACE("resource " + std::to_string(i) + ": " + Describe(row.resources[i].type) + " " +
                     Describe(row.resources[i].name));
        // Type and name are compared as text, so a mismatch reads as "#3" against "#14".
        EXPECT_EQ(Describe(resources[i].type), Describe(row.resources[i].type));
        EXPECT_EQ(Describe(resources[i].name), Describe(row.resources[i].name));
        EXPECT_EQ(resources[i].language, row.resources[i].language);
        // The whole data is compared, so missing padding or an extra terminator at the end fails
        // as surely as a wrong value.
        EXPECT_EQ(resources[i].data, row.resources[i].data);
    }
}

// The suffix from RowName() must be unique and alphanumeric, and control rows share this suite
// with the others, so their names must differ from all of those too.
INSTANTIATE_TEST_SUITE_P(Statements, ResourceStatementTest, ::testing::ValuesIn(kStatements), RowName());

} // namespace
} // namespace thinwin::test
