#include "game/bike/camera/BikeCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/effects/PoliceLights.h"
#include "game/common/number_format.h"
#include "game/common/saved_index.h"

namespace ks {

namespace {

constexpr float kMilesPerKilometre = 1.6f;

// The speed as a whole number, cut towards zero; a speed that no int holds reads 0.
int wholeSpeed(float speed) {
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    if (!std::isfinite(speed) || std::fabs(speed) > kLimit)
        return 0;
    return static_cast<int>(speed);
}

} // namespace

void BikeCamera::describe(Describe<BikeCamera>& d) {
    d.name("BikeCamera")
        .field("Switch", &BikeCamera::Switch)
        .field("gearst", &BikeCamera::gearst)
        .field("thisAngle", &BikeCamera::thisAngle)
        .field("restTime", &BikeCamera::restTime)
        .field("PLValue", &BikeCamera::PLValue)
        .field("ismails", &BikeCamera::ismails)
        .method("newtarget", &BikeCamera::newtarget)
        .method("findparts2", &BikeCamera::findparts2)
        .method("BikeAccelForward", &BikeCamera::BikeAccelForward)
        .method("BikeAccelBack", &BikeCamera::BikeAccelBack)
        .method("nitro", &BikeCamera::nitro)
        .method("BikeShift", &BikeCamera::BikeShift)
        .method("changegear", &BikeCamera::changegear)
        .method("checkpauke", &BikeCamera::checkpauke)
        .method("CameraSwitch", &BikeCamera::CameraSwitch)
        .method("PoliceLightSwitch", &BikeCamera::PoliceLightSwitch)
        .method("RestBike", &BikeCamera::RestBike);
}

void BikeCamera::start() {
    if (world().prefs().getInt("ismails") == 1)
        ismails = 1;
    startRoutine(findparts());
}

void BikeCamera::update() {
    Object* bike = target.peek();
    if (!bike)
        return;
    bikeScript = bike->getComponent<BikeControl>();
    myRigidbody = bike->getComponent<Rigidbody>();
    coolDownRest();
    drawGauges();
    widenView();
    if (bikeScript->crash)
        return;
    follow();
}

void BikeCamera::newtarget() {
    bind(world().require("mopo"));
}

void BikeCamera::findparts2() {
    startRoutine(rebind());
}

void BikeCamera::BikeAccelForward(float amount) {
    bikeScript->accelFwd = amount;
}

void BikeCamera::BikeAccelBack(float amount) {
    bikeScript->accelBack = amount;
}

void BikeCamera::nitro(float amount) {
    bikeScript->nos = amount;
}

void BikeCamera::BikeShift(bool Shifting) {
    bikeScript->shift = Shifting;
}

void BikeCamera::changegear() {
    bikeScript->changegearnow();
}

void BikeCamera::checkpauke() {
    bikeScript->paukkuu();
}

// The index runs one past the last view before it wraps, as the saved views always have.
void BikeCamera::CameraSwitch() {
    Switch = Switch < viewCount() ? Switch + 1 : 0;
    world().prefs().setInt("Switch", Switch);
}

int BikeCamera::viewCount() const {
    return static_cast<int>(cameraSwitchView.size());
}

// An index saved with another bike's views may lie beyond this one's and wraps at the next click; a
// negative one is no view at all.
void BikeCamera::readSwitch() {
    Switch = savedIndex(world().prefs(), "Switch", 0, std::numeric_limits<int>::max(), 0);
}

void BikeCamera::PoliceLightSwitch() {
    Object* bike = target.peek();
    PoliceLights* lights = bike ? bike->getComponent<PoliceLights>() : nullptr;
    if (!lights)
        return;
    PLValue = PLValue == 0 ? 1 : 0;
    lights->activeLight = PLValue == 1;
}

void BikeCamera::RestBike() {
    if (restTime != 0.0f)
        return;
    Rigidbody& body = *myRigidbody;
    body.addForce({0.0f, kRestPush, 0.0f});
    body.moveRotation(quatFromEuler({0.0f, transform().eulerAngles().y, 0.0f}));
    restTime = kRestCooldown;
}

std::string BikeCamera::speedTextFor(float speed, bool milesPerHour) {
    int whole = wholeSpeed(speed);
    if (milesPerHour)
        return formatNumber(static_cast<float>(whole) / kMilesPerKilometre, "#");
    return std::to_string(whole);
}

std::string BikeCamera::gearTextFor(const BikeControl& bike) {
    std::string number = std::to_string(bike.currentGear);
    if (bike.bikeSetting.automaticGear) {
        if (bike.currentGear >= 1 && bike.speed > 1.0f)
            return number;
        return bike.speed > 1.0f ? "R" : "N";
    }
    if (bike.NeutralGear)
        return "N";
    return bike.currentGear == 0 ? "R" : number;
}

float BikeCamera::needleAngleFor(float motorRPM) {
    return std::clamp(motorRPM / 20.0f - 175.0f, -180.0f, 90.0f);
}

float BikeCamera::fieldOfViewFor(float speed) {
    return std::clamp(speed / 10.0f + 60.0f, 65.0f, 90.0f);
}

Routine BikeCamera::findparts() {
    co_await wait(1.0f);
    readSwitch();
}

// Without a bike the binding made before stays.
Routine BikeCamera::rebind() {
    co_await wait(1.0f);
    readSwitch();
    if (Object* bike = world().find("mopo"))
        bind(*bike);
}

// Everything is looked up before anything changes, so a bike without a drive model leaves the old binding.
void BikeCamera::bind(Object& bike) {
    BikeControl& drive = bike.requireComponent<BikeControl>();
    Rigidbody* body = bike.getComponent<Rigidbody>();
    target = bike;
    bikeScript = drive;
    myRigidbody = body;
    cameraSwitchView = drive.bikeSetting.cameraSwitchView;
    BikerMan = drive.bikeSetting.bikerMan;
}

void BikeCamera::coolDownRest() {
    if (restTime == 0.0f)
        return;
    float step = world().deltaTime();
    restTime = restTime > 0.0f ? std::max(restTime - step, 0.0f) : std::min(restTime + step, 0.0f);
}

// Each gauge draws when the scene gives it; a missing one leaves the others working.
void BikeCamera::drawGauges() {
    const BikeControl& bike = *bikeScript;
    gearst = bike.currentGear;
    if (Text* speed = BikeUI.speedText.peek())
        speed->text = speedTextFor(bike.speed, ismails == 1);
    if (Text* gear = BikeUI.GearText.peek())
        gear->text = gearTextFor(bike);
    thisAngle = needleAngleFor(bike.motorRPM);
    if (Image* needle = BikeUI.tachometerNeedle.peek())
        needle->transform().setRotation(quatFromEuler({0.0f, 0.0f, -thisAngle}));
}

void BikeCamera::widenView() {
    object().requireComponent<Camera>().fieldOfView = fieldOfViewFor(bikeScript->speed);
}

// Only the course position follows; height, depth and direction are the scene's.
void BikeCamera::follow() {
    Vec3 position = transform().position();
    position.x = target->transform().position().x + kLead;
    transform().setPosition(position);
}

} // namespace ks
