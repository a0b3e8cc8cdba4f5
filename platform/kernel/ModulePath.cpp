// ModulePath: GetModuleFileNameA and GetModuleHandleA for the one module a program has, itself.
#include "kernel/ModulePath.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <unistd.h>

namespace thinwin {

std::string PlatformPathOf(const std::string& linuxPath)
{
    std::string path = "C:";
    if (linuxPath.empty() || linuxPath.front() != '/') {
        path += '\\';
    }
    for (char c : linuxPath) {
        path += c == '/' ? '\\' : c;
    }
    const std::size_t slash = path.find_last_of('\\');
    const std::string fileName = path.substr(slash + 1);
    if (fileName.find('.') == std::string::npos) {
        path += ".exe";
    }
    return path;
}

namespace {

// Any fixed nonzero value serves: the platform documents only that it identifies the module.
HMODULE const kProgramModule = reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x00400000));

const std::string& ProgramPath()
{
    static const std::string kPath = [] {
        std::string target(4096, '\0');
        const ssize_t n = readlink("/proc/self/exe", target.data(), target.size() - 1);
        target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return target.empty() ? std::string() : PlatformPathOf(target);
    }();
    return kPath;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

} // namespace thinwin

using thinwin::kProgramModule;
using thinwin::ProgramPath;
using thinwin::SameNameIgnoringCase;

extern "C" {

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    if (hModule && hModule != kProgramModule) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    const std::string& path = ProgramPath();
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (!lpFilename || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    // A buffer too small gets as much as fits with the terminating NUL, and the call answers its full size.
    if (path.size() >= nSize) {
        std::memcpy(lpFilename, path.data(), nSize - 1);
        lpFilename[nSize - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName)
{
    if (!lpModuleName) {
        return kProgramModule;
    }
    // The program's own file name, with or without its folder and extension, names the program's module.
    std::string wanted = lpModuleName;
    const std::string& path = ProgramPath();
    const std::string fileName = path.substr(path.find_last_of('\\') + 1);
    const std::string stem = fileName.substr(0, fileName.rfind('.'));
    if (SameNameIgnoringCase(wanted, path) || SameNameIgnoringCase(wanted, fileName) ||
        SameNameIgnoringCase(wanted, stem)) {
        return kProgramModule;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

} // extern "C"
