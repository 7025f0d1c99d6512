#pragma once
// The rating prompt: shown once in the game's life, after the player has wheelied a long way, with a
// button that opens the game's store page.
#include <string>

#include "engine/core/component.h"

namespace ks {

class rate : public Component {
public:
    KS_COMPONENT(rate)

    /// Copy of "israted": 1 once the prompt has been shown.
    int israted = 0;
    /// The page the rate button opens (the store page, from start on).
    std::string myaddress;

    /// Total wheelie distance above which the prompt shows.
    static constexpr float kWheelieDistance = 50000.0f;

    void start() override;

    /// Closes the prompt.
    void killme();
    /// Opens the store page, then closes the prompt.
    void openmylink();
};

} // namespace ks
