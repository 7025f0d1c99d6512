#pragma once
// The paint shop's colour editor on "savepaintbutton". When the garage loads it also fills an empty
// saved game with its first-run values.
#include "engine/core/component.h"

namespace ks {

class PreferenceStore;

class sliderpaintchange : public Component {
public:
    KS_COMPONENT(sliderpaintchange)

    /// Bikes the first run writes defaults for: two more than the garage has.
    static constexpr int kFirstRunBikes = 20;

    void start() override;

    /// First-run initialiser: on a saved game without "varit" writes the first values of every bike,
    /// the records and the player's name; does nothing on every later call.
    void alustavarit();

private:
    void firstRunBike(PreferenceStore& prefs, int bike);
    void firstRunRecords(PreferenceStore& prefs);
    void firstRunName(PreferenceStore& prefs);
    void showName(const std::string& name);
};

} // namespace ks
