// XvfbServer: a private X server in memory, on a display number of its own choosing, for one test.
#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace display {

class XvfbServer {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // Starts Xvfb, with any arguments added, and waits until it takes connections; null, with the reason in `why`,
    // when it cannot.
    static std::unique_ptr<XvfbServer> Start(std::string& why, const std::vector<std::string>& arguments = {});
    ~XvfbServer();

    // ":N", as DISPLAY takes it.
    const std::string& Name() const { return m_name; }
    // Ends the server at once, as a crash or a lost network would.
    void Kill();

private:
    XvfbServer(std::unique_ptr<ChildProcess> process, std::string name);

    std::unique_ptr<ChildProcess> m_process;
    std::string m_name;
};

} // namespace display
