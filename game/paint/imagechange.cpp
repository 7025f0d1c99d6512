/*
 * Counts fixed steps and lets pictureAt choose the sprite from the highest threshold down, so no
 * test needs an upper bound.
 */
#include "game/paint/imagechange.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace ks {

void imagechange::describe(Describe<imagechange>& d) {
    d.name("imagechange").field("mytime", &imagechange::mytime).field("laskurr", &imagechange::laskurr);
}

const std::shared_ptr<const Sprite>* imagechange::pictureAt(float count) const {
    float band = static_cast<float>(laskurr);
    // With laskurr 10, counts 11 to 20 show kuva2, 21 to 30 kuva4, 31 to 40 kuva3 and 41 to 150
    // kuva2; 151 shows kuva1 and restarts the count.
    if (count > 15.0f * band)
        return &kuva1;
    if (count > 4.0f * band)
        return &kuva2;
    if (count > 3.0f * band)
        return &kuva3;
    if (count > 2.0f * band)
        return &kuva4;
    if (count > band)
        return &kuva2;
    return nullptr;
}

void imagechange::fixedUpdate() {
    mytime += 1.0f;
    const std::shared_ptr<const Sprite>* picture = pictureAt(mytime);
    if (!picture)
        return;
    object().requireComponent<Image>().sprite = *picture;
    if (picture == &kuva1)
        mytime = 0.0f;
}

} // namespace ks
