// ResourcesProgram: finds the data and the string its script holds, and prints them; 0 when both are as written.
#include "resource.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

int main()
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDR_GREETING), RT_RCDATA);
    if (found == nullptr || SizeofResource(module, found) != 6) {
        std::puts("resources: no greeting");
        return 1;
    }
    const char* greeting = static_cast<const char*>(LockResource(LoadResource(module, found)));
    WCHAR title[16] = {};
    const int length = LoadStringW(module, IDS_TITLE, title, 16);
    char narrowTitle[16] = {};
    for (int i = 0; i < length && i < 15; ++i) {
        narrowTitle[i] = static_cast<char>(title[i]);
    }
    std::printf("resources: %s, %s\n", greeting, narrowTitle);
    return std::strcmp(greeting, "hello") == 0 && std::strcmp(narrowTitle, "Resources") == 0 ? 0 : 1;
}
