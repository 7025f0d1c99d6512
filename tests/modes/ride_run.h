#pragma once
// One ride through the kickstand binary for the modes' end-to-end tests: a fresh data folder, a
// script, --set keys and watches, read back as the watched steps and the --dump document at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/process.h"
#include "tests/support/dumped_run.h"

namespace ks::test {

/// The command line of a headless, seeded ride of `seconds` that reads its script and keeps its save in
/// `dir` and dumps the world at the end.
inline std::vector<std::string> rideArgs(const std::filesystem::path& dir, float seconds) {
    return {"--headless",
            "--fast",
            "--scene",
            "ride",
            "--seed",
            "1",
            "--dump",
            "--seconds",
            std::to_string(seconds),
            "--data-dir",
            (dir / "data").string(),
            "--script",
            (dir / "script.txt").string()};
}

/// Rides `seconds` of the ride scene with `script`, the keys `sets` ("int:maa=2") and the watches.
inline DumpedRun rideRun(const std::string& name, const std::string& script, float seconds,
                         const std::vector<std::string>& sets, const std::vector<std::string>& watches = {}) {
    namespace fs = std::filesystem;
    fs::path dir = freshDir("modes_" + name);
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args = rideArgs(dir, seconds);
    for (const std::string& s : sets) {
        args.push_back("--set");
        args.push_back(s);
    }
    for (const std::string& w : watches) {
        args.push_back("--watch");
        args.push_back(w);
    }
    DumpedRun r = readRun(runKickstand(args, dir));
    fs::remove_all(dir);
    return r;
}

} // namespace ks::test
