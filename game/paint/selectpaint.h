#pragma once
// A palette button of the older paint tool: paints one surface of the turntable bike with one
// palette colour at once and prices the choice on the save button's `savepaint`.
#include <vector>

#include "engine/core/component.h"

namespace ks {

class selectpaint : public Component {
public:
    KS_COMPONENT(selectpaint)

    /// The surface: 0 body, 2 chassis, any other value the rims.
    int isrim = 0;
    /// The palette colour 1 to 11; 12 keeps the surface's colour.
    int colornumber = 1;
    /// The objects of the last search by tag.
    std::vector<Handle<Object>> respawns;

    void select();

private:
    void paintBody(int n);
    void paintChassis(int n);
    void paintRims(int n);
    int shownBike() const;
};

} // namespace ks
