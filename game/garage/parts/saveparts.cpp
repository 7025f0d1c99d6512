#include "game/garage/parts/saveparts.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/garage/names.h"
#include "game/garage/showroom/rendercamera.h"

namespace ks {

namespace {

/// The models with a second front-rim piece, a five-part frame and multi-part fairings.
constexpr int kTwinRims[] = {4, 8};
constexpr int kFramedFairing = 8;
constexpr int kPanelledFairing = 15;

std::string holderOf(int slot) {
    return "parts" + std::to_string(slot);
}

bool hasTwinRims(int bike) {
    return bike == kTwinRims[0] || bike == kTwinRims[1];
}

} // namespace

void saveparts::describe(Describe<saveparts>& d) {
    d.name("saveparts")
        .field("prize", &saveparts::prize)
        .field("mopo", &saveparts::mopo)
        .field("coins", &saveparts::coins)
        .field("selectedpartstype", &saveparts::selectedpartstype)
        .field("selectedpartsnumber", &saveparts::selectedpartsnumber)
        .method("loadpartss", &saveparts::loadpartss)
        .method("clear", &saveparts::clear)
        .method("clearprizes", &saveparts::clearprizes);
}

void saveparts::loadpartss() {
    startRoutine(fitSavedParts());
}

void saveparts::clear() {
    prize = 0;
    transform().child(1).object().requireComponent<Text>().text = "0";
    Transform& wheel = world().require("WheelBack1").transform();
    Vec3 at = wheel.position();
    wheel.setPosition(Vec3(world().require("takarenkaanpaikka").transform().position().x, at.y, at.z));
}

void saveparts::clearprizes() {
    prize = 0;
}

// Reads the shown bike and the keys only after the wait: it fits whichever bike is shown then.
Routine saveparts::fitSavedParts() {
    co_await wait(kFitDelay);
    mopo = world().require(garage::kRenderPlace).requireComponent<rendercamera>().mopo;
    for (int s = 1; s <= kSlotCount; ++s) {
        selectedpartstype = savedVariant(s);
        showVariant(s, selectedpartstype);
        if (selectedpartstype == kCarbonVariant)
            carbonOn(s);
    }
    alignRearWheelParts(world());
}

// A value the game never writes (a damaged save) shows the stock part.
int saveparts::savedVariant(int slot) const {
    int v = world().prefs().getInt(keys::parts(mopo, slot));
    if (v < 0 || v > kVariantCount) {
        log::warn("saveparts: saved variant {} of slot {} on bike {} is out of range 0-5; stock part shown",
                  v, slot, mopo);
        return 1;
    }
    return v;
}

void saveparts::showVariant(int slot, int variant) {
    Transform& holder = world().require(holderOf(slot)).transform();
    for (int i = 0; i < kVariantCount; ++i)
        holder.child(i).object().setActive(false);
    holder.child(variant == 0 ? 0 : variant - 1).object().setActive(true);
}

void saveparts::carbonOn(int slot) {
    World& w = world();
    switch (slot) {
    case 1:
        paintTree(w.require("parts1"));
        paintTree(w.require("vannekehaetu"));
        if (hasTwinRims(mopo))
            paintTree(w.require("vannekehaetu2"));
        break;
    case 2:
        paintTree(w.require("parts2"));
        paintTree(w.require("parts4"));
        break;
    case 11:
        paintTagged("chassis");
        break;
    case kSlotCount:
        if (mopo == kFramedFairing) {
            paintSlots("chassis333", 5);
            break;
        }
        if (mopo == kPanelledFairing) {
            paintSlots("h2r tankki", 3);
            paintSlots("h2r etukate", 4);
            paintSlots("ksk ninj00", 5);
        }
        paintTagged("body1");
        break;
    default:
        break;
    }
}

// A holder with everything under it: its five variants and the extra rim pieces inside them.
void saveparts::paintTree(Object& o) {
    for (MeshRenderer* r : o.getComponentsInChildren<MeshRenderer>(true))
        r->setMaterial(carbon);
}

void saveparts::paintTagged(std::string_view tag) {
    respawns.clear();
    for (Object* o : world().findAllWithTag(tag)) {
        respawns.emplace_back(*o);
        if (auto* r = o->getComponent<MeshRenderer>())
            r->setMaterial(carbon);
    }
}

void saveparts::paintSlots(std::string_view objectName, int slots) {
    world()
        .require(objectName)
        .requireComponent<MeshRenderer>()
        .materials.assign(static_cast<size_t>(slots), carbon);
}

void alignRearWheelParts(World& world) {
    float x = world.require("takarenkaanpaikka").transform().position().x;
    for (std::string_view name : {"parts2", "parts4", "parts15", "parts14"}) {
        Transform& t = world.require(name).transform();
        Vec3 at = t.position();
        t.setPosition(Vec3(x, at.y, at.z));
    }
}

} // namespace ks
