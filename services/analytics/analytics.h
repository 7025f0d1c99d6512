#pragma once
// The analytics service: the game reports player actions as named custom events, each with a small
// dictionary of values. Sending returns at once; nothing comes back to the game.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/system.h"

namespace ks {

/// One value of an event's dictionary: a text (the game sends only the empty text) or an int.
using AnalyticsValue = std::variant<std::string, int>;
/// An event's dictionary, text keys in the order they were added.
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics : public WorldSystem {
public:
    /// Records the event `name` with `data`. A send that fails is lost quietly: the game goes on.
    virtual void customEvent(const std::string& name, const AnalyticsDictionary& data) = 0;
};

} // namespace ks
