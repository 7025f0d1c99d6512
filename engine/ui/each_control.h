#pragma once
// UiSystem's walk over one object's enabled controls, shared by layout and touch routing.
#include "engine/ui/control.h"
#include "engine/ui/ui_system.h"

namespace ks {

// Calls `f` on each of the object's enabled controls. The list is looked up again after every call:
// a hook that adds a component renews the lookups.
template <class F> void UiSystem::eachControl(Object& o, F&& f) const {
    for (size_t i = 0; i < partsOf(o).controls.size(); ++i)
        if (Control* control = partsOf(o).controls[i]; control->isActiveAndEnabled())
            f(*control);
}

} // namespace ks
