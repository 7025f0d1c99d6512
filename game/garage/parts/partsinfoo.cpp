/*
 * Looks up a part's description, with tables and variants both counted from 1.
 */
#include "game/garage/parts/partsinfoo.h"

namespace ks {

void partsinfoo::describe(Describe<partsinfoo>& d) {
    d.name("partsinfoo");
}

const std::string& partsinfoo::description(int table, int variant) const {
    // Static because the function returns a reference, which must stay valid after an out-of-range
    // call.
    static const std::string none;
    if (table < 1 || table > static_cast<int>(partsinfo.size()) || variant < 1 ||
        variant > static_cast<int>(Table{}.size()))
        return none;
    return partsinfo[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(variant - 1)];
}

} // namespace ks
