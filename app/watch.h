#pragma once
// --watch: after every fixed step, one JSON line with the step's frame and time and the watched fields.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"

namespace ks::app {

/// A watched field, OBJECT.COMPONENT.FIELD; the object's name may itself contain dots.
struct WatchPath {
    std::string text;
    std::string object;
    std::string component;
    std::string field;
};

/// Splits OBJECT.COMPONENT.FIELD at its last two dots; nullopt when a part is missing.
std::optional<WatchPath> parseWatchPath(std::string_view text);

class WatchSystem : public WorldSystem {
public:
    WatchSystem(std::vector<WatchPath> paths, std::ostream& out) : paths_(std::move(paths)), out_(out) {}
    /// Prints {"frame": N, "time": seconds, "OBJECT.COMPONENT.FIELD": value or null, ...}.
    void fixedStep(World& world) override;

private:
    std::vector<WatchPath> paths_;
    std::ostream& out_;
};

} // namespace ks::app
