// ChildProcess: a program the display tests start, watch and end: the real StaticDemo, Xvfb, xdotool.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace display {

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> environment; // NAME=value entries set on top of ours; "NAME=" alone removes NAME
        bool captureOutput = false;           // keep standard output to read with Output()
        bool captureErrors = false;           // keep standard error to read with Errors()
        int inheritedDescriptor = -1;         // a descriptor the child keeps open under the same number
    };

    // Starts the program (looked up on PATH when the name has no slash); a child that cannot run it exits with 127.
    ChildProcess(const std::vector<std::string>& arguments, const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills the child if it still runs.
    ~ChildProcess();

    int Pid() const { return m_pid; }
    // The exit code once the child has ended within the timeout (128 + signal for a killed child), or nothing.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool Running();
    void Signal(int signal);
    // Processor time used so far, in clock ticks (user and system); -1 once the process is gone.
    long CpuTicks() const;
    std::string Output() const;
    std::string Errors() const;

    // Runs a tool to its end and answers its exit code and what it wrote on standard output.
    static std::pair<int, std::string> Run(const std::vector<std::string>& arguments,
                                           const std::vector<std::string>& environment,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    int m_pid = -1;
    std::optional<int> m_exitCode;
    std::string m_outputPath;
    std::string m_errorPath;
};

} // namespace display
