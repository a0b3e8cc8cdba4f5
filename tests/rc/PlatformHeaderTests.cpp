// Platform header tests: a script as programs write it, with <windows.h> and its own resource.h, compiled against
// the stand-in's headers.
#include "LayoutBytes.h"
#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

// Scripts compiled with these options find <windows.h> and <winres.h> in the directory that the
// build passes in as THINWIN_PLATFORM_INCLUDE.
rc::PreprocessOptions PlatformPath()
{
    rc::PreprocessOptions options;
    options.includeDirectories.emplace_back(THINWIN_PLATFORM_INCLUDE);
    return options;
}

// Both type and name must match as numbers, so a resource named by a string is not found. The
// result points into the caller's vector and is valid only as long as that is; null means no
// match.
const rc::CompiledResource* Find(const std::vector<rc::CompiledResource>& resources, std::uint16_t type,
                                 std::uint16_t name)
{
    for (const auto& resource : resources) {
        if (resource.type == rc::ResourceId::Number(type) && resource.name == rc::ResourceId::Number(name)) {
            return &resource;
        }
    }
    return nullptr;
}

TEST(PlatformHeaders, ScriptWithWindowsHeaderAndItsOwnIdentifiers)
{
    ScriptFolder folder;
    // IDC_AGREE is an expression over another identifier, so the script compiler has to evaluate
    // it: 101 + 1 = 102, the id expected in the check box below.
    folder.Write("resource.h", "#define IDM_MAIN 100\n#define IDM_EXIT 101\n#define IDD_ABOUT 200\n"
                               "#define IDC_AGREE (IDM_EXIT + 1)\n#define IDA_MAIN 300\n");
    folder.Write("app.rc", "#include <windows.h>\n#include \"resource.h\"\n"
                           "IDM_MAIN MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
                           "        MENUITEM \"E&xit\", IDM_EXIT, GRAYED\n    END\nEND\n"
                           "IDD_ABOUT DIALOG 0, 0, 100, 40\nSTYLE WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                           "BEGIN\n    AUTOCHECKBOX \"&Agree\", IDC_AGREE, 5, 5, 60, 10, NOT WS_TABSTOP\n"
                           "    CTEXT \"x\", IDOK, 5, 20, 60, 10, SS_CENTER | WS_BORDER\nEND\n"
                           "IDA_MAIN ACCELERATORS\nBEGIN\n    VK_F1, IDM_EXIT, VIRTKEY\nEND\n");
    const auto resources = folder.Compile("app.rc", PlatformPath()).resources;
    ASSERT_EQ(resources.size(), 3U);

    const auto* menu = Find(resources, 4, 100);
    ASSERT_NE(menu, nullptr);
    // After two zero header words, 0x90 is MF_POPUP (0x10) with the end mark (0x80), and a popup
    // has no id. 0x81 is MF_GRAYED (1) with the end mark, followed by id 101.
    EXPECT_EQ(menu->data, Word(0) + Word(0) + Word(0x90) + Text(u"&File") + Word(0x81) + Word(101) + Text(u"E&xit"));

    const auto* dialog = Find(resources, 5, 200);
    ASSERT_NE(dialog, nullptr);
    // The style is WS_POPUP, WS_CAPTION and WS_SYSMENU combined. Word(2) counts the controls, and
    // the last three zeros stand for no menu, the default class and an empty title.
    const Bytes header =
        Dword(0x80C80000) + Dword(0) + Word(2) + Word(0) + Word(0) + Word(100) + Word(40) + Word(0) + Word(0) + Word(0);
    // 0x50000003 is WS_CHILD, WS_VISIBLE and BS_AUTOCHECKBOX; NOT WS_TABSTOP has removed the tab
    // stop that the statement gives by default. 0xFFFF, 0x80 names the button class by number.
    const Bytes check = Dword(0x50000003) + Dword(0) + Word(5) + Word(5) + Word(60) + Word(10) + Word(102) +
                        Word(0xFFFF) + Word(0x80) + Text(u"&Agree") + Word(0);
    // 0x50820001 adds WS_BORDER from the script and the WS_GROUP that CTEXT brings by default to
    // child, visible and SS_CENTER.
    const Bytes text = Dword(0x50820001) + Dword(0) + Word(5) + Word(20) + Word(60) + Word(10) + Word(1) +
                       Word(0xFFFF) + Word(0x82) + Text(u"x") + Word(0);
    // Each control must start on a multiple of four. The header is 24 bytes and the check box 38,
    // so 62 bytes need 2 of padding; nothing is padded after the last control.
    EXPECT_EQ(dialog->data, header + check + PadFrom(header.size() + check.size()) + text);

    const auto* accelerators = Find(resources, 9, 300);
    ASSERT_NE(accelerators, nullptr);
    // 0x81 is the virtual-key flag (1) with the last-entry mark (0x80), and 0x70 is VK_F1. The
    // closing zero word fills the entry to 8 bytes.
    EXPECT_EQ(accelerators->data, Word(0x81) + Word(0x70) + Word(101) + Word(0));
}

// The platform's resource header is its <windows.h> as a script sees it, and names the "no identifier" of a static.
TEST(PlatformHeaders, ResourceHeaderGivesWindowsNamesAndStaticIdentifier)
{
    ScriptFolder folder;
    folder.Write("app.rc", "#include <winres.h>\n1 RCDATA { IDC_STATIC, IDCANCEL }\n");
    const auto resources = folder.Compile("app.rc", PlatformPath()).resources;
    ASSERT_EQ(resources.size(), 1U);
    // IDC_STATIC is -1, stored as the 16-bit word 0xFFFF, and IDCANCEL is 2.
    EXPECT_EQ(resources[0].data, Word(0xFFFF) + Word(2));
}

// A version block as programs write it, by the platform's names, compiles to the block written with their numbers.
TEST(PlatformHeaders, VersionInfoByNameIsVersionInfoByNumber)
{
    const char* body = "FILEVERSION 1,2,3,4\nPRODUCTVERSION 1,2,3,4\nBEGIN\n  BLOCK \"VarFileInfo\"\n  BEGIN\n"
                       "    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n";
    ScriptFolder folder;
    folder.Write("named.rc",
                 std::string("#include <windows.h>\nVS_VERSION_INFO VERSIONINFO\n"
                             "FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\nFILEFLAGS VS_FF_DEBUG | VS_FF_PRERELEASE\n"
                             "FILEOS VOS_NT_WINDOWS32\nFILETYPE VFT_APP\nFILESUBTYPE VFT2_UNKNOWN\n") +
                     body);
    folder.Write("numbered.rc", std::string("1 VERSIONINFO\nFILEFLAGSMASK 0x3fL\nFILEFLAGS 0x3L\nFILEOS 0x40004L\n"
                                            "FILETYPE 0x1L\nFILESUBTYPE 0x0L\n") +
                                    body);
    const auto named = folder.Compile("named.rc", PlatformPath()).resources;
    // Default options give no platform include directory, so the numbers in this script owe
    // nothing to the headers under test.
    const auto numbered = folder.Compile("numbered.rc", rc::PreprocessOptions{}).resources;
    ASSERT_EQ(named.size(), 1U);
    ASSERT_EQ(numbered.size(), 1U);
    EXPECT_EQ(named[0].type, rc::ResourceId::Number(16));
    // VS_VERSION_INFO must have been replaced by 1; left undefined, it would have become a string
    // name.
    EXPECT_EQ(named[0].name, rc::ResourceId::Number(1));
    EXPECT_EQ(named[0].data, numbered[0].data);
}

} // namespace
} // namespace thinwin::test
