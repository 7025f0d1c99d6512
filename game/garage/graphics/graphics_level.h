#pragma once
// The one graphics setting of both scenes, "shadow2": 1 High (soft shadows, reflections), 0 Low, and
// the button that shows and switches it in either scene.
#include <string_view>

#include "engine/core/component.h"

namespace ks {

/// What the garage's and the ride's graphics buttons share: the level on the button's text, the
/// switch, and the apply of the saved level a scene's delay after the start and after each switch.
class GraphicsButton : public Component {
public:
    static void describe(Describe<GraphicsButton>& d);
    static const ClassInfo& staticClassInfo() { return buildClassInfo<GraphicsButton>(); }

    /// The level last read or switched to; 0 until the first apply.
    int shadowison = 0;

    /// Writes High when the setting was never written, then starts the deferred apply.
    void start() override;
    /// The deferred apply of the saved level.
    void findparts();
    /// Low from anything but 0, else High: the text at once, the rest after the delay.
    void change();

protected:
    /// Seconds of scaled time between a start or switch and the apply.
    virtual float applyDelay() const = 0;
    /// The button's text for a level.
    virtual const char* levelText(bool high) const = 0;
    /// Puts the level on the scene's lights and objects; the text is already set.
    virtual void applyLevel(bool high) = 0;

private:
    Routine apply();
};

/// Shadows of the light on `lightName`: soft at medium resolution, or none (resolution kept).
void setLightShadows(World& world, std::string_view lightName, bool on);

/// Child 0 of "reflectparent" on or off.
void showReflections(World& world, bool on);

} // namespace ks
