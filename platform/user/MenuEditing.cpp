// MenuEditing: the calls that find, change, add and take away a menu's items (CheckMenuItem, EnableMenuItem,
// GetMenuState, InsertMenu, ModifyMenu, RemoveMenu, DeleteMenu, the MENUITEMINFO calls and the default item).
#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "user/Menu.h"
#include "user/MenuPainter.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace thinwin {
namespace {

// The kinds of item whose last argument is a bitmap or the program's own value: the stand-in draws neither, so it
// refuses them rather than show an empty item.
constexpr UINT kBitmapItem = 0x0004;
constexpr UINT kOwnerDrawItem = 0x0100;
// What an item keeps of the flags AppendMenu, InsertMenu and ModifyMenu take.
constexpr UINT kFlagBits =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_SEPARATOR | MF_RIGHTJUSTIFY;
constexpr UINT kTypeBits = MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_RADIOCHECK | MFT_SEPARATOR | MFT_RIGHTJUSTIFY;
constexpr UINT kStateBits = MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT;
constexpr UINT kInfoMasks = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA | MIIM_STRING | MIIM_FTYPE;

bool Fail(DWORD error)
{
    SetLastError(error);
    return false;
}

// Depth first through the pop-ups, the first command item with the identifier.
bool FindCommand(HMENU handle, UINT command, ItemPlace& place, int depth)
{
    Menu* menu = FindMenuRecord(handle);
    // Pop-ups cannot hold their own menus, so the depth only guards a chain longer than any menu shows.
    if (!menu || depth > 64) {
        return false;
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.Popup()) {
            if (FindCommand(item.Popup(), command, place, depth + 1)) {
                return true;
            }
        } else if (static_cast<UINT>(item.id) == command) {
            place = ItemPlace{handle, menu, i};
            return true;
        }
    }
    return false;
}

bool HoldsMenu(HMENU menu, HMENU wanted, int depth)
{
    const Menu* m = FindMenuRecord(menu);
    if (menu == wanted) {
        return true;
    }
    if (!m || depth > 64) {
        return false;
    }
    return std::any_of(m->items.begin(), m->items.end(), [&](const MenuItem& item) {
        return item.Popup() && HoldsMenu(item.Popup(), wanted, depth + 1);
    });
}

// A menu keeps one default item.
void ClearDefaults(Menu& menu)
{
    for (MenuItem& item : menu.items) {
        item.flags &= ~static_cast<UINT>(MF_DEFAULT);
    }
}

// The text of an item both forms read: the narrow one through the code page.
std::wstring TextOf(const char* text)
{
    return text ? WideFromAnsi(text) : std::wstring();
}

std::wstring TextOf(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring();
}

std::string TextFor(const std::wstring& text, char /*form*/)
{
    return AnsiFromWide(text);
}

std::wstring TextFor(const std::wstring& text, wchar_t /*form*/)
{
    return text;
}

template <typename Info>
bool InfoSizeFits(const Info* info)
{
    // The structure as it was before hbmpItem was added is still taken.
    return info && (info->cbSize == sizeof(Info) || info->cbSize == offsetof(Info, hbmpItem));
}

// The structure is checked before the item is looked for.
template <typename Info>
bool InfoIsReadable(const Info* info)
{
    return (InfoSizeFits(info) && !(info->fMask & ~kInfoMasks)) || Fail(ERROR_INVALID_PARAMETER);
}

// Checks a MENUITEMINFO a program hands in and applies it to an item; nothing changes when it is refused.
template <typename Info>
bool ApplyInfo(HMENU holder, const Info* info, MenuItem& item, bool& newDefault)
{
    const UINT mask = info->fMask;
    const bool setsType = (mask & (MIIM_TYPE | MIIM_FTYPE)) != 0;
    if ((setsType && (info->fType & ~kTypeBits)) || ((mask & MIIM_STATE) && (info->fState & ~kStateBits))) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if ((mask & MIIM_SUBMENU) && info->hSubMenu && !CanHangPopup(holder, info->hSubMenu)) {
        return false;
    }
    MenuItem changed = item;
    if (setsType) {
        changed.flags = (changed.flags & ~kTypeBits) | info->fType;
    }
    // MIIM_TYPE sets the text with a string type; MIIM_STRING sets it whatever the type.
    if ((mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(info->fType & MFT_SEPARATOR))) {
        changed.text = TextOf(info->dwTypeData);
    }
    if (changed.flags & MF_SEPARATOR) {
        changed.text.clear();
    }
    if (mask & MIIM_STATE) {
        changed.flags = (changed.flags & ~kStateBits) | info->fState;
    }
    if (mask & MIIM_ID) {
        changed.id = info->wID;
    }
    if (mask & MIIM_SUBMENU) {
        changed.submenu = info->hSubMenu;
        changed.flags = info->hSubMenu ? (changed.flags | MF_POPUP) : (changed.flags & ~static_cast<UINT>(MF_POPUP));
    }
    if (mask & MIIM_DATA) {
        changed.data = info->dwItemData;
    }
    newDefault = (mask & MIIM_STATE) && (info->fState & MFS_DEFAULT);
    item = std::move(changed);
    return true;
}

// Copies what fits of the text and ends it; cch answers the text's whole length, as the call's length query does.
template <typename Info>
void FillText(Info& info, const MenuItem& item)
{
    using Char = std::remove_pointer_t<decltype(info.dwTypeData)>;
    const auto text = TextFor(item.text, Char{});
    if (info.dwTypeData && info.cch > 0) {
        const std::size_t n = std::min<std::size_t>(text.size(), info.cch - 1);
        std::copy_n(text.data(), n, info.dwTypeData);
        info.dwTypeData[n] = Char{};
    }
    info.cch = static_cast<UINT>(text.size());
}

template <typename Info>
BOOL GetItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, Info* info)
{
    ItemPlace place;
    if (!InfoIsReadable(info) || !FindItem(hmenu, item, fByPosition != FALSE, place)) {
        return FALSE;
    }
    const MenuItem& found = place.Item();
    const UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) {
        info->fType = found.flags & kTypeBits;
    }
    if (mask & MIIM_STATE) {
        info->fState = found.flags & kStateBits;
    }
    if (mask & MIIM_ID) {
        info->wID = static_cast<UINT>(found.id);
    }
    if (mask & MIIM_SUBMENU) {
        info->hSubMenu = found.Popup();
    }
    if (mask & MIIM_DATA) {
        info->dwItemData = found.data;
    }
    if ((mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(found.flags & MF_SEPARATOR))) {
        FillText(*info, found);
    } else if (mask & MIIM_TYPE) {
        info->cch = 0;
    }
    return TRUE;
}

template <typename Info>
BOOL SetItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, const Info* info)
{
    ItemPlace place;
    if (!InfoIsReadable(info) || !FindItem(hmenu, item, fByPosition != FALSE, place)) {
        return FALSE;
    }
    MenuItem& found = place.Item();
    bool newDefault = false;
    MenuItem changed = found;
    if (!ApplyInfo(place.handle, info, changed, newDefault)) {
        return FALSE;
    }
    if (newDefault) {
        ClearDefaults(*place.menu);
    }
    place.menu->items[place.index] = std::move(changed);
    ItemsChanged(place.handle, *place.menu);
    return TRUE;
}

template <typename Info>
BOOL InsertItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, const Info* info)
{
    HMENU holder = hmenu;
    std::size_t at = static_cast<std::size_t>(-1);
    if (!InfoIsReadable(info)) {
        return FALSE;
    }
    if (fByPosition) {
        if (!FindMenuWithError(hmenu)) {
            return FALSE;
        }
        at = item;
    } else {
        ItemPlace place;
        if (!FindItem(hmenu, item, false, place)) {
            return FALSE;
        }
        holder = place.handle;
        at = place.index;
    }
    MenuItem made;
    bool newDefault = false;
    if (!ApplyInfo(holder, info, made, newDefault)) {
        return FALSE;
    }
    if (newDefault) {
        ClearDefaults(*FindMenuRecord(holder));
    }
    return PlaceItem(holder, at, std::move(made));
}

// InsertMenu's place: before a position (at the end past the last) or before a command, in whichever menu holds it.
bool InsertPlace(HMENU hMenu, UINT uPosition, UINT uFlags, HMENU& holder, std::size_t& at)
{
    if (uFlags & MF_BYPOSITION) {
        holder = hMenu;
        at = uPosition;
        return FindMenuWithError(hMenu) != nullptr;
    }
    ItemPlace place;
    if (!FindItem(hMenu, uPosition, false, place)) {
        return false;
    }
    holder = place.handle;
    at = place.index;
    return true;
}

BOOL InsertWithFlags(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, const std::wstring& text)
{
    HMENU holder = nullptr;
    std::size_t at = 0;
    MenuItem item;
    return InsertPlace(hMenu, uPosition, uFlags, holder, at) && ItemFromFlags(uFlags, uIDNewItem, text, item) &&
           PlaceItem(holder, at, std::move(item));
}

BOOL ModifyWithFlags(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, const std::wstring& text)
{
    ItemPlace place;
    MenuItem item;
    if (!FindItem(hMnu, uPosition, (uFlags & MF_BYPOSITION) != 0, place) ||
        !ItemFromFlags(uFlags, uIDNewItem, text, item)) {
        return FALSE;
    }
    if (item.Popup() && !CanHangPopup(place.handle, item.Popup())) {
        return FALSE;
    }
    MenuItem& old = place.Item();
    const HMENU replaced = old.Popup();
    item.data = old.data;
    item.flags |= old.flags & MF_DEFAULT;
    old = std::move(item);
    ItemsChanged(place.handle, *place.menu);
    // The pop-up the item opened goes with it, unless the item still opens it.
    if (replaced && replaced != place.menu->items[place.index].Popup() && FindMenuRecord(replaced)) {
        DestroyMenu(replaced);
    }
    return TRUE;
}

BOOL TakeItem(HMENU hMenu, UINT uPosition, UINT uFlags, bool destroyPopup)
{
    ItemPlace place;
    if (!FindItem(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, place)) {
        return FALSE;
    }
    const HMENU popup = place.Item().Popup();
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (place.menu->highlighted >= static_cast<int>(place.menu->items.size())) {
        place.menu->highlighted = -1;
    }
    ItemsChanged(place.handle, *place.menu);
    if (destroyPopup && popup && FindMenuRecord(popup)) {
        DestroyMenu(popup);
    }
    return TRUE;
}

} // namespace

bool FindItem(HMENU menu, UINT item, bool byPosition, ItemPlace& place)
{
    Menu* m = FindMenuWithError(menu);
    if (!m) {
        return false;
    }
    if (byPosition) {
        if (item >= m->items.size()) {
            return Fail(ERROR_MENU_ITEM_NOT_FOUND);
        }
        place = ItemPlace{menu, m, item};
        return true;
    }
    return FindCommand(menu, item, place, 0) || Fail(ERROR_MENU_ITEM_NOT_FOUND);
}

bool CanHangPopup(HMENU menu, HMENU popup)
{
    if (!FindMenuRecord(popup)) {
        return Fail(ERROR_INVALID_MENU_HANDLE);
    }
    // A menu inside itself would open without end and be destroyed twice.
    if (HoldsMenu(popup, menu, 0)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return true;
}

bool PlaceItem(HMENU handle, std::size_t at, MenuItem item)
{
    Menu* menu = FindMenuWithError(handle);
    if (!menu || (item.Popup() && !CanHangPopup(handle, item.Popup()))) {
        return false;
    }
    at = std::min(at, menu->items.size());
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    if (menu->highlighted >= static_cast<int>(at)) {
        ++menu->highlighted;
    }
    ItemsChanged(handle, *menu);
    return true;
}

bool ItemFromFlags(UINT flags, UINT_PTR idOrPopup, const std::wstring& text, MenuItem& item)
{
    if (flags & (kBitmapItem | kOwnerDrawItem)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    item = MenuItem{};
    item.flags = flags & kFlagBits;
    item.id = idOrPopup;
    if (flags & MF_POPUP) {
        item.submenu = reinterpret_cast<HMENU>(idOrPopup);
        if (!FindMenuRecord(item.submenu)) {
            return Fail(ERROR_INVALID_MENU_HANDLE);
        }
    }
    if (!(flags & MF_SEPARATOR)) {
        item.text = text;
    }
    return true;
}

bool FlagsCarryText(UINT flags, const void* text)
{
    return text && !(flags & (MF_SEPARATOR | kBitmapItem | kOwnerDrawItem));
}

void ItemsChanged(HMENU handle, Menu& menu)
{
    // A menu is laid out all at once, so an empty first place means every place is empty already and a long run of
    // appends stays linear.
    if (!menu.items.empty() && !IsEmpty(menu.items.front().rect)) {
        for (MenuItem& each : menu.items) {
            each.rect = RECT{};
        }
    }
    // A pop-up showing now is painted and hit-tested from its places at once, so it is laid out again here, in the
    // window it has.
    if (const HWND shown = WindowShowingPopup(handle)) {
        LayoutPopupMenu(menu);
        InvalidateRect(shown, nullptr, FALSE);
    }
}

} // namespace thinwin

using thinwin::ClearDefaults;
using thinwin::FindItem;
using thinwin::FindMenuRecord;
using thinwin::FindMenuWithError;
using thinwin::FlagsCarryText;
using thinwin::GetItemInfo;
using thinwin::InsertItemInfo;
using thinwin::InsertWithFlags;
using thinwin::ItemPlace;
using thinwin::ItemsChanged;
using thinwin::Menu;
using thinwin::MenuItem;
using thinwin::ModifyWithFlags;
using thinwin::SetItemInfo;
using thinwin::TakeItem;
using thinwin::TextOf;

extern "C" {

DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    ItemPlace place;
    if (!FindItem(hMenu, uIDCheckItem, (uCheck & MF_BYPOSITION) != 0, place)) {
        return static_cast<DWORD>(-1);
    }
    MenuItem& item = place.Item();
    const DWORD previous = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~static_cast<UINT>(MF_CHECKED)) | (uCheck & MF_CHECKED);
    ItemsChanged(place.handle, *place.menu);
    return previous;
}

BOOL WINAPI CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags)
{
    const bool byPosition = (flags & MF_BYPOSITION) != 0;
    ItemPlace from;
    ItemPlace to;
    if (!FindItem(hmenu, first, byPosition, from) || !FindItem(hmenu, last, byPosition, to)) {
        return FALSE;
    }
    // The group is a run of one menu's items, named by its ends; the item to check must be one of them.
    if (from.menu != to.menu || from.index > to.index) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<MenuItem>& items = from.menu->items;
    const auto isChecked = [&](std::size_t i) {
        return byPosition ? i == check : (!items[i].Popup() && static_cast<UINT>(items[i].id) == check);
    };
    bool inGroup = false;
    for (std::size_t i = from.index; i <= to.index; ++i) {
        inGroup = inGroup || isChecked(i);
    }
    if (!inGroup) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    constexpr UINT kRadio = MF_CHECKED | MFT_RADIOCHECK;
    for (std::size_t i = from.index; i <= to.index; ++i) {
        items[i].flags = isChecked(i) ? (items[i].flags | kRadio) : (items[i].flags & ~kRadio);
    }
    ItemsChanged(from.handle, *from.menu);
    return TRUE;
}

BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    ItemPlace place;
    if (!FindItem(hMenu, uIDEnableItem, (uEnable & MF_BYPOSITION) != 0, place)) {
        return -1;
    }
    constexpr UINT kEnabling = MF_GRAYED | MF_DISABLED;
    MenuItem& item = place.Item();
    const BOOL previous = static_cast<BOOL>(item.flags & kEnabling);
    item.flags = (item.flags & ~kEnabling) | (uEnable & kEnabling);
    ItemsChanged(place.handle, *place.menu);
    return previous;
}

UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    ItemPlace place;
    if (!FindItem(hMenu, uId, (uFlags & MF_BYPOSITION) != 0, place)) {
        return static_cast<UINT>(-1);
    }
    const MenuItem& item = place.Item();
    UINT state = item.flags;
    if (place.menu->highlighted == static_cast<int>(place.index)) {
        state |= MF_HILITE;
    }
    if (const Menu* popup = FindMenuRecord(item.Popup())) {
        // A pop-up's item count takes the high byte, its flags the low one.
        return (static_cast<UINT>(popup->items.size()) << 8) | (state & 0xFF);
    }
    return state;
}

BOOL WINAPI InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    return InsertWithFlags(hMenu, uPosition, uFlags, uIDNewItem,
                           FlagsCarryText(uFlags, lpNewItem) ? TextOf(lpNewItem) : std::wstring());
}

BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    return InsertWithFlags(hMenu, uPosition, uFlags, uIDNewItem,
                           FlagsCarryText(uFlags, lpNewItem) ? TextOf(lpNewItem) : std::wstring());
}

BOOL WINAPI ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    return ModifyWithFlags(hMnu, uPosition, uFlags, uIDNewItem,
                           FlagsCarryText(uFlags, lpNewItem) ? TextOf(lpNewItem) : std::wstring());
}

BOOL WINAPI ModifyMenuW(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    return ModifyWithFlags(hMnu, uPosition, uFlags, uIDNewItem,
                           FlagsCarryText(uFlags, lpNewItem) ? TextOf(lpNewItem) : std::wstring());
}

BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    return TakeItem(hMenu, uPosition, uFlags, false);
}

BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    return TakeItem(hMenu, uPosition, uFlags, true);
}

BOOL WINAPI InsertMenuItemA(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOA lpmi)
{
    return InsertItemInfo(hmenu, item, fByPosition, lpmi);
}

BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi)
{
    return InsertItemInfo(hmenu, item, fByPosition, lpmi);
}

BOOL WINAPI GetMenuItemInfoA(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOA lpmii)
{
    return GetItemInfo(hmenu, item, fByPosition, lpmii);
}

BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii)
{
    return GetItemInfo(hmenu, item, fByPosition, lpmii);
}

BOOL WINAPI SetMenuItemInfoA(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOA lpmii)
{
    return SetItemInfo(hmenu, item, fByPositon, lpmii);
}

BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii)
{
    return SetItemInfo(hmenu, item, fByPositon, lpmii);
}

BOOL WINAPI SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos)
{
    Menu* menu = FindMenuWithError(hMenu);
    if (!menu) {
        return FALSE;
    }
    // -1 takes the default away; otherwise the item must be one of this menu's own, not of its pop-ups.
    std::size_t index = menu->items.size();
    if (uItem != static_cast<UINT>(-1)) {
        if (fByPos) {
            index = uItem;
        } else {
            const auto found = std::find_if(menu->items.begin(), menu->items.end(), [&](const MenuItem& each) {
                return !each.Popup() && static_cast<UINT>(each.id) == uItem;
            });
            index = static_cast<std::size_t>(found - menu->items.begin());
        }
        if (index >= menu->items.size()) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
    }
    ClearDefaults(*menu);
    if (index < menu->items.size()) {
        menu->items[index].flags |= MF_DEFAULT;
    }
    ItemsChanged(hMenu, *menu);
    return TRUE;
}

UINT WINAPI GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags)
{
    const Menu* menu = FindMenuWithError(hMenu);
    if (!menu) {
        return static_cast<UINT>(-1);
    }
    const auto found = std::find_if(menu->items.begin(), menu->items.end(),
                                    [](const MenuItem& each) { return (each.flags & MF_DEFAULT) != 0; });
    if (found == menu->items.end()) {
        return static_cast<UINT>(-1);
    }
    // A disabled default counts only when asked for; a pop-up default leads to its own default when asked.
    if ((found->flags & (MF_GRAYED | MF_DISABLED)) && !(gmdiFlags & GMDI_USEDISABLED)) {
        return static_cast<UINT>(-1);
    }
    if (found->Popup() && (gmdiFlags & GMDI_GOINTOPOPUPS)) {
        const UINT inner = GetMenuDefaultItem(found->Popup(), fByPos, gmdiFlags);
        if (inner != static_cast<UINT>(-1)) {
            return inner;
        }
    }
    if (fByPos) {
        return static_cast<UINT>(found - menu->items.begin());
    }
    return static_cast<UINT>(found->id);
}

} // extern "C"
