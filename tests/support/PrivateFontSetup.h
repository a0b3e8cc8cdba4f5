// PrivateFontSetup: a fontconfig setup of a test's own, a folder holding only the font files it names.
#pragma once

#include <string>
#include <vector>

namespace thinwin::test {

// The folder and its fonts.conf lie under the build tree at a path made from the setup's name, so that a
// death-test child, which runs the test body again, finds the same setup as its parent and names the same paths.
class PrivateFontSetup {
public:
    PrivateFontSetup(const std::string& name, const std::vector<const char*>& fontFiles);
    ~PrivateFontSetup();
    PrivateFontSetup(const PrivateFontSetup&) = delete;
    PrivateFontSetup& operator=(const PrivateFontSetup&) = delete;

    // The named font files that are not installed here; the setup holds only the others.
    const std::vector<std::string>& Missing() const { return m_missing; }
    const std::string& ConfigFile() const { return m_configFile; }
    const std::string& FontFolder() const { return m_fontFolder; }

    // The one line on stderr, as a regular expression over the whole of it, that says no face here can draw
    // text, naming this setup's fonts.conf and its font folder.
    std::string NoFaceReport() const;

    // Points fontconfig at this setup alone, with the locale's language given; it has to come before the
    // process draws any text, as fontconfig reads both once.
    void Use(const char* lang = "C") const;

private:
    std::string m_root;
    std::string m_fontFolder;
    std::string m_configFile;
    std::vector<std::string> m_missing;
};

} // namespace thinwin::test
