#pragma once
// A simple follow camera: keeps a fixed offset to the bike, quits on the back key, and offers the
// eraser of the saved game behind a confirmation panel.
#include <string>

#include "engine/core/component.h"
#include "game/common/erase_confirmation.h"

namespace ks {

class kameraseuraa : public Component {
public:
    KS_COMPONENT(kameraseuraa)

    /// Offset of the camera from the bike, metres.
    static constexpr Vec3 kOffset{1.0f, 2.0f, -6.0f};
    /// Where a hidden panel waits.
    static constexpr Vec3 kHiddenPanel = EraseConfirmation::kHiddenPanel;

    /// The bike "mopo".
    Handle<Object> mopomies;
    /// 1 once the bike has been looked up.
    int ready = 0;
    /// Looked up, not used.
    Handle<Object> eturengas;
    /// The scene's confirmation panel of the eraser; its confirm button calls removeall.
    std::string confirmpanel = "removeallmenu";

    void start() override;
    void update() override;

    /// Shows the confirmation panel and arms the eraser.
    void askremoveall();
    /// Hides the panel; nothing is erased.
    void cancelremoveall();
    /// Erases the whole saved game, only once the confirmation panel has been asked for.
    void removeall();

private:
    Routine findparts();
    void follow();
    void quitOnBackKey();

    EraseConfirmation confirmation_;
};

} // namespace ks
