// ResourceApi: registering the program's resources, and FindResource, LoadResource and the calls beside them.
#include "kernel/ResourceTable.h"

#include <thinwin/resources.h>

#include <windows.h>

namespace thinwin {
namespace {

// An empty resource still loads: its memory is a place of no bytes, which LockResource answers.
const BYTE kNoBytes[1] = {0};

HRSRC Find(HMODULE module, const ResourceName& type, const ResourceName& name, WORD language)
{
    const ResourceTable& table = ResourceTable::Program();
    const ResourceRecord* record = table.Find(module, type, name, language);
    return record ? table.HandleOf(record) : nullptr;
}

const ResourceRecord* RecordOf(HMODULE module, HRSRC handle)
{
    if (!ResourceTable::IsProgramModule(module)) {
        return nullptr;
    }
    const ResourceRecord* record = ResourceTable::Program().FromHandle(handle);
    if (!record) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return record;
}

} // namespace
} // namespace thinwin

using thinwin::Find;
using thinwin::kNoBytes;
using thinwin::RecordOf;
using thinwin::ResourceName;
using thinwin::ResourceRecord;
using thinwin::ResourceTable;

extern "C" {

BOOL WINAPI thinwin_register_resources(const thinwin_resource_entry* entries, UINT count)
{
    return ResourceTable::Program().Add(entries, count) ? TRUE : FALSE;
}

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType)
{
    return Find(hModule, ResourceName::FromAnsi(lpType), ResourceName::FromAnsi(lpName), 0);
}

HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType)
{
    return Find(hModule, ResourceName::FromWide(lpType), ResourceName::FromWide(lpName), 0);
}

HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage)
{
    return Find(hModule, ResourceName::FromAnsi(lpType), ResourceName::FromAnsi(lpName), wLanguage);
}

HRSRC WINAPI FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD wLanguage)
{
    return Find(hModule, ResourceName::FromWide(lpType), ResourceName::FromWide(lpName), wLanguage);
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo)
{
    const ResourceRecord* record = RecordOf(hModule, hResInfo);
    if (!record) {
        return nullptr;
    }
    // The bytes are read-only, as a module's resources are; the handle is their address, as on the platform.
    const BYTE* bytes = record->data && record->size ? record->data : kNoBytes;
    return const_cast<BYTE*>(bytes);
}

LPVOID WINAPI LockResource(HGLOBAL hResData)
{
    return hResData;
}

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo)
{
    const ResourceRecord* record = RecordOf(hModule, hResInfo);
    return record ? record->size : 0;
}

BOOL WINAPI FreeResource(HGLOBAL)
{
    return FALSE;
}

} // extern "C"
