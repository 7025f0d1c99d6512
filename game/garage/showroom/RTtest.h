#pragma once
// Keeps its raw image showing the image of "renderimage": the same texture, taken again every
// `refresh` seconds.
#include "engine/core/component.h"

namespace ks {

class RTtest : public Component {
public:
    KS_COMPONENT(RTtest)

    float refresh = 1.0f;

    void start() override;
    void SimulateRenderTexure();
};

} // namespace ks
