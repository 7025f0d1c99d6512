#pragma once
// A finished run of the kickstand binary as the end-to-end tests read it back: the --watch lines it
// printed, and the --dump document's saved keys and objects, with the lookups the tests ask of them.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/app/process.h"

namespace ks::test {

/// An empty folder `ks_NAME_PID` under the system's temp folder; what an earlier run left there goes.
inline std::filesystem::path freshDir(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ks_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

/// The component of class `cls` on the dumped object `o`, or null.
inline const nlohmann::json* component(const nlohmann::json& o, const std::string& cls) {
    for (const nlohmann::json& c : o["components"])
        if (c["class"] == cls)
            return &c;
    return nullptr;
}

struct DumpedRun {
    using Json = nlohmann::json;
    int code = -1;
    std::string err;
    /// One per --watch line, in the order printed.
    std::vector<Json> steps;
    /// Whether the output held a --dump document.
    bool dumped = false;
    /// The whole --dump document, and its two main parts.
    Json document;
    Json save;
    Json objects;

    /// The first object called `name`, or null.
    const Json* object(const std::string& name) const {
        for (const Json& o : objects)
            if (o["name"] == name)
                return &o;
        return nullptr;
    }
    /// Every object whose `key` ("name", "parent") is `value`.
    std::vector<const Json*> where(const std::string& key, const std::string& value) const {
        std::vector<const Json*> out;
        for (const Json& o : objects)
            if (o[key] == value)
                out.push_back(&o);
        return out;
    }
    std::vector<const Json*> named(const std::string& name) const { return where("name", name); }
    std::vector<const Json*> childrenOf(const std::string& parent) const { return where("parent", parent); }
    int count(const std::string& name) const { return static_cast<int>(named(name).size()); }
    bool has(const std::string& name) const { return object(name) != nullptr; }
    /// The field `f` of the first component `cls` on an object called `name`; null when there is none.
    Json field(const std::string& name, const std::string& cls, const std::string& f) const {
        for (const Json* o : named(name))
            if (const Json* c = component(*o, cls))
                return (*c)["fields"][f];
        return Json();
    }
    /// The text of the first Text component on an object called `name`, or "<none>".
    std::string text(const std::string& name) const {
        for (const Json* o : named(name))
            if (const Json* c = component(*o, "Text"))
                return (*c)["fields"]["text"];
        return "<none>";
    }
    bool active(const std::string& name) const {
        const Json* o = object(name);
        return o && (*o)["activeInHierarchy"].get<bool>();
    }
    /// The saved value of `key`; null when it is not saved.
    Json saved(const std::string& key) const {
        return save.contains(key) && !save[key].is_null() ? save[key]["value"] : Json();
    }
    /// The saved whole number `key`, or `missing` when it is not saved.
    int savedInt(const std::string& key, int missing) const {
        Json v = saved(key);
        return v.is_null() ? missing : v.get<int>();
    }
};

/// Reads a finished run: lines that start with `{"` are watch lines; the dump begins at a line "{".
inline DumpedRun readRun(const Finished& f) {
    DumpedRun r;
    r.code = f.code;
    r.err = f.err;
    std::istringstream lines(f.out);
    std::string document;
    for (std::string line; std::getline(lines, line);) {
        if (!r.dumped && line.rfind("{\"", 0) == 0)
            r.steps.push_back(DumpedRun::Json::parse(line));
        else if (r.dumped || line == "{") {
            r.dumped = true;
            document += line + "\n";
        }
    }
    if (r.dumped) {
        r.document = DumpedRun::Json::parse(document);
        r.save = r.document["save"];
        r.objects = r.document["objects"];
    }
    return r;
}

} // namespace ks::test
