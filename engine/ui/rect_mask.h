#pragma once
// RectMask: the object's rect clips everything below it: nothing outside is drawn or touched
// (the viewport of a scrolling list).
#include "engine/core/component.h"

namespace ks {

class RectMask : public Component {
public:
    KS_COMPONENT(RectMask)
    void awake() override;
};

} // namespace ks
