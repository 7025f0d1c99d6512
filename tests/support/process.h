#pragma once
// Starting another program from a test or a benchmark, its output sent to files, and waiting for its end.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace ks::test {

/// Where a child's output goes: a stream with an empty path stays the parent's.
struct Output {
    std::filesystem::path out{};
    std::filesystem::path err{};
    /// Sends the error stream to wherever the output goes.
    bool errToOut = false;
};

/// The `char*` array exec wants, pointing into `strings`.
inline std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

/// Starts `args[0] args[1..]` (looked up on PATH when it has no slash) with `env`; the pid, or -1.
inline pid_t startProcess(std::vector<std::string> args, const Output& to, char** env = environ) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
    if (!to.out.empty())
        posix_spawn_file_actions_addopen(&files, 1, to.out.c_str(), kWrite, 0644);
    if (to.errToOut)
        posix_spawn_file_actions_adddup2(&files, 1, 2);
    else if (!to.err.empty())
        posix_spawn_file_actions_addopen(&files, 2, to.err.c_str(), kWrite, 0644);
    auto argv = pointers(args);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), env) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

/// Waits for `pid` to end: its exit code, or 128 + the signal that ended it.
inline int waitForExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// A whole file as text; empty when there is none.
inline std::string readText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

} // namespace ks::test
