#pragma once
// --dump: the world's live objects and the saved game as one JSON document.
#include "app/json_value.h"

namespace ks {
class World;
}

namespace ks::app {

/// {"frame", "time", "scene", "objects": [{name, tag, active, activeInHierarchy, position, parent,
/// components: [{class, enabled, fields}]}], "save": {key: {kind, value}}}.
Json dumpWorld(World& world);

/// The document as text; strings that are not UTF-8 are repaired rather than refused.
std::string dumpText(const Json& document);

} // namespace ks::app
