#pragma once
// A stand-in for the desktop's URL opener: an "xdg-open" first on PATH for the fake's life, which writes
// its argument count and arguments, one a line, to a file of its own and ends with a chosen status.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace ks::test {

class FakeOpener {
public:
    explicit FakeOpener(int exitCode = 0) : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        std::filesystem::path script = dir_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << record().string()
                              << "'\nexit " << exitCode << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    /// The file the opener writes.
    std::filesystem::path record() const { return dir_ / "argv"; }
    const TempDir& dir() const { return dir_; }

    /// Each run's arguments, sorted (openers run side by side), once `expected` runs have written them or
    /// ten seconds have passed: an opener may still be running when its caller has ended.
    std::vector<std::vector<std::string>> runs(std::size_t expected) const {
        std::vector<std::vector<std::string>> out = read();
        for (int i = 0; i < 1000 && out.size() < expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            out = read();
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::vector<std::vector<std::string>> read() const {
        std::vector<std::vector<std::string>> out;
        std::ifstream in(record());
        for (std::string count; std::getline(in, count);) {
            std::vector<std::string> args(static_cast<std::size_t>(std::stoi(count)));
            for (std::string& a : args)
                std::getline(in, a);
            out.push_back(args);
        }
        return out;
    }

    TempDir dir_;
    std::string oldPath_;
};

} // namespace ks::test
