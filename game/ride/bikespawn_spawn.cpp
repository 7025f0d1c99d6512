// bikespawn: the bike build, the respawn and the loading icon.
#include "engine/audio/audio_source.h"
#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/bike_table.h"
#include "game/common/saved_index.h"
#include "game/ride/bikespawn.h"
#include "game/ride/names.h"

namespace ks {

namespace {

constexpr Vec3 kModelAngles{0, 90, 0};
constexpr Vec3 kEndlessRoadAt{-560.0f, -32.7f, 136.0f};
constexpr float kTurboVolume = 0.2f;

void setText(World& world, std::string_view name, std::string text) {
    world.require(name).requireComponent<Text>().text = std::move(text);
}

} // namespace

void bikespawn::start() {
    if (buildsbike != 1)
        return;
    showPlayerName();
    // A bike out of range is no value: the first bike, as a save without "mopo" rides and as the
    // drive model, the camera and the turbo sound read it; a ride without a bike would leave every
    // control of the scene acting on nothing.
    moponumero = savedBike(world().prefs()).value_or(0);
    buildBike();
}

void bikespawn::restartmopo() {
    // Models and materials are reference counted: what nothing holds any more is already released.
    restoreSounds();
    world().require("gamemenu").transform().child(0).object().setActive(true);
    wakeTurboSound();
    if (world().prefs().getInt("playerisin") == 0)
        renewEndlessRoad();
    removeOldBike();
    clearRideTexts();
    buildBike();
}

void bikespawn::makeloading() {
    Transform& canvas = world().require("Canvas").transform();
    Object& icon = world().instantiate(loadingicon, canvas.position(), canvas.rotation());
    icon.transform().setParent(&canvas, false);
    icon.transform().setLocalPosition({0, 0, 0});
}

void bikespawn::showPlayerName() {
    setText(world(), "name2", world().prefs().getString("myname"));
}

void bikespawn::buildBike() {
    std::optional<BikeModelEntry> model = bikeModelOf(moponumero);
    if (!model)
        return; // the saved bike is out of range: said when it was read
    placeModel(model->resource);
    if (model->slowFace)
        showSlowFace();
    handCameraOver();
    changeparts();
    if (!carbonAt(kFairingSlot))
        paintSpecial();
    showSticker();
    tarratmyohas();
}

Object& bikespawn::placeModel(std::string_view resource) {
    const Transform& canvas = world().require("Canvas").transform();
    Object& bike = world().instantiate(resource, canvas.position(), canvas.rotation());
    bike.transform().setPosition(world().require("spawnplace").transform().position());
    bike.transform().setLocalEulerAngles(kModelAngles);
    bike.setName("mopo");
    return bike;
}

void bikespawn::showSlowFace() {
    world().require("Tachometer").requireComponent<Image>().sprite = mittarihidas;
}

void bikespawn::handCameraOver() {
    Object& camera = world().require("Main Camera");
    camera.requireComponentNamed(ride::kCameraClass).call(ride::kNewTarget);
    camera.sendMessage(ride::kFindCameraParts);
}

void bikespawn::restoreSounds() {
    world().require("sound1").requireComponent<AudioSource>().setVolume(1.0f);
}

void bikespawn::wakeTurboSound() {
    // A ride without a turbo has no "sound4".
    guarded([&] {
        Object& turbo = world().require("sound4");
        turbo.sendMessage(ride::kFindParts);
        turbo.requireComponent<AudioSource>().setVolume(kTurboVolume);
    });
}

void bikespawn::renewEndlessRoad() {
    if (Object* old = world().find("endless"))
        world().destroy(*old);
    const Transform& canvas = world().require("Canvas").transform();
    Object& road = world().instantiate("endless", canvas.position(), canvas.rotation());
    road.transform().setPosition(kEndlessRoadAt);
    road.transform().setLocalEulerAngles(kModelAngles);
    road.setName("endless");
}

void bikespawn::removeOldBike() {
    world().destroy(world().require("mopo"));
    // After a crash the wheels and both riders are loose; at a heat start they went with the bike
    // and the first missing one ends the block.
    guarded([&] {
        for (std::string_view name : {"WheelFront", "WheelBack", "Player", "Player69"})
            world().destroy(world().require(name));
    });
}

void bikespawn::clearRideTexts() {
    for (std::string_view name : {"lap record", "timeattacktext", "current wheelie"})
        setText(world(), name, "");
}

} // namespace ks
