// ResourceLookupTests: FindResource and FindResourceEx over a registered table: names, numbers, case, languages, the
// code for each kind of miss, and the bytes LoadResource hands back.
#include "ResourceBytes.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr WORD kEnglishUk = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK);
constexpr WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
constexpr WORD kGermanOnly = MAKELANGID(LANG_GERMAN, SUBLANG_NEUTRAL);
constexpr WORD kAustrian = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN);
constexpr WORD kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
constexpr WORD kCanadian = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN);
constexpr WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD kUnusedType = 250;

std::vector<BYTE> Text(const char* text)
{
    return {text, text + std::strlen(text)};
}

// GREETING in American English, in German of no country and neutral; number 7 only in Canadian French, then in
// French; a type named CUSTOM holding number 300; an empty one.
void RegisterLookupTable()
{
    static const bool kRegistered = [] {
        Register({
            {MAKEINTRESOURCEW(10), L"GREETING", kEnglishUs, Text("hello")},
            {MAKEINTRESOURCEW(10), L"GREETING", kGermanOnly, Text("hallo")},
            {MAKEINTRESOURCEW(10), L"GREETING", kNeutral, Text("neutral")},
            {MAKEINTRESOURCEW(10), MAKEINTRESOURCEW(7), kFrench, Text("bonjour")},
            {MAKEINTRESOURCEW(10), MAKEINTRESOURCEW(7), kCanadian, Text("allo")},
            {L"CUSTOM", MAKEINTRESOURCEW(300), kNeutral, Text("custom")},
            {MAKEINTRESOURCEW(10), L"EMPTY", kNeutral, {}},
        });
        return true;
    }();
    (void)kRegistered;
}

class ResourceLookupTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLookupTable(); }
};

std::string BytesOf(HMODULE module, HRSRC found)
{
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return bytes ? std::string(bytes, SizeofResource(module, found)) : std::string("(no memory)");
}

struct LookupCase {
    const char* name;
    HMODULE module;
    LPCSTR type;
    LPCSTR resource;
    int language;      // -1 for FindResource, which takes none
    const char* bytes; // what the resource found holds, null for a miss
    DWORD error;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

const HMODULE kProgram = GetModuleHandleA(nullptr);
const HMODULE kForeign = reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x12340000));

const LookupCase kLookups[] = {
    {"ByNameInTheThreadsLanguage", nullptr, RT_RCDATA, "GREETING", -1, "hello", 0},
    {"NamesIgnoreCase", nullptr, RT_RCDATA, "greeting", -1, "hello", 0},
    {"TheProgramsOwnHandle", kProgram, RT_RCDATA, "Greeting", -1, "hello", 0},
    {"TypeByName", nullptr, "custom", MAKEINTRESOURCEA(300), -1, "custom", 0},
    {"HashDigitsAreTheNumber", nullptr, "Custom", "#300", -1, "custom", 0},
    {"HashDigitsForTheType", nullptr, "#10", "GREETING", -1, "hello", 0},
    {"HashWithMoreThanDigitsIsAName", nullptr, RT_RCDATA, "#7a", -1, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    {"ANumberIsNotItsName", nullptr, RT_RCDATA, "7", -1, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    {"NeutralFindsAnyLanguageLast", nullptr, RT_RCDATA, MAKEINTRESOURCEA(7), -1, "bonjour", 0},
    {"ExactLanguage", nullptr, RT_RCDATA, "GREETING", kEnglishUs, "hello", 0},
    {"NeutralAsksForTheThreadsLanguage", nullptr, RT_RCDATA, "GREETING", kNeutral, "hello", 0},
    {"PrimaryLanguageOfACountry", nullptr, RT_RCDATA, "GREETING", kGerman, "hallo", 0},
    {"PrimaryLanguageOfAnotherCountry", nullptr, RT_RCDATA, "GREETING", kAustrian, "hallo", 0},
    {"NeutralWhenTheLanguageIsMissing", nullptr, RT_RCDATA, "GREETING", kFrench, "neutral", 0},
    {"AnotherCountryOfTheLanguageIsNotTaken", nullptr, RT_RCDATA, "GREETING", kEnglishUk, "neutral", 0},
    {"ExactBeforeOtherCountries", nullptr, RT_RCDATA, MAKEINTRESOURCEA(7), kCanadian, "allo", 0},
    {"NoLanguageThatFits", nullptr, RT_RCDATA, MAKEINTRESOURCEA(7), kEnglishUs, nullptr, ERROR_RESOURCE_LANG_NOT_FOUND},
    {"MissingType", nullptr, MAKEINTRESOURCEA(kUnusedType), "GREETING", -1, nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},
    {"MissingTypeBeforeLanguage", nullptr, MAKEINTRESOURCEA(kUnusedType), "GREETING", kFrench, nullptr,
     ERROR_RESOURCE_TYPE_NOT_FOUND},
    {"MissingName", nullptr, RT_RCDATA, "FAREWELL", -1, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    {"MissingNumber", nullptr, RT_RCDATA, MAKEINTRESOURCEA(8), kNeutral, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    {"NameOfAnotherType", nullptr, "CUSTOM", "GREETING", -1, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
    {"AModuleThatIsNotTheProgram", kForeign, RT_RCDATA, "GREETING", -1, nullptr, ERROR_MOD_NOT_FOUND},
    {"AnEmptyResource", nullptr, RT_RCDATA, "EMPTY", -1, "", 0},
};

class LookupTable : public ResourceLookupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTable, NarrowFormFindsOrSaysWhy)
{
    const LookupCase& c = GetParam();
    SetLastError(ERROR_SUCCESS);
    const HRSRC found = c.language < 0 ? FindResourceA(c.module, c.resource, c.type)
                                       : FindResourceExA(c.module, c.type, c.resource, static_cast<WORD>(c.language));
    if (!c.bytes) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(GetLastError(), c.error);
        return;
    }
    ASSERT_NE(found, nullptr) << "last error " << GetLastError();
    EXPECT_EQ(BytesOf(c.module, found), c.bytes);
}

// The wide form takes the same names as wide text, and reaches the same resource or the same code.
TEST_P(LookupTable, WideFormAgrees)
{
    const LookupCase& c = GetParam();
    const auto wide = [](LPCSTR name) -> std::wstring {
        return IS_INTRESOURCE(name) ? std::wstring() : std::wstring(name, name + std::strlen(name));
    };
    const std::wstring typeText = wide(c.type);
    const std::wstring nameText = wide(c.resource);
    const LPCWSTR type = IS_INTRESOURCE(c.type) ? reinterpret_cast<LPCWSTR>(c.type) : typeText.c_str();
    const LPCWSTR name = IS_INTRESOURCE(c.resource) ? reinterpret_cast<LPCWSTR>(c.resource) : nameText.c_str();
    SetLastError(ERROR_SUCCESS);
    const HRSRC found = c.language < 0 ? FindResourceW(c.module, name, type)
                                       : FindResourceExW(c.module, type, name, static_cast<WORD>(c.language));
    const HRSRC narrow = c.language < 0 ? FindResourceA(c.module, c.resource, c.type)
                                        : FindResourceExA(c.module, c.type, c.resource, static_cast<WORD>(c.language));
    EXPECT_EQ(found, narrow);
    if (!c.bytes) {
        EXPECT_EQ(GetLastError(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, LookupTable, ::testing::ValuesIn(kLookups), RowName());

TEST_F(ResourceLookupTest, LoadedMemoryIsTheRegisteredBytesItself)
{
    const HRSRC found = FindResourceA(nullptr, "GREETING", RT_RCDATA);
    ASSERT_NE(found, nullptr);
    const HGLOBAL memory = LoadResource(nullptr, found);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(LockResource(memory), memory);
    EXPECT_EQ(LoadResource(kProgram, found), memory) << "every load answers the module's one copy";
    EXPECT_EQ(SizeofResource(nullptr, found), 5u);
    EXPECT_FALSE(FreeResource(memory));
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(memory)), 5), "hello")
        << "freeing leaves the module's memory as it was";
}

TEST_F(ResourceLookupTest, ABadHandleOrModuleLoadsNothing)
{
    const HRSRC found = FindResourceA(nullptr, "GREETING", RT_RCDATA);
    ASSERT_NE(found, nullptr);
    struct Row {
        const char* name;
        HMODULE module;
        HRSRC handle;
        DWORD error;
    };
    const Row rows[] = {
        {"a null handle", nullptr, nullptr, ERROR_INVALID_HANDLE},
        {"a made-up handle", nullptr, reinterpret_cast<HRSRC>(static_cast<ULONG_PTR>(0x5000)), ERROR_INVALID_HANDLE},
        {"one past the last", nullptr, reinterpret_cast<HRSRC>(reinterpret_cast<ULONG_PTR>(found) + 1000),
         ERROR_INVALID_HANDLE},
        {"another module", kForeign, found, ERROR_MOD_NOT_FOUND},
    };
    for (const Row& row : rows) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadResource(row.module, row.handle), nullptr) << row.name;
        EXPECT_EQ(GetLastError(), row.error) << row.name;
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(SizeofResource(row.module, row.handle), 0u) << row.name;
        EXPECT_EQ(GetLastError(), row.error) << row.name;
    }
}

} // namespace
} // namespace thinwin::test
