// ResourceTable: the program module's resources as its compiled scripts registered them, and how a lookup finds one.
#pragma once

#include <thinwin/resources.h>

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace thinwin {

// A resource's type or name: a number, or a name that compares without regard to case ("#12" is the number 12).
struct ResourceName {
    WORD number = 0;
    std::wstring folded; // the name in its case-blind form; empty for a number

    static ResourceName FromWide(LPCWSTR name);
    static ResourceName FromAnsi(LPCSTR name);
    static ResourceName Number(WORD number) { return ResourceName{number, {}}; }
    bool IsNumber() const { return folded.empty(); }
    bool operator==(const ResourceName&) const = default;
};

// One registered resource.
struct ResourceRecord {
    ResourceName type;
    ResourceName name;
    WORD language;
    const BYTE* data;
    DWORD size;
};

class ResourceTable {
public:
    // The one table, made on first use: registration runs from static constructors, before anything else is made.
    static ResourceTable& Program();

    bool Add(const thinwin_resource_entry* entries, UINT count);

    // The resource of that type and name. A neutral language asks for the thread's language, then its primary
    // language, then neutral, then any; any other language for itself, then its primary language, then neutral.
    // Null with the platform's code in the last error when the module is not the program's or nothing fits.
    const ResourceRecord* Find(HMODULE module, const ResourceName& type, const ResourceName& name, WORD language) const;
    // The record behind a handle Find's caller was given, null for any other value.
    const ResourceRecord* FromHandle(HRSRC handle) const;
    HRSRC HandleOf(const ResourceRecord* record) const;
    // Every resource of a type, in the order registered.
    std::vector<const ResourceRecord*> OfType(const ResourceName& type) const;
    // NULL and the program's handle are the program module; anything else sets ERROR_MOD_NOT_FOUND.
    static bool IsProgramModule(HMODULE module);

private:
    ResourceTable() = default;

    std::vector<ResourceRecord> m_records;
};

// The thread's language, which a neutral request stands for.
WORD ThreadLanguage();

} // namespace thinwin
