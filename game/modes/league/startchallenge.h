#pragma once
// A row of the drag ladder's opponent list: whether its opponent is beaten or open, and, pressed,
// the opponent chosen: its name and rank shown, its number stored as "maa", its bike built on the
// garage's opponent stand, and the start button usable when the opponent is open.
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace ks {

class startchallenge : public Component {
public:
    KS_COMPONENT(startchallenge)

    /// Opponents 1 to 500; the first of each series of 100 is open without being beaten.
    static constexpr int kLadderOpponents = 500;

    int challengenumber = 1;
    std::shared_ptr<const Sprite> gold;
    int iswon = 0;
    int unlocked = 0;

    /// The row's marks, after the list set `challengenumber` and `iswon`.
    void check();
    /// The row's press.
    void click();

private:
    bool seriesOpener() const;
};

} // namespace ks
