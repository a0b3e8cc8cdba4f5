// DialogResourceTests: dialogs by name from the module's resources, the menu a template names, and a template
// resource that claims more than its bytes hold.
#include "DialogTest.h"

#include "IdleSteps.h"

#include <thinwin/resources.h>

#include <gtest/gtest.h>

#include <vector>

namespace thinwin::test {
namespace {

constexpr WORD kButton = 0x0080;
constexpr WORD kAboutNumber = 101;
constexpr WORD kMenuNumber = 102;

std::vector<BYTE> BytesOf(TemplateBuilder& builder)
{
    const auto* start = reinterpret_cast<const BYTE*>(builder.Get());
    return std::vector<BYTE>(start, start + builder.Size());
}

// A menu template of one item, "&File", identifier 100.
std::vector<BYTE> FileMenu()
{
    std::vector<BYTE> bytes = {0, 0, 0, 0, 0x80, 0, 100, 0};
    for (const char c : std::string("&File")) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// The resources these tests look up, registered once: the module keeps them for the rest of the program.
struct DialogResources {
    std::vector<BYTE> about;
    std::vector<BYTE> withMenu;
    std::vector<BYTE> truncated;
    std::vector<BYTE> menu;

    DialogResources()
    {
        TemplateBuilder aboutBuilder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION, 0, 0, 120, 50);
        aboutBuilder.Title(std::wstring(L"About"))
            .Item({kButton, std::wstring(L"OK"), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 4, 40, 14,
                   IDOK});
        about = BytesOf(aboutBuilder);

        TemplateBuilder menuBuilder(TemplateBuilder::Form::Extended, WS_POPUP | WS_CAPTION, 0, 0, 120, 50);
        menuBuilder.Menu(WORD{kMenuNumber}).Title(std::wstring(L"With a menu"));
        withMenu = BytesOf(menuBuilder);

        // Two items claimed, one written, and the resource ends with it.
        TemplateBuilder shortBuilder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 80, 40);
        shortBuilder.Title(std::wstring(L"Short")).Item({kButton, std::wstring(L"only"), WS_CHILD, 0, 0, 10, 10, 1});
        shortBuilder.ClaimItems(2);
        truncated = BytesOf(shortBuilder);

        menu = FileMenu();
        const thinwin_resource_entry entries[] = {
            {MAKEINTRESOURCEW(5), L"ABOUTBOX", 0, about.data(), static_cast<DWORD>(about.size())},
            {MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(kAboutNumber), 0, withMenu.data(),
             static_cast<DWORD>(withMenu.size())},
            {MAKEINTRESOURCEW(5), L"TRUNCATED", 0, truncated.data(), static_cast<DWORD>(truncated.size())},
            {MAKEINTRESOURCEW(4), MAKEINTRESOURCEW(kMenuNumber), 0, menu.data(), static_cast<DWORD>(menu.size())},
        };
        registered = thinwin_register_resources(entries, 4) != FALSE;
    }

    bool registered = false;
};

const DialogResources& Resources()
{
    static const DialogResources kResources;
    return kResources;
}

class DialogResourceTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_TRUE(Resources().registered);
    }
};

TEST_F(DialogResourceTest, DialogBoxFindsItsTemplateByNameInEitherForm)
{
    const HWND owner = OpenOwner();
    const HINSTANCE module = GetModuleHandleA(nullptr);
    HWND seenDialog = nullptr;
    INT_PTR wide = 0;
    INT_PTR narrow = 0;
    {
        IdleSteps steps({[&] {
                             seenDialog = Seen({WM_INITDIALOG}).back().hwnd;
                             EndDialog(seenDialog, 11);
                         },
                         [&] { EndDialog(Seen({WM_INITDIALOG}).back().hwnd, 12); }});
        wide = DialogBoxParamW(module, L"AboutBox", owner, DialogProc, 0);
        narrow = DialogBoxA(module, "aboutbox", owner, DialogProc);
    }
    EXPECT_EQ(wide, 11);
    EXPECT_EQ(narrow, 12);
    EXPECT_FALSE(IsWindow(seenDialog));
    EXPECT_EQ(Seen({WM_INITDIALOG}).size(), 2U);
}

// A template's menu comes from the module too, and the client area keeps the template's size beneath it.
TEST_F(DialogResourceTest, CreateDialogByNumberLoadsTheMenuItsTemplateNames)
{
    const HWND dialog =
        CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kAboutNumber), nullptr, DialogProc, 0);
    Track(dialog);
    ASSERT_NE(dialog, nullptr) << GetLastError();
    const HMENU menu = GetMenu(dialog);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    EXPECT_EQ(GetMenuItemID(menu, 0), 100U);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, MulDiv(120, LOWORD(GetDialogBaseUnits()), 4));
    EXPECT_EQ(client.bottom, MulDiv(50, HIWORD(GetDialogBaseUnits()), 8));
}

TEST_F(DialogResourceTest, ANameTheModuleLacksFails)
{
    SetLastError(0);
    EXPECT_EQ(CreateDialogParamW(GetModuleHandleA(nullptr), L"NOSUCHDIALOG", nullptr, DialogProc, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    SetLastError(0);
    EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), "NOSUCHDIALOG", nullptr, DialogProc, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// The resource's size bounds the reading: the second item it claims lies past its end, so the template fails
// rather than reading what follows.
TEST_F(DialogResourceTest, ATemplateClaimingMoreThanItsResourceHoldsFails)
{
    SetLastError(0);
    EXPECT_EQ(CreateDialogParamW(GetModuleHandleA(nullptr), L"TRUNCATED", nullptr, DialogProc, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(FindWindowA(nullptr, "Short"), nullptr);
    EXPECT_EQ(DialogBoxParamW(GetModuleHandleA(nullptr), L"TRUNCATED", nullptr, DialogProc, 0), -1);
    EXPECT_TRUE(Seen({WM_INITDIALOG}).empty());
}

} // namespace
} // namespace thinwin::test
