// TMessageDispatcher: offers the messages of subclassed windows to the handler objects attached to them.
#pragma once

#include "control/TIntegerList.h"
#include "util/TObject.h"

#include <windows.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

class TSubClass;

// Holds every table of subclassing: which objects are attached, which windows are hooked with which previous
// procedure, and who is registered for which message number. It owns its lists, not the objects they name; it
// frees objects only at their window's WM_DESTROY.
class TMessageDispatcher final : public TObject {
public:
    TMessageDispatcher();
    ~TMessageDispatcher() override;

    // Routes one message of a subclassed window, whose handle arrives in Result. On return Result holds 0 or the
    // first nonzero answer of a handler. WM_DESTROY is offered to nobody: it frees the window's attached objects.
    void HandleMessage(TMessageRec& message) override;

    // Neither tested nor merged: an object registered twice for a number is offered it twice.
    void RegisterHandler(UINT msgId, TSubClass* handler);
    // Records the object and hooks its window, unless the window is hooked already: a window is hooked once, and
    // keeps the previous procedure found when its first object was attached.
    void AddSubClass(TSubClass* object);
    // Forgets the object and all its registrations; its window stays hooked until it is destroyed.
    void RemoveSubClass(TSubClass* object);
    bool IsSubclassed(HWND window) const;
    bool IsNotSubclassed(HWND window) const;
    // The window's procedure from before it was hooked; null for a window that is not hooked.
    WNDPROC OldProcOf(HWND window) const;

    // Every attached object, in order of attachment.
    TIntegerList SubClasses{16, 16};
    // Parallel lists: the window in entry i of Handles had the procedure in entry i of OldProcs.
    TIntegerList Handles{16, 16};
    TIntegerList OldProcs{16, 16};
    // Parallel lists: entry i of the two is one registration.
    TIntegerList MsgIds{16, 16};
    TIntegerList Handlers{16, 16};
    // The registrations as they were when a registered message last came in while no walk was on; the offering
    // walk runs over these, so that registrations made or dropped by a handler do not move entries under it.
    TIntegerList MsgIdsCopy{16, 16};
    TIntegerList HandlersCopy{16, 16};
    // True when the registrations may have changed since the snapshot was taken.
    bool Dirty = false;

private:
    void FreeAttachedObjects(HWND window);
    void OfferToHandlers(TMessageRec& message, TMessageRec& copy, HWND window);
    // Whether a snapshot entry may still be called: a handler earlier in the walk may have freed it.
    bool StillOffered(LONG_PTR handler, LONG_PTR msgId) const;

    // How many offering walks are on, nested in one another through the messages that handlers send.
    std::int32_t m_walks = 0;
    // True once an object has been detached since the snapshot was taken; until then every snapshot entry is a
    // live registration of a live object, and the walk need not ask.
    bool m_removedSinceSnapshot = false;

    // The lists above, counted by value, so that what a message or a walk asks of them costs the same however
    // many objects are attached: how often each object stands in SubClasses, each pair of object and number in
    // the registrations, each number in MsgIds; and each hooked window's previous procedure.
    struct Registration {
        LONG_PTR handler;
        LONG_PTR msgId;
        bool operator==(const Registration&) const = default;
    };
    struct RegistrationHash {
        std::size_t operator()(const Registration& r) const;
    };
    static void Count(std::unordered_map<LONG_PTR, std::int32_t>& counts, LONG_PTR value, std::int32_t change);
    std::unordered_map<LONG_PTR, std::int32_t> m_attached;
    std::unordered_map<Registration, std::int32_t, RegistrationHash> m_registrations;
    std::unordered_map<LONG_PTR, std::int32_t> m_registeredNumbers;
    // The same for the numbers below 0x10000, every one a message can have, as one bit each: every message of a
    // hooked window asks, and a bit costs no hashing.
    bool IsRegisteredNumber(LONG_PTR msgId) const;
    void NoteRegisteredNumber(LONG_PTR msgId, std::int32_t change);
    std::bitset<0x10000> m_registeredBits;
    std::unordered_map<LONG_PTR, LONG_PTR> m_oldProcs;
    // Every message of a hooked window asks after its previous procedure twice, and the next message is most
    // often for the same window: the last answer is kept, and forgotten when a window is hooked or let go.
    const LONG_PTR* LastOldProc(HWND window) const;
    mutable LONG_PTR m_lastWindow = 0;
    mutable const LONG_PTR* m_lastOldProc = nullptr;
};
