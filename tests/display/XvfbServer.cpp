// XvfbServer: starting Xvfb with -displayfd, which picks a free display and says which once it is ready.
#include "XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

namespace display {
namespace {

// The budget for the whole start, not for one read: the deadline is fixed once and each poll gets
// what is left of it.
constexpr std::chrono::seconds kStartTimeout{20};

} // namespace

std::unique_ptr<XvfbServer> XvfbServer::Start(std::string& why, const std::vector<std::string>& arguments)
{
    int ends[2];
    if (pipe(ends) != 0) {
        why = "no pipe for Xvfb to report its display on";
        return nullptr;
    }
    ChildProcess::Options options;
    options.inheritedDescriptor = ends[1];
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // The child is told the descriptor by number, so the number given here must be the one set as
    // inheritedDescriptor above.
    std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten",
                                     "tcp",  "-noreset"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    auto process = std::make_unique<ChildProcess>(command, options);
    // The parent's copy of the write end has to go: while it stays open, the read below would not
    // see end of file when Xvfb dies early, and the loop would sit out the full timeout.
    close(ends[1]);

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd reader{ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&reader, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char c = 0;
        // Reads byte by byte up to the newline, so "99\n" gives the name ":99". End of file or a
        // read error ends the loop too, and leaves the number empty if nothing came.
        if (read(ends[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(ends[0]);
    if (number.empty()) {
        // An empty optional is unequal to 127, so a server still running after 200 ms gets the
        // general reason.
        const std::optional<int> code = process->WaitForExit(std::chrono::milliseconds(200));
        why = code == 127 ? "Xvfb is not installed (Debian's xvfb package)" : "Xvfb did not start";
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique, hence the plain new.
    return std::unique_ptr<XvfbServer>(new XvfbServer(std::move(process), ":" + number));
}

XvfbServer::XvfbServer(std::unique_ptr<ChildProcess> process, std::string name)
    : m_process(std::move(process))
    , m_name(std::move(name))
{
}

XvfbServer::~XvfbServer()
{
    m_process->Signal(SIGTERM);
    if (!m_process->WaitForExit(std::chrono::seconds(5))) {
        m_process->Signal(SIGKILL);
    }
}

void XvfbServer::Kill()
{
    m_process->Signal(SIGKILL);
    m_process->WaitForExit(std::chrono::seconds(5));
}

} // namespace display
