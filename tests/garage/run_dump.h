#pragma once
// What the end-to-end runs of the garage read back: a fresh folder per run, and the --dump document's
// objects, components and saved keys.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "tests/app/process.h"

namespace ks::test::dump {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline fs::path freshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("ks_garage_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline Json dumpOf(const test::Finished& f) {
    auto at = f.out.find('{');
    return at == std::string::npos ? Json() : Json::parse(f.out.substr(at));
}

inline const Json* object(const Json& doc, const std::string& name) {
    for (const Json& o : doc["objects"])
        if (o["name"] == name)
            return &o;
    return nullptr;
}

inline const Json* component(const Json& o, const std::string& cls) {
    for (const Json& c : o["components"])
        if (c["class"] == cls)
            return &c;
    return nullptr;
}

inline int saved(const Json& doc, const std::string& key) {
    const Json& save = doc["save"];
    auto at = save.find(key);
    return at == save.end() || at->is_null() ? 0 : (*at)["value"].get<int>();
}

} // namespace ks::test::dump
