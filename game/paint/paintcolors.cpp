/*
 * Turns palette numbers, which count from 1, into array cells: 1 gives cell 0, 12 gives null.
 */
#include "game/paint/paintcolors.h"

namespace ks {

void paintcolors::describe(Describe<paintcolors>& d) {
    d.name("paintcolors");
}

std::shared_ptr<Material> paintcolors::colour(int n) const {
    if (n < 1 || n > kColours)
        return nullptr;
    return rimcolor[static_cast<std::size_t>(n - 1)];
}

} // namespace ks
