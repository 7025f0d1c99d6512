#pragma once
// The garage showroom on "renderplace": shows the selected bike on the turntable, steps through the
// 18 bikes, turns the view with a one-finger drag and zooms with a pinch, shows the balance and the
// player's name when the garage opens, and sets up the player's first visit.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ks {

class Camera;

class rendercamera : public Component {
public:
    KS_COMPONENT(rendercamera)

    /// Pixels a drag must cover (in x or y) before it turns the view.
    static constexpr float kDragDeadZone = 30.0f;
    /// Degrees of turn per pixel of drag, per frame in which the finger moves.
    static constexpr float kTurnPerPixel = 0.02f;
    /// Pinch pixels one notch of the mouse wheel stands for (desktop only; positive zooms in).
    static constexpr float kWheelPinch = 20.0f;

    /// Index 0 to 17 of the shown bike.
    int mopo = 0;
    /// The objects tagged "rendermopo" when the shown bike was last replaced.
    std::vector<Handle<Object>> respawns;
    /// Where the current one-finger touch began and where it is now, pixels (z = 0).
    Vec3 fp{0, 0, 0};
    Vec3 lp{0, 0, 0};
    float dragDistance = 0.0f;
    float dragDistance2 = 0.0f;
    int coins = 0;
    /// The text that shows the balance when the garage opens; set in the scene.
    Handle<Object> coinobject;
    float perspectiveZoomSpeed = 0.1f;
    float orthoZoomSpeed = 0.5f;
    /// The garage camera; set in the scene.
    Handle<Camera> camera;
    /// The templates `mopo1` to `mopo18`: bike 0 is made from the first, bike 17 from the last.
    std::array<std::string, 18> mopoTemplates;
    /// 1: a one-finger drag turns the view; the menus set 0 while they must not.
    int working = 1;
    /// The object whose local rotation the drag turns; set in the scene.
    Handle<Object> camerapivot;

    void start() override;
    void update() override;

    /// Replaces the shown bike with bike `mopo` (none when out of range) and loads its paint.
    void activate();
    /// The next and the previous bike, wrapping from 17 to 0 and back.
    void nextmopo();
    void previousmopo();
    /// Removes the shown bike.
    void disable();
    /// Erases the whole saved game (bound only behind a confirmation).
    void deletee();
    /// Neutral tuning for the shown bike.
    void resettuness();
    /// The balance on `coinobject` one second after the garage opens.
    void findparts();

private:
    void fitSliderPanel();
    void applyMute();
    void firstVisit();
    void showName();
    Routine showCoins();
    void removeShownBikes();
    void makeShownBike();
    void loadColours();
    void browse(int next);
    void hidePanels();
    void drag();
    void pinch();
    void zoom(float closing);
    void yaw(float degrees);
    void pitch(float degrees);
};

} // namespace ks
