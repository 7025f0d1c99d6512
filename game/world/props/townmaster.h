#pragma once
// Switches the town (its first child) on for the daily event and the free track.
#include "engine/core/component.h"

namespace ks {

class townmaster : public Component {
public:
    KS_COMPONENT(townmaster)

    /// At or below this track number the town shows.
    static constexpr int kTownTracks = 0;

    void start() override;
};

} // namespace ks
