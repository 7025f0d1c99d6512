#pragma once
// Reports the player's actions to the analytics service: one operation per event, each bound in the scene
// to the control where its action happens; the events with values read them from the saved game.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "services/analytics/analytics.h"

namespace ks {

/// An entry of an event's dictionary: its key and the saved-game int it carries.
struct TrackedValue {
    std::string_view key;
    std::string_view savedKey;
};

/// An event: its name (which is also the name of its operation) and its values. An event without values
/// carries the one entry name → empty text.
struct TrackedEvent {
    std::string_view name;
    std::array<TrackedValue, 2> values{};
};

inline constexpr TrackedEvent kTrackedEvents[] = {
    {"rankinglistaan"},
    {"rankinglistaan2"},
    {"avaapartsmenun"},
    {"shadows"},
    {"avaapaintmenun"},
    {"avaatriplan"},
    {"ostaapartsin"},
    {"ostaapaintin"},
    {"bikesiin", {{{"coinssei", "coins"}, {"bike", "mopo"}}}},
    {"tracks", {{{"track", "maa"}}}},
    {"invitee"},
    {"faceleaderiin"},
    {"experttiin"},
    {"sharee"},
    {"doublecoins", {{{"coins", "coins"}}}},
    {"restart"},
    {"playday", {{{"dayis", "howmanyday"}}}},
};

class eventtracker : public Component {
public:
    KS_COMPONENT(eventtracker)

    /// Builds a fresh dictionary for the event called `name` and sends it; without an analytics service
    /// (or for a name not in the table) a warning and nothing is sent.
    void send(std::string_view name);
    /// The dictionary `event` carries when sent now, entries in the table's order.
    AnalyticsDictionary dictionary(const TrackedEvent& event);

private:
    template <std::size_t I> void operation() { send(kTrackedEvents[I].name); }
    template <std::size_t... I> static void operations(Describe<eventtracker>& d, std::index_sequence<I...>) {
        (d.method(std::string(kTrackedEvents[I].name), &eventtracker::operation<I>), ...);
    }
};

} // namespace ks
