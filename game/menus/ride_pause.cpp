#include "game/menus/ride_pause.h"

#include "engine/audio/audio_source.h"
#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/menus/names.h"

namespace ks {

namespace {

constexpr Vec3 kMenuShown{0, 0, 0};
constexpr Vec3 kMenuHidden{9990, 0, 0};

// The bike's drive model lives in another subsystem; its fields are reached by name.
Component& bikeControl(World& world) {
    return world.require(menus::kBike).requireComponentNamed(menus::kDriveClass);
}

void write(Component& c, std::string_view field, const Value& value) {
    if (!c.setField(field, value))
        throw MissingObject(c.classInfo().name + " on '" + c.name() + "' has no field " + std::string(field));
}

Value read(const Component& c, std::string_view field) {
    if (auto v = c.getField(field))
        return *v;
    throw MissingObject(c.classInfo().name + " on '" + c.name() + "' has no field " + std::string(field));
}

// A bike without a turbo has no "sound4": then the turbo is simply left alone.
void setTurbo(World& world, float volume, int ready) {
    guarded([&] {
        Object& sound4 = world.require(menus::kTurboSound);
        sound4.requireComponent<AudioSource>().setVolume(volume);
        write(sound4.requireComponentNamed(menus::kTurboClass), menus::kReady, ready);
    });
}

// What a pause changes, all looked up before anything changes: a ride without its bike or menu (a
// scene still building) is left running as it was, never half paused with the menu over the ride.
struct RideParts {
    Transform& menu;
    Component& bike;
    Rigidbody& body;
    Object& liveParts;
    AudioSource& board;
};

RideParts rideParts(World& world) {
    Component& bike = bikeControl(world);
    return {world.require("gamemenu").transform(), bike, bike.object().requireComponent<Rigidbody>(),
            bike.object().transform().child(0).object(),
            world.require(menus::kSoundBoard).requireComponent<AudioSource>()};
}

} // namespace

void pauseRide(World& world) {
    RideParts ride = rideParts(world);
    Component& bike = ride.bike;
    ride.menu.setLocalPosition(kMenuShown);
    setTurbo(world, 0.0f, 0);
    write(bike, menus::kWheelieBeforePause, read(bike, menus::kWheelie));
    write(bike, menus::kReady, 0);
    write(bike, menus::kWasPaused, 1);
    write(bike, menus::kAccelForward, 0.0f);
    ride.liveParts.setActive(false);
    bike.setEnabled(false);
    ride.body.isKinematic = true;
    ride.board.setVolume(0.0f);
    world.setTimeScale(0.0f);
}

void resumeRide(World& world) {
    RideParts ride = rideParts(world);
    Component& bike = ride.bike;
    ride.menu.setLocalPosition(kMenuHidden);
    setTurbo(world, 0.2f, 1);
    bike.setEnabled(true);
    ride.body.isKinematic = false;
    ride.liveParts.setActive(true);
    write(bike, menus::kReady, 1);
    write(bike, menus::kWheelie, read(bike, menus::kWheelieBeforePause));
    ride.board.setVolume(1.0f);
    world.setTimeScale(1.0f);
}

} // namespace ks
