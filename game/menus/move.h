#pragma once
// A one-time hint panel: once the player dismisses it, it stays off screen at every later start.
#include "engine/core/component.h"

namespace ks {

class move : public Component {
public:
    KS_COMPONENT(move)

    /// 1 once the hint has been dismissed.
    int showed = 0;

    /// Where a dismissed hint waits, off screen (world position).
    static constexpr Vec3 kAway{9999.0f, 9999.0f, 0.0f};

    void start() override;

    /// Dismisses the hint for good.
    void clickme();
};

} // namespace ks
