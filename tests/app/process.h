#pragma once
// Runs the kickstand binary for the end-to-end tests: its output goes to files in the test's folder, its
// data folder defaults to one inside it (no test touches the real home), and it sees no display.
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

struct Finished {
    /// The exit code, or 128 + the signal that ended it.
    int code = -1;
    std::string out;
    std::string err;
};

class Kickstand {
public:
    /// Starts `kickstand ARGS` with XDG_DATA_HOME inside `dir` and without a display.
    Kickstand(const std::vector<std::string>& args, const std::filesystem::path& dir) : dir_(dir) {
        std::vector<std::string> env = {"XDG_DATA_HOME=" + (dir / "xdg").string()};
        for (char** e = environ; *e; ++e)
            if (!replaced(*e))
                env.emplace_back(*e);
        std::vector<std::string> argv = {KS_KICKSTAND};
        argv.insert(argv.end(), args.begin(), args.end());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, (dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        auto av = pointers(argv), ev = pointers(env);
        if (posix_spawn(&pid_, KS_KICKSTAND, &files, nullptr, av.data(), ev.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    Kickstand(const Kickstand&) = delete;
    Kickstand& operator=(const Kickstand&) = delete;
    ~Kickstand() { wait(); }

    pid_t pid() const { return pid_; }

    /// Waits for the end and reads what it printed.
    Finished wait() {
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            result_.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
            result_.out = read(dir_ / "stdout");
            result_.err = read(dir_ / "stderr");
        }
        return result_;
    }

private:
    // The data folder is the test's own, and no display is reachable, so no run opens a window.
    static bool replaced(std::string_view var) {
        for (std::string_view name : {"XDG_DATA_HOME=", "DISPLAY=", "WAYLAND_DISPLAY="})
            if (var.substr(0, name.size()) == name)
                return true;
        return false;
    }
    static std::vector<char*> pointers(std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings)
            out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    Finished result_;
};

/// Runs `kickstand ARGS` to its end.
inline Finished runKickstand(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    return Kickstand(args, dir).wait();
}

} // namespace ks::test
