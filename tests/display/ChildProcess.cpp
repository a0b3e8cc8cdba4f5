// ChildProcess: fork and exec with an edited environment, output kept in files, and waiting with a timeout.
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace display {
namespace {

constexpr int kCannotRun = 127;

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string TemporaryFile(const char* what)
{
    std::string path = std::string("/tmp/thinwin-display-") + what + "-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd >= 0) {
        close(fd);
    }
    return path;
}

std::vector<std::string> EditedEnvironment(const std::vector<std::string>& changes)
{
    std::map<std::string, std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        entries[text.substr(0, text.find('='))] = text;
    }
    for (const std::string& change : changes) {
        const std::size_t equals = change.find('=');
        const std::string name = change.substr(0, equals);
        if (equals == change.size() - 1) {
            entries.erase(name);
        } else {
            entries[name] = change;
        }
    }
    std::vector<std::string> result;
    result.reserve(entries.size());
    for (const auto& [name, entry] : entries) {
        result.push_back(entry);
    }
    return result;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Options& options)
{
    if (options.captureOutput) {
        m_outputPath = TemporaryFile("out");
    }
    if (options.captureErrors) {
        m_errorPath = TemporaryFile("err");
    }
    // Everything the child needs is prepared before the fork, which then only calls what is safe there.
    std::vector<std::string> environment = EditedEnvironment(options.environment);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    m_pid = fork();
    if (m_pid != 0) {
        return;
    }
    const int quiet = open("/dev/null", O_RDWR);
    const int out = options.captureOutput ? open(m_outputPath.c_str(), O_WRONLY | O_TRUNC) : quiet;
    const int err = options.captureErrors ? open(m_errorPath.c_str(), O_WRONLY | O_TRUNC) : quiet;
    dup2(quiet, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // Descriptors of ours, the test's own X connection among them, stay out of the child.
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
        if (fd != options.inheritedDescriptor) {
            close(fd);
        }
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(kCannotRun);
}

ChildProcess::~ChildProcess()
{
    if (Running()) {
        Signal(SIGKILL);
        WaitForExit(std::chrono::seconds(5));
    }
    if (!m_outputPath.empty()) {
        unlink(m_outputPath.c_str());
    }
    if (!m_errorPath.empty()) {
        unlink(m_errorPath.c_str());
    }
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_exitCode && m_pid > 0) {
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (ended < 0 || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_exitCode;
}

bool ChildProcess::Running()
{
    return m_pid > 0 && !WaitForExit(std::chrono::milliseconds(0));
}

void ChildProcess::Signal(int signal)
{
    if (m_pid > 0 && !m_exitCode) {
        kill(m_pid, signal);
    }
}

long ChildProcess::CpuTicks() const
{
    std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return -1;
    }
    // The command name may hold spaces; the fields after its closing parenthesis start with the third, the state.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) {
            user = std::stol(field);
        }
        if (number == 15) {
            system = std::stol(field);
        }
    }
    return user + system;
}

std::string ChildProcess::Output() const
{
    return m_outputPath.empty() ? std::string() : ReadFile(m_outputPath);
}

std::string ChildProcess::Errors() const
{
    return m_errorPath.empty() ? std::string() : ReadFile(m_errorPath);
}

std::pair<int, std::string> ChildProcess::Run(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& environment,
                                              std::chrono::milliseconds timeout)
{
    Options options;
    options.environment = environment;
    options.captureOutput = true;
    ChildProcess tool(arguments, options);
    const std::optional<int> code = tool.WaitForExit(timeout);
    return {code.value_or(-1), tool.Output()};
}

} // namespace display
