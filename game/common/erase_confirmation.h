#pragma once
// The question before an eraser of the whole saved game: a panel of the scene is shown while it
// asks, and the erase runs only while that question stands.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ks {

class World;

class EraseConfirmation {
public:
    /// Where a hidden confirmation panel waits, local position.
    static constexpr Vec3 kHiddenPanel{9990.0f, 150.0f, 0.0f};

    /// Shows the panel called `panel` at (0, 0, 0) and arms the eraser; without such a panel the
    /// eraser stays disarmed and a warning names `who`.
    void ask(World& world, const std::string& panel, std::string_view who);
    /// Hides the panel and disarms the eraser.
    void cancel(World& world, const std::string& panel);
    /// Erases every key of the saved game when armed, then hides the panel; otherwise a warning and
    /// nothing is erased. True when it erased.
    bool erase(World& world, const std::string& panel, std::string_view who);

private:
    bool armed_ = false;
};

} // namespace ks
