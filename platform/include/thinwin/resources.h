/* resources.h: how a program's compiled resource scripts reach the stand-in. The source that thinwin-rc
   generates calls this at start-up; programs do not. */
#pragma once
#include <windows.h>
#ifdef __cplusplus
extern "C" {
#endif
/* One resource: its type and name each a name (upper case, as the resource compiler stores it) or
   MAKEINTRESOURCEW(number), its language (MAKELANGID; 0 for neutral) and its bytes in the platform's layout. */
typedef struct thinwin_resource_entry {
    LPCWSTR type;
    LPCWSTR name;
    WORD language;
    const void* data;
    DWORD size;
} thinwin_resource_entry;
/* Adds the entries to the program module's resources (GetModuleHandle(NULL)). The entries and their data must
   live as long as the program (the generated source keeps them in static storage). FALSE when out of memory. */
BOOL WINAPI thinwin_register_resources(const thinwin_resource_entry* entries, UINT count);
#ifdef __cplusplus
}
#endif
