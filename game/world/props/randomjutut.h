#pragma once
// Shows one of six scenery variants, its children 0 to 5, drawn when it starts.
#include "engine/core/component.h"

namespace ks {

class randomjutut : public Component {
public:
    KS_COMPONENT(randomjutut)

    int random = 0;

    /// How many variants it has.
    static constexpr int kVariants = 6;

    void start() override;

    /// Draws again: only the drawn variant stays on.
    void checknow();
};

} // namespace ks
