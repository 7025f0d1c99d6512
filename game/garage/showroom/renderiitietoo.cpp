/*
 * Registers a component whose one bindable method, `checkmenow`, has an empty body.
 */
#include "game/garage/showroom/renderiitietoo.h"

#include "engine/core/world.h"

namespace ks {

void renderiitietoo::describe(Describe<renderiitietoo>& d) {
    d.name("renderiitietoo").method("checkmenow", &renderiitietoo::checkmenow);
}

} // namespace ks
