#pragma once
// Shows that a control was pressed: tints its image grey (`clicknow`) or white again (`clicknow2`),
// with the image of its child 0 too when `childtoo` is 1.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class nappivari : public Component {
public:
    KS_COMPONENT(nappivari)

    static constexpr Vec4 kPressed{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Vec4 kReleased{1.0f, 1.0f, 1.0f, 1.0f};

    /// 1: child 0's image is tinted with the control's own.
    int childtoo = 0;

    void clicknow();
    void clicknow2();

private:
    void tint(Vec4 colour);
};

} // namespace ks
