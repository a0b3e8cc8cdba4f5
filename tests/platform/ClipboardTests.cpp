// ClipboardTests: opening and owning the clipboard, its errors, WM_DESTROYCLIPBOARD, registered formats, the
// formats listed, and delayed rendering.
#include "PlatformTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

class ClipboardTest : public PlatformTest {
protected:
    void TearDown() override
    {
        log.SetHandler(nullptr);
        // The clipboard is the process's: the next test finds it closed and empty.
        CloseClipboard();
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        PlatformTest::TearDown();
    }

    static HGLOBAL AnsiBlock(const char* text)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
        GlobalUnlock(block);
        return block;
    }

    static std::string AnsiOf(HANDLE block)
    {
        const char* text = static_cast<const char*>(GlobalLock(block));
        std::string copy = text ? text : "(none)";
        GlobalUnlock(block);
        return copy;
    }

    // Puts text on the clipboard as a program does, from the window given.
    static void Copy(HWND window, const char* text)
    {
        ASSERT_TRUE(OpenClipboard(window));
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_NE(SetClipboardData(CF_TEXT, AnsiBlock(text)), nullptr);
        ASSERT_TRUE(CloseClipboard());
    }

    static std::vector<UINT> ListedFormats()
    {
        std::vector<UINT> formats;
        for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
            formats.push_back(format);
        }
        return formats;
    }
};

// One window at a time holds it open; the same window may open it again, and a bad window opens nothing.
TEST_F(ClipboardTest, OneWindowHoldsItOpenAtATime)
{
    HWND a = CreateTopLevel();
    HWND b = CreateTopLevel();
    EXPECT_TRUE(OpenClipboard(a));
    EXPECT_EQ(GetOpenClipboardWindow(), a);
    EXPECT_TRUE(OpenClipboard(a));
    SetLastError(0);
    EXPECT_FALSE(OpenClipboard(b));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);

    SetLastError(0);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x4321)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

    // Open for the task, no window names it.
    EXPECT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    EXPECT_FALSE(OpenClipboard(a));
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, CallsNeedingItOpenFailWhenItIsNot)
{
    HGLOBAL block = AnsiBlock("kept");
    SetLastError(0);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    SetLastError(0);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    SetLastError(0);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    SetLastError(0);
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    // The refused block is still the program's.
    EXPECT_EQ(GlobalFree(block), nullptr);
}

// EmptyClipboard makes the opener the owner; the previous owner hears WM_DESTROYCLIPBOARD while its data and its
// ownership are still there, and the clipboard then frees the data it took.
TEST_F(ClipboardTest, EmptyingTellsThePreviousOwnerThenFreesItsData)
{
    HWND a = CreateTopLevel();
    HWND b = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardOwner(), a);
    HGLOBAL block = AnsiBlock("from a");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), a);

    std::string seenByOwner;
    HWND ownerDuring = nullptr;
    log.Only({WM_DESTROYCLIPBOARD});
    log.Clear();
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_DESTROYCLIPBOARD) {
            ownerDuring = GetClipboardOwner();
            seenByOwner = AnsiOf(block);
        }
        return std::nullopt;
    });
    ASSERT_TRUE(OpenClipboard(b));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_TRUE(log.Matches({Msg(WM_DESTROYCLIPBOARD).To(a)}));
    EXPECT_EQ(ownerDuring, a);
    EXPECT_EQ(seenByOwner, "from a");
    EXPECT_EQ(GetClipboardOwner(), b);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(CountClipboardFormats(), 0);
    ASSERT_TRUE(CloseClipboard());
}

// Opened for no window, emptying leaves no owner, and data can then not be placed.
TEST_F(ClipboardTest, EmptiedWithoutAWindowItHasNoOwnerAndTakesNoData)
{
    HWND a = CreateTopLevel();
    Copy(a, "before");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    HGLOBAL block = AnsiBlock("refused");
    SetLastError(0);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(GlobalFree(block), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, PlacingReplacesTheFormatAndRefusesWhatIsNoGlobalMemory)
{
    HWND a = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL first = AnsiBlock("first");
    HGLOBAL second = AnsiBlock("second");
    EXPECT_EQ(SetClipboardData(CF_TEXT, first), first);
    EXPECT_EQ(SetClipboardData(CF_TEXT, second), second);
    EXPECT_EQ(GlobalSize(first), 0u);
    EXPECT_EQ(GetClipboardData(CF_TEXT), second);
    SetLastError(0);
    EXPECT_EQ(SetClipboardData(CF_TEXT, reinterpret_cast<HANDLE>(0x777)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetClipboardData(CF_TEXT), second);
    ASSERT_TRUE(CloseClipboard());
}

// Formats are listed as placed, then the text formats they synthesize; CountClipboardFormats counts the same.
TEST_F(ClipboardTest, ListsPlacedFormatsThenSynthesizedOnes)
{
    HWND a = CreateTopLevel();
    const UINT own = RegisterClipboardFormatA("Clipboard Test Records");
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(CF_TEXT, AnsiBlock("text"));
    HGLOBAL records = GlobalAlloc(GMEM_MOVEABLE, 3);
    SetClipboardData(own, records);
    EXPECT_EQ(ListedFormats(), (std::vector<UINT>{CF_TEXT, own, CF_UNICODETEXT}));
    SetLastError(ERROR_INVALID_DATA);
    EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_EQ(CountClipboardFormats(), 3);
    EXPECT_EQ(GetClipboardData(own), records);
    EXPECT_EQ(GetClipboardData(own + 1), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(own));
    EXPECT_FALSE(IsClipboardFormatAvailable(own + 1));
}

TEST_F(ClipboardTest, RegisteredFormatsAreNumberedByNameInAnyCase)
{
    const UINT format = RegisterClipboardFormatA("Clipboard Test Shapes");
    EXPECT_GE(format, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA("CLIPBOARD TEST SHAPES"), format);
    EXPECT_EQ(RegisterClipboardFormatW(L"clipboard test shapes"), format);
    EXPECT_NE(RegisterClipboardFormatA("Clipboard Test Lines"), format);
    EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
    EXPECT_EQ(RegisterClipboardFormatA(nullptr), 0u);
}

// Every emptying and every placing is a change; reading is not.
TEST_F(ClipboardTest, SequenceNumberCountsChanges)
{
    HWND a = CreateTopLevel();
    const DWORD start = GetClipboardSequenceNumber();
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardSequenceNumber(), start + 1);
    SetClipboardData(CF_TEXT, AnsiBlock("one"));
    EXPECT_EQ(GetClipboardSequenceNumber(), start + 2);
    GetClipboardData(CF_UNICODETEXT);
    GetClipboardData(CF_TEXT);
    EXPECT_EQ(GetClipboardSequenceNumber(), start + 2);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardSequenceNumber(), start + 2);
}

// A format placed with no data is asked of its owner with WM_RENDERFORMAT when a program wants it, and what the
// owner places there is the answer; the synthesized text format comes from it too.
TEST_F(ClipboardTest, DelayedFormatIsRenderedWhenAskedFor)
{
    HWND owner = CreateTopLevel();
    HWND reader = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(owner));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    HGLOBAL rendered = nullptr;
    log.Only({WM_RENDERFORMAT});
    log.Clear();
    log.SetHandler([&](HWND, UINT message, WPARAM format, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_RENDERFORMAT) {
            rendered = SetClipboardData(static_cast<UINT>(format), AnsiBlock("late"));
            return 0;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(OpenClipboard(reader));
    const HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const WCHAR*>(GlobalLock(wide))), L"late");
    GlobalUnlock(wide);
    EXPECT_NE(rendered, nullptr);
    EXPECT_EQ(GetClipboardData(CF_TEXT), rendered);
    EXPECT_TRUE(log.Matches({Msg(WM_RENDERFORMAT).To(owner).WParam(CF_TEXT)}));
    ASSERT_TRUE(CloseClipboard());
}

// An owner with formats still delayed renders them all before it is destroyed, ahead of its WM_DESTROY; what it
// leaves unrendered is gone, and the clipboard has no owner after.
TEST_F(ClipboardTest, DestroyedOwnerRendersAllFormatsFirst)
{
    HWND owner = CreateTopLevel();
    const UINT unrendered = RegisterClipboardFormatA("Clipboard Test Never Rendered");
    ASSERT_TRUE(OpenClipboard(owner));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(CF_TEXT, nullptr);
    SetClipboardData(unrendered, nullptr);
    ASSERT_TRUE(CloseClipboard());

    log.Only({WM_RENDERALLFORMATS, WM_RENDERFORMAT, WM_DESTROY});
    log.Clear();
    log.SetHandler([&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_RENDERALLFORMATS && OpenClipboard(window)) {
            if (GetClipboardOwner() == window) {
                SetClipboardData(CF_TEXT, AnsiBlock("kept"));
            }
            CloseClipboard();
            return 0;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(DestroyWindow(owner));
    EXPECT_TRUE(log.Matches({Msg(WM_RENDERALLFORMATS).To(owner), Msg(WM_DESTROY).To(owner)}));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EXPECT_FALSE(IsClipboardFormatAvailable(unrendered));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(AnsiOf(GetClipboardData(CF_TEXT)), "kept");
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, DestroyingTheWindowHoldingItOpenClosesIt)
{
    HWND a = CreateTopLevel();
    HWND b = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(DestroyWindow(a));
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    EXPECT_TRUE(OpenClipboard(b));
    EXPECT_TRUE(CloseClipboard());
}

} // namespace
} // namespace thinwin::test
