#pragma once
// The part descriptions on "partsinfoo": table k holds slot k's five variants, a "." in a text
// standing for a line break.
#include <array>
#include <string>

#include "engine/core/component.h"

namespace ks {

class partsinfoo : public Component {
public:
    KS_COMPONENT(partsinfoo)

    using Table = std::array<std::string, 5>;
    /// `partsinfo1` to `partsinfo18` in cells 0 to 17; filled in the scene.
    std::array<Table, 18> partsinfo;

    /// Entry `variant` - 1 of table `table` (1 to 18); empty outside the tables.
    const std::string& description(int table, int variant) const;
};

} // namespace ks
