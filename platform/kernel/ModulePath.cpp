// ModulePath: GetModuleFileName and GetModuleHandle, both forms, for the one module a program has, itself.
#include "kernel/ModulePath.h"

#include "core/CodePage.h"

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

// Both forms copy as the narrow one documents: what fits with its NUL, and the buffer's size when it was too small.
template <typename Char>
DWORD CopyModuleFileName(HMODULE module, const std::basic_string<Char>& path, Char* out, DWORD size)
{
    if (module && module != kProgramModule) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (!out || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    if (path.size() >= size) {
        std::copy_n(path.data(), size - 1, out);
        out[size - 1] = Char{};
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::copy_n(path.c_str(), path.size() + 1, out);
    return static_cast<DWORD>(path.size());
}

// The program's own file name, with or without its folder and extension, names the program's module.
HMODULE ModuleNamed(const std::string& wanted)
{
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

} // namespace

HMODULE ProgramModule()
{
    return kProgramModule;
}

} // namespace thinwin

using thinwin::AnsiFromWide;
using thinwin::CopyModuleFileName;
using thinwin::kProgramModule;
using thinwin::ModuleNamed;
using thinwin::ProgramPath;
using thinwin::WideFromAnsi;

extern "C" {

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    return CopyModuleFileName(hModule, ProgramPath(), lpFilename, nSize);
}

// The path is read from the file system as bytes of the code page, so the wide form is its reading of them.
DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize)
{
    return CopyModuleFileName(hModule, WideFromAnsi(ProgramPath()), lpFilename, nSize);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName)
{
    return lpModuleName ? ModuleNamed(lpModuleName) : kProgramModule;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName)
{
    return lpModuleName ? ModuleNamed(AnsiFromWide(lpModuleName)) : kProgramModule;
}

} // extern "C"
