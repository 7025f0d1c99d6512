#pragma once
// Shows one of three car variants, its children 0 to 2, drawn when it starts.
#include "engine/core/component.h"

namespace ks {

class randomautot : public Component {
public:
    KS_COMPONENT(randomautot)

    int random = 0;

    /// How many variants it has.
    static constexpr int kVariants = 3;

    void start() override;

    /// Draws again: only the drawn variant stays on.
    void checknow();
};

} // namespace ks
