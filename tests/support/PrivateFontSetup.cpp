// PrivateFontSetup: writes the folder of links and the fonts.conf naming it, and removes them again.
#include "PrivateFontSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace thinwin::test {

namespace fs = std::filesystem;

namespace {

// Builds a throwaway fontconfig setup on disk. The constructor empties the setup's root, links the
// font files that exist into one folder and writes a fonts.conf naming that folder and a private
// cache; the destructor deletes the whole tree. Use points the environment at that fonts.conf, and
// NoFaceReport builds its pattern from the same two paths, escaped so that "fonts.conf" becomes
// "fonts\.conf" and the dot matches only a dot.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

} // namespace

// Both other paths are built from m_root, so m_root has to stay declared before them in the class.
PrivateFontSetup::PrivateFontSetup(const std::string& name, const std::vector<const char*>& fontFiles)
    : m_root((fs::path(THINWIN_TEST_SCRATCH) / ("font-setup-" + name)).string())
    , m_fontFolder((fs::path(m_root) / "fonts").string())
    , m_configFile((fs::path(m_root) / "fonts.conf").string())
{
    // A link left by an earlier run would make create_symlink fail on the same name.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
    fs::create_directories(m_fontFolder, ignored);
    for (const char* file : fontFiles) {
        if (!fs::exists(file)) {
            m_missing.emplace_back(file);
            continue;
        }
        fs::create_symlink(file, fs::path(m_fontFolder) / fs::path(file).filename(), ignored);
    }
    // The cache lives in the setup too, so the test writes nothing into the user's fontconfig cache.
    std::ofstream conf(m_configFile);
    conf << "<?xml version=\"1.0\"?>\n"
         << "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         << "<fontconfig>\n"
         << "  <dir>" << m_fontFolder << "</dir>\n"
         << "  <cachedir>" << (fs::path(m_root) / "cache").string() << "</cachedir>\n"
         << "</fontconfig>\n";
}

PrivateFontSetup::~PrivateFontSetup()
{
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string PrivateFontSetup::NoFaceReport() const
{
    return "^thinwin: no font[^\n]*" + Escaped(m_configFile) + "[^\n]*" + Escaped(m_fontFolder) + "[^\n]*\n$";
}

void PrivateFontSetup::Use(const char* lang) const
{
    setenv("FONTCONFIG_FILE", m_configFile.c_str(), 1);
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FC_LANG");
    // LC_ALL and LC_CTYPE take precedence over LANG, so lang would have no effect while either is
    // set.
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("LANG", lang, 1);
}

} // namespace thinwin::test
