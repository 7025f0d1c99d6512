/*
 * Each table entry becomes one operation that passes its own name to send, which looks up the
 * entry, fills a dictionary from the saved game at that moment and hands it to the analytics
 * service.
 */
#include "game/menus/eventtracker.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

void eventtracker::describe(Describe<eventtracker>& d) {
    d.name("eventtracker");
    operations(d, std::make_index_sequence<std::size(kTrackedEvents)>());
}

void eventtracker::send(std::string_view name) {
    const TrackedEvent* event = nullptr;
    for (const TrackedEvent& e : kTrackedEvents)
        if (e.name == name)
            event = &e;
    if (!event)
        return log::warn("eventtracker: there is no event called '{}'", name);
    AnalyticsDictionary data = dictionary(*event);
    Analytics* analytics = world().system<Analytics>();
    if (!analytics)
        return log::warn("eventtracker: no analytics service; the event '{}' is not sent", name);
    analytics->customEvent(std::string(name), data);
}

AnalyticsDictionary eventtracker::dictionary(const TrackedEvent& event) {
    AnalyticsDictionary data;
    // An entry has room for two values; a slot the table leaves out has an empty key and is
    // skipped, so "tracks" yields just "track" with the saved "maa".
    for (const TrackedValue& v : event.values)
        if (!v.key.empty())
            data.emplace_back(std::string(v.key), world().prefs().getInt(std::string(v.savedKey)));
    if (data.empty())
        data.emplace_back(std::string(event.name), std::string());
    return data;
}

} // namespace ks
