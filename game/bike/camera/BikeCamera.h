#pragma once
// The ride camera on "Main Camera": follows the bike side-on, widens its view with speed, draws the
// speed, gear and rev gauges, and relays the ride's on-screen controls to the bike.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ks {

class BikeControl;
class Image;
class Rigidbody;
class Text;

class BikeCamera : public Component {
public:
    KS_COMPONENT(BikeCamera)

    /// The ride screen's gauge controls, set in the scene.
    struct BikeUIClass {
        Handle<Image> tachometerNeedle;
        /// Not used.
        Handle<Image> barShiftGUI;
        Handle<Text> speedText;
        Handle<Text> GearText;
    };

    /// Upward push of the upright relay, newtons.
    static constexpr float kRestPush = 500000.0f;
    /// Seconds of game time before the upright push works again.
    static constexpr float kRestCooldown = 2.0f;
    /// The camera stays this far ahead of the bike along the course, metres.
    static constexpr float kLead = 3.0f;

    /// The bike "mopo"; empty until the spawner binds it.
    Handle<Object> target;
    /// The rider, from the bike's settings (kept, not used).
    Handle<Object> BikerMan;
    /// The bike's camera views, from its settings.
    std::vector<Handle<Object>> cameraSwitchView;
    BikeUIClass BikeUI;
    /// Camera-view index 0..number of views, kept in "Switch".
    int Switch = 0;
    /// The gear shown.
    int gearst = 0;
    /// Tachometer needle angle, degrees.
    float thisAngle = 0.0f;
    /// Seconds of game time before the upright push may be used again.
    float restTime = 0.0f;
    Handle<Rigidbody> myRigidbody;
    Handle<BikeControl> bikeScript;
    /// Police lights off (0) or on (1).
    int PLValue = 0;
    /// 1 = speeds in miles per hour.
    int ismails = 0;

    void start() override;
    void update() override;

    /// Binds the camera to the bike "mopo".
    void newtarget();
    /// Binds again 1 s later, once a replaced bike is gone.
    void findparts2();

    // Relays of the on-screen controls.
    void BikeAccelForward(float amount);
    void BikeAccelBack(float amount);
    void nitro(float amount);
    void BikeShift(bool Shifting);
    void changegear();
    void checkpauke();
    void CameraSwitch();
    void PoliceLightSwitch();
    void RestBike();

    /// The gauge texts and needle angle for a bike state (what the frame shows).
    static std::string speedTextFor(float speed, bool milesPerHour);
    static std::string gearTextFor(const BikeControl& bike);
    static float needleAngleFor(float motorRPM);
    static float fieldOfViewFor(float speed);

private:
    Routine findparts();
    Routine rebind();
    int viewCount() const;
    void readSwitch();
    void bind(Object& bike);
    void coolDownRest();
    void drawGauges();
    void widenView();
    void follow();
};

} // namespace ks
