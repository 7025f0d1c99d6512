#pragma once
// Runs the kickstand binary for the end-to-end tests: its output goes to files in the test's folder, its
// data and settings folders default to ones inside it (no test touches the real home), and it sees no
// display.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/process.h"

namespace ks::test {

struct Finished {
    /// The exit code, or 128 + the signal that ended it.
    int code = -1;
    std::string out;
    std::string err;
};

class Kickstand {
public:
    /// Starts `kickstand ARGS` with XDG_DATA_HOME and XDG_CONFIG_HOME inside `dir` (settings.toml, when a
    /// test writes one, in dir/config/kickstand/) and without a display.
    Kickstand(const std::vector<std::string>& args, const std::filesystem::path& dir) : dir_(dir) {
        std::vector<std::string> env = {"XDG_DATA_HOME=" + (dir / "xdg").string(),
                                        "XDG_CONFIG_HOME=" + (dir / "config").string()};
        for (char** e = environ; *e; ++e)
            if (!replaced(*e))
                env.emplace_back(*e);
        std::vector<std::string> argv = {KS_KICKSTAND};
        argv.insert(argv.end(), args.begin(), args.end());
        auto ev = pointers(env);
        pid_ = startProcess(argv, {.out = dir / "stdout", .err = dir / "stderr"}, ev.data());
    }
    Kickstand(const Kickstand&) = delete;
    Kickstand& operator=(const Kickstand&) = delete;
    ~Kickstand() { wait(); }

    pid_t pid() const { return pid_; }

    /// Waits for the end and reads what it printed.
    Finished wait() {
        if (pid_ > 0) {
            result_.code = waitForExit(pid_);
            pid_ = -1;
            result_.out = readText(dir_ / "stdout");
            result_.err = readText(dir_ / "stderr");
        }
        return result_;
    }

private:
    // The data folder is the test's own, and no display is reachable, so no run opens a window.
    static bool replaced(std::string_view var) {
        for (std::string_view name : {"XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "DISPLAY=", "WAYLAND_DISPLAY="})
            if (var.substr(0, name.size()) == name)
                return true;
        return false;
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
