#pragma once
// One ride through the kickstand binary for the modes' end-to-end tests: a fresh data folder, a
// script, --set keys and watches, read back as the watched steps and the --dump document at the end.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/app/process.h"

namespace ks::test {

struct RideRun {
    using Json = nlohmann::json;
    int code = -1;
    std::string err;
    std::vector<Json> steps;
    Json save;
    Json objects;

    std::string text(const std::string& name) const {
        for (const Json& o : objects)
            if (o["name"] == name)
                for (const Json& c : o["components"])
                    if (c["class"] == "Text")
                        return c["fields"]["text"];
        return "<none>";
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Json& o : objects)
            n += o["name"] == name ? 1 : 0;
        return n;
    }
    bool has(const std::string& name) const { return count(name) > 0; }
    Json saved(const std::string& key) const { return save.contains(key) ? save[key]["value"] : Json(); }
};

/// Rides `seconds` of the ride scene with `script`, the keys `sets` ("int:maa=2") and the watches.
inline RideRun rideRun(const std::string& name, const std::string& script, float seconds,
                       const std::vector<std::string>& sets, const std::vector<std::string>& watches = {}) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ks_modes_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args = {"--headless",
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
    for (const std::string& s : sets) {
        args.push_back("--set");
        args.push_back(s);
    }
    for (const std::string& w : watches) {
        args.push_back("--watch");
        args.push_back(w);
    }
    Finished f = runKickstand(args, dir);
    RideRun r;
    r.code = f.code;
    r.err = f.err;
    std::istringstream lines(f.out);
    std::string rest;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"", 0) == 0)
            r.steps.push_back(RideRun::Json::parse(line));
        else
            rest += line + "\n";
    }
    auto start = rest.find('{');
    if (start != std::string::npos) {
        RideRun::Json doc = RideRun::Json::parse(rest.substr(start));
        r.save = doc["save"];
        r.objects = doc["objects"];
    }
    fs::remove_all(dir);
    return r;
}

} // namespace ks::test
