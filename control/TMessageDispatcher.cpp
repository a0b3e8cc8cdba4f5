// TMessageDispatcher: offers the messages of subclassed windows to the handler objects attached to them.
#include "control/TMessageDispatcher.h"

#include "control/TSubClass.h"

#include <cstdint>
#include <functional>

namespace {

LONG_PTR Cell(const void* reference)
{
    return reinterpret_cast<LONG_PTR>(reference);
}

LONG_PTR Cell(WNDPROC procedure)
{
    return reinterpret_cast<LONG_PTR>(procedure);
}

} // namespace

std::size_t TMessageDispatcher::RegistrationHash::operator()(const Registration& r) const
{
    const std::hash<LONG_PTR> hash;
    return hash(r.handler) ^ (hash(r.msgId) * 0x9E3779B97F4A7C15ULL);
}

void TMessageDispatcher::Count(std::unordered_map<LONG_PTR, std::int32_t>& counts, LONG_PTR value, std::int32_t change)
{
    const auto at = counts.try_emplace(value, 0).first;
    at->second += change;
    if (at->second <= 0) {
        counts.erase(at);
    }
}

bool TMessageDispatcher::IsRegisteredNumber(LONG_PTR msgId) const
{
    if (msgId >= 0 && static_cast<std::size_t>(msgId) < m_registeredBits.size()) {
        return m_registeredBits.test(static_cast<std::size_t>(msgId));
    }
    return m_registeredNumbers.contains(msgId);
}

void TMessageDispatcher::NoteRegisteredNumber(LONG_PTR msgId, std::int32_t change)
{
    Count(m_registeredNumbers, msgId, change);
    if (msgId >= 0 && static_cast<std::size_t>(msgId) < m_registeredBits.size()) {
        m_registeredBits.set(static_cast<std::size_t>(msgId), m_registeredNumbers.contains(msgId));
    }
}

TMessageDispatcher::TMessageDispatcher() = default;

TMessageDispatcher::~TMessageDispatcher() = default;

void TMessageDispatcher::HandleMessage(TMessageRec& message)
{
    TMessageRec copy = message;
    const auto window = reinterpret_cast<HWND>(copy.Result);
    message.Result = 0;
    copy.Result = 0;

    if (copy.Msg == WM_DESTROY) {
        FreeAttachedObjects(window);
        return;
    }
    OfferToHandlers(message, copy, window);
}

void TMessageDispatcher::FreeAttachedObjects(HWND window)
{
    // Freeing an object can destroy further windows (a group destroys its controls), and a subclassed one among
    // them frees its own objects in a nested call, deleting entries anywhere in SubClasses. Entries then only
    // move down, so walking from the top and reading through Get, which answers 0 past the end, still visits
    // every entry not yet visited and never reads beyond the list.
    const std::int32_t count = SubClasses.Count();
    for (std::int32_t i = count - 1; i >= 0; --i) {
        auto* object = reinterpret_cast<TSubClass*>(SubClasses.Get(i));
        if (object == nullptr || object->Handle != window) {
            continue;
        }
        // Deleted before it is freed, so that its destructor's RemoveSubClass finds no entry of it left and the
        // walk's indices stay as they are.
        SubClasses.Delete(i);
        Count(m_attached, Cell(object), -1);
        // Its destructors run before its registrations go, and may send messages that start a walk.
        m_removedSinceSnapshot = true;
        delete object;
    }
    // Looked up only now: the nested calls above may have moved the window's entry.
    const std::int32_t index = Handles.IndexOf(Cell(window));
    OldProcs.Delete(index);
    Handles.Delete(index);
    m_oldProcs.erase(Cell(window));
    m_lastWindow = 0;
}

void TMessageDispatcher::OfferToHandlers(TMessageRec& message, TMessageRec& copy, HWND window)
{
    if (!IsRegisteredNumber(static_cast<LONG_PTR>(copy.Msg))) {
        return;
    }
    // A handler can send a message that starts a nested walk. Refreshed there, the snapshot would move its
    // entries under the outer walk, which reads it by index and would skip an entry; so it is refreshed only
    // when no walk is on, and a change made during a walk takes effect from the next message after it.
    if (Dirty && m_walks == 0) {
        MsgIds.CopyTo(MsgIdsCopy);
        Handlers.CopyTo(HandlersCopy);
        Dirty = false;
        m_removedSinceSnapshot = false;
    }
    ++m_walks;
    // Every handler gets the same copy, and later entries are matched against what earlier handlers left in it.
    const std::int32_t count = MsgIdsCopy.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const auto msgId = static_cast<LONG_PTR>(copy.Msg);
        if (MsgIdsCopy.Get(i) != msgId) {
            continue;
        }
        const LONG_PTR entry = HandlersCopy.Get(i);
        if (!StillOffered(entry, msgId)) {
            continue;
        }
        auto* handler = reinterpret_cast<TSubClass*>(entry);
        if (handler->Handle != window) {
            continue;
        }
        handler->HandleMessage(copy);
        if (copy.Result != 0) {
            message.Result = copy.Result;
            break;
        }
    }
    --m_walks;
}

// A handler may free another attached object, or destroy a window and so free all of that window's objects,
// while the walk is on; the snapshot still names them. A freed object is no longer in SubClasses and its
// destructor has dropped its registrations, so both are asked before the object is touched at all. Asking for
// the registration as well keeps the contract that a handler only hears the numbers it registered for, should
// a new object be attached at the address of a freed one during the walk.
bool TMessageDispatcher::StillOffered(LONG_PTR handler, LONG_PTR msgId) const
{
    if (handler == 0) {
        return false;
    }
    // Only a detachment takes registrations away; without one every snapshot entry is still live.
    if (!m_removedSinceSnapshot) {
        return true;
    }
    return m_attached.contains(handler) && m_registrations.contains(Registration{handler, msgId});
}

void TMessageDispatcher::RegisterHandler(UINT msgId, TSubClass* handler)
{
    MsgIds.Add(static_cast<LONG_PTR>(msgId));
    Handlers.Add(Cell(handler));
    ++m_registrations[Registration{Cell(handler), static_cast<LONG_PTR>(msgId)}];
    NoteRegisteredNumber(static_cast<LONG_PTR>(msgId), 1);
    Dirty = true;
}

void TMessageDispatcher::AddSubClass(TSubClass* object)
{
    SubClasses.Add(Cell(object));
    Count(m_attached, Cell(object), 1);
    if (IsNotSubclassed(object->Handle)) {
        // Procedures are pointers: the pointer-wide window word keeps all of one on a 64-bit build.
        const LONG_PTR previous = GetWindowLongPtrA(object->Handle, GWLP_WNDPROC);
        Handles.Add(Cell(object->Handle));
        OldProcs.Add(previous);
        m_oldProcs[Cell(object->Handle)] = previous;
        m_lastWindow = 0;
        SetWindowLongPtrA(object->Handle, GWLP_WNDPROC, Cell(&SubClassWndProc));
    }
}

void TMessageDispatcher::RemoveSubClass(TSubClass* object)
{
    m_removedSinceSnapshot = true;
    const LONG_PTR cell = Cell(object);
    // At its window's WM_DESTROY the object has left SubClasses already.
    if (m_attached.contains(cell)) {
        SubClasses.Delete(SubClasses.IndexOf(cell));
        Count(m_attached, cell, -1);
    }
    // From the end, so that deleting an entry leaves the ones not yet visited where they are.
    for (std::int32_t i = Handlers.LastIndex; i >= 0; --i) {
        if (Handlers.Get(i) == cell) {
            const LONG_PTR msgId = MsgIds.Get(i);
            Handlers.Delete(i);
            MsgIds.Delete(i);
            m_registrations.erase(Registration{cell, msgId});
            NoteRegisteredNumber(msgId, -1);
        }
    }
    Dirty = true;
}

const LONG_PTR* TMessageDispatcher::LastOldProc(HWND window) const
{
    if (m_lastWindow == 0 || m_lastWindow != Cell(window)) {
        const auto at = m_oldProcs.find(Cell(window));
        if (at == m_oldProcs.end()) {
            return nullptr;
        }
        // Elements of the map stay where they are until erased, and erasing one forgets this.
        m_lastWindow = Cell(window);
        m_lastOldProc = &at->second;
    }
    return m_lastOldProc;
}

bool TMessageDispatcher::IsSubclassed(HWND window) const
{
    return LastOldProc(window) != nullptr;
}

bool TMessageDispatcher::IsNotSubclassed(HWND window) const
{
    return !IsSubclassed(window);
}

WNDPROC TMessageDispatcher::OldProcOf(HWND window) const
{
    const LONG_PTR* previous = LastOldProc(window);
    return previous == nullptr ? nullptr : reinterpret_cast<WNDPROC>(*previous);
}
