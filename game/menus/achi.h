#pragma once
// One entry of the garage's achievements list: shows the progress towards its goal from the saved
// counters, and pays 50000 coins once when the player collects a met achievement.
#include <memory>

#include "engine/core/component.h"

namespace ks {

struct Sprite;

class achi : public Component {
public:
    KS_COMPONENT(achi)

    /// The achievement shown, 1 to 54; set per entry in the scene.
    int achinumber = 1;
    /// Picture of a collected achievement.
    std::shared_ptr<const Sprite> done;
    /// Picture of a met achievement waiting to be collected.
    std::shared_ptr<const Sprite> cash;
    /// The balance after the last collect.
    int coins = 0;

    /// Shows the entry's state: collected, met or the progress; invoked whenever the list is shown.
    void check();
    /// Collects the reward: the entry's collect button (child 0). Pays only a met achievement that was
    /// not collected before.
    void take();

private:
    bool collected() const;
    bool ready() const;
    void showCollected();
    void showMet(const std::string& goal);
    void showProgress(const std::string& progress);
    void pay();
    void setProgress(std::string text);
    void collectButton(bool interactable, const std::shared_ptr<const Sprite>& picture);
};

} // namespace ks
