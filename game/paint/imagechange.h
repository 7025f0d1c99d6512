#pragma once
// Animates an image through four pictures on a count of fixed steps: `kuva1`, `kuva2`, `kuva4`,
// `kuva3`, then `kuva2` for the long rest of the cycle.
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace ks {

class imagechange : public Component {
public:
    KS_COMPONENT(imagechange)

    /// The four pictures, set in the scene.
    std::shared_ptr<const Sprite> kuva1;
    std::shared_ptr<const Sprite> kuva2;
    std::shared_ptr<const Sprite> kuva3;
    std::shared_ptr<const Sprite> kuva4;
    /// Fixed steps counted since the cycle last restarted.
    float mytime = 0.0f;
    /// The length of one band of the cycle, in fixed steps.
    int laskurr = 10;

    void fixedUpdate() override;

    /// The picture shown at count `mytime` of a cycle of bands `laskurr` long, or null to leave it.
    const std::shared_ptr<const Sprite>* pictureAt(float count) const;
};

} // namespace ks
