/*
 * Builds a ride scene in code so that a test can watch the bike spawner from outside. The
 * constructor only registers the templates and the scene's builder; start() loads the scene, which
 * runs build(), and the frame after it lets the spawner make its first bike from those templates.
 * Materials and sprites handed to the scene stay members here, so a test can compare addresses to
 * see what was swapped. The probes all write to one CallLog. Choices made with fit() have to come
 * before start() if the first build is to see them.
 */
#pragma once
// A ride scene with only what the bike spawner touches: the canvas, the spawn place, the HUD texts
// and tachometer, the sounds, the ride menu, and probes standing in for the camera, the skid marks
// and the turbo sound. Every bike resource name loads a small model carrying the part holders,
// stickers, tags, wheel marker and the multi-material pieces of bikes 8 and 15.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/bike_table.h"
#include "game/common/keys.h"
#include "game/ride/bikespawn.h"

namespace ks::test {

/// Counts the calls the spawner makes by name, in one list so their order shows.
struct CallLog {
    // One entry per call, as class and method joined by a dot, such as "BikeCamera.newtarget".
    std::vector<std::string> calls;
};

// Makes a component that answers to a given class name with two methods that do nothing but log
// themselves. The log pointer starts out null and is used unchecked, so it has to be set before
// either method is called.
#define KS_SPAWN_PROBE(Type, ClassName, First, Second)                                                       \
    struct Type : Component {                                                                                \
        KS_COMPONENT(Type)                                                                                   \
        CallLog* log = nullptr;                                                                              \
        void first() { log->calls.push_back(std::string(ClassName) + "." + First); }                         \
        void second() { log->calls.push_back(std::string(ClassName) + "." + Second); }                       \
    };                                                                                                       \
    inline void Type::describe(Describe<Type>& d) {                                                          \
        d.name(ClassName).method(First, &Type::first).method(Second, &Type::second);                         \
    }

// The class and method names are the strings calls are matched by, so they have to stay spelled as
// the spawner spells them. "unused" merely fills the second place where a probe needs one method.
KS_SPAWN_PROBE(CameraProbe, "BikeCamera", "newtarget", "findparts2")
KS_SPAWN_PROBE(SkidProbe, "Skidmarks", "testtt", "unused")
KS_SPAWN_PROBE(TurboProbe, "turbosound", "findparts", "unused")
#undef KS_SPAWN_PROBE

/// Holders with one child per variant, in the model's order.
inline constexpr const char* kHolders[] = {"parts1",        "parts2",        "parts3",       "parts4",
                                           "iskarinpaikka", "chassisparent", "putkenpaikka", "nitronpaikka"};
/// Local z (along the bike) of the stock rear wheel and of its marker: the marker sits behind it.
inline constexpr float kStockWheelZ = -0.5f;
// 0.12 behind the stock wheel, far enough that a test can tell a wheel moved to the marker from
// one left in place.
inline constexpr float kMarkerZ = -0.62f;

// The registered templates and the scene builder hold a pointer to this object, so it must stay at
// its address for as long as its world is used; a copy's templates would still point to the first
// one.
struct SpawnScene {
    World world;
    CallLog log;
    // Each renderer of a model starts with this one material, so a slot that no longer points to
    // it has been repainted.
    std::shared_ptr<Material> stock = Material::create("stock");
    std::array<std::shared_ptr<Material>, 5> shared;
    std::array<std::shared_ptr<Material>, 16> special;
    // Both faces are plain default sprites and differ only by address, which is enough to tell
    // which one the tachometer shows.
    std::shared_ptr<const Sprite> sceneFace = std::make_shared<Sprite>();
    std::shared_ptr<const Sprite> slowFace = std::make_shared<Sprite>();
    // Null until the scene is loaded, then set again by each build.
    bikespawn* spawner = nullptr;

    explicit SpawnScene(bool buildsBike = true, bool withTurboSound = true) {
        // Handed to the spawner by position in build(): chassis, the two vanne materials, body,
        // seat.
        for (size_t i = 0; i < shared.size(); ++i)
            shared[i] = Material::create("shared" + std::to_string(i), Vec4(0.5f));
        // The names count from 1 and the array from 0: special[0] is "specialpaint1" and
        // special[15] is "specialpaint16".
        for (size_t i = 0; i < special.size(); ++i)
            special[i] = Material::create("specialpaint" + std::to_string(i + 1));
        // The table entry is captured by value, so the template does not depend on the loop
        // variable, which is gone by the time a bike is made.
        for (const BikeModelEntry& m : kBikeModelTable)
            world.registerTemplate(std::string(m.resource),
                                   [this, m](World& w) -> Object& { return model(w, m); });
        world.registerTemplate("endless", [](World& w) -> Object& { return w.create("endless"); });
        world.registerTemplate("loadingicon", [](World& w) -> Object& {
            // The tag is set as well as the name, so the icon can be found either way.
            Object& o = w.create("loadingicon");
            o.setTag("loading");
            return o;
        });
        world.registerScene(1, "ride", [this, buildsBike, withTurboSound](World& w) {
            build(w, buildsBike, withTurboSound);
        });
        world.prefs().setString("myname", "Rider");
    }

    /// Loads the scene and runs the starts (the first build) in a frame without time.
    void start() {
        // Loading only builds the objects. The components start in the frame that follows, so the
        // spawner's bike exists only after both calls.
        world.loadSceneNow(1);
        world.frame(0.0f);
    }
    void run(float seconds) { world.advance(seconds); }

    // Models are created under their resource name, so this finds a bike once the spawner has
    // renamed it to "mopo".
    Object& bike() { return world.require("mopo"); }
    Transform& holder(const char* name) { return world.require(name).transform(); }
    // Variants count from 0 here although their names count from 1: childOn("parts1", 2) asks
    // about "parts1v3". Only the child's own switch is read, not whether its parents are active.
    bool childOn(const char* holderName, int i) { return holder(holderName).child(i).object().activeSelf(); }
    const Material* materialOf(const char* name, int slot = 0) {
        return world.require(name).requireComponent<MeshRenderer>().materialFor(slot);
    }
    const Material* childMaterial(const char* holderName, int i) {
        return holder(holderName).child(i).object().requireComponent<MeshRenderer>().materialFor(0);
    }
    const std::string& text(const char* name) { return world.require(name).requireComponent<Text>().text; }
    /// Live objects called `name`.
    int count(const char* name) {
        int n = 0;
        // Doomed objects are skipped, so a bike already replaced does not count while it waits to
        // be removed.
        for (Object* o : world.objects())
            n += o->name() == name && !o->doomed();
        return n;
    }
    // Changes the saved choice only; a bike that is already built is not touched by this call.
    void fit(int bike, int slot, int variant) { world.prefs().setInt(keys::parts(bike, slot), variant); }

private:
    static MeshRenderer& renderer(Object& o, const std::shared_ptr<Material>& m, int slots = 1) {
        auto& r = o.addComponent<MeshRenderer>();
        // All slots begin with the same material, so a test sees exactly which of them the spawner
        // painted.
        r.materials.assign(static_cast<size_t>(slots), m);
        return r;
    }

    Object& model(World& w, const BikeModelEntry& m) {
        Object& root = w.create(std::string(m.resource));
        Transform* t = &root.transform();
        w.create(std::string(m.resource) + " model", t);
        Object& rider = w.create("Player", t);
        rider.transform().setLocalPosition({0, 1, 0});
        w.create("WheelFront", t).transform().setLocalPosition({0, 0.3f, 0.6f});
        w.create("WheelBack", t).transform().setLocalPosition({0, 0.3f, kStockWheelZ});
        // The collider is a separate object 0.05 above the visible wheel at the same z, so moving
        // one does not move the other.
        w.create("WheelBackWheelCollider", t).transform().setLocalPosition({0, 0.35f, kStockWheelZ});
        w.create("takarenkaanpaikka", t).transform().setLocalPosition({0, 0.3f, kMarkerZ});
        for (const char* h : kHolders)
            variants(w, h, t, 5);
        // This holder has two variants where those in kHolders have five.
        variants(w, "turbonpaikka", t, 2);
        renderer(w.create("vannekehaetu", t), stock);
        Object& stickers = w.create("stickerparent", t);
        // All nine begin switched off, so one found active was switched on by the spawner.
        for (int i = 0; i < 9; ++i)
            w.create("sticker" + std::to_string(i + 1), &stickers.transform()).setActive(false);
        // The two body pieces share the name "bodypiece". A lookup by name gives just one of them,
        // so painting both takes a search by tag.
        for (const char* tag : {"body", "body", "chassis"}) {
            Object& piece = w.create(std::string(tag) + "piece", t);
            piece.setTag(tag);
            renderer(piece, stock);
        }
        // Only some models carry pieces with several slots; for the others these names do not
        // exist, and a lookup must cope with that.
        if (m.resource == "mopo9atv2")
            renderer(w.create("chassis", t), stock, 5);
        if (m.resource == "mopo16h2")
            for (auto [name, slots] : {std::pair{"h2r tankki", 3}, {"h2r etukate", 4}, {"ksk ninj00", 5}})
                renderer(w.create(name, t), stock, slots);
        return root;
    }

    // Adds a holder with n children named "v1" to "vn" after it, of which only the first is
    // active, like a bike with stock parts.
    void variants(World& w, const char* name, Transform* parent, int n) {
        Object& h = w.create(name, parent);
        for (int i = 0; i < n; ++i) {
            Object& v = w.create(std::string(name) + "v" + std::to_string(i + 1), &h.transform());
            renderer(v, stock);
            v.setActive(i == 0);
        }
    }

    void build(World& w, bool buildsBike, bool withTurboSound) {
        Object& canvas = w.create("Canvas");
        canvas.transform().setPosition({640, 360, 0});
        w.create("spawnplace").transform().setPosition({12, 0.4f, 0});
        w.create("Tachometer", &canvas.transform()).addComponent<Image>().sprite = sceneFace;
        // "old" stands in each text so that one the spawner clears or rewrites differs from one it
        // left alone.
        for (const char* name : {"name2", "lap record", "timeattacktext", "current wheelie"})
            w.create(name, &canvas.transform()).addComponent<Text>().text = "old";
        Object& menu = w.create("gamemenu", &canvas.transform());
        w.create("resume", &menu.transform()).setActive(false);
        w.create("Main Camera").addComponent<CameraProbe>().log = &log;
        w.create("Skidmarks").addComponent<SkidProbe>().log = &log;
        // Silent at first, so any volume a test finds later was set by the ride.
        w.create("sound1").addComponent<AudioSource>().setVolume(0.0f);
        // Without it the whole object is absent, which lets a test run the spawner with no
        // "sound4" to find.
        if (withTurboSound) {
            Object& turbo = w.create("sound4");
            turbo.addComponent<AudioSource>().setVolume(0.0f);
            turbo.addComponent<TurboProbe>().log = &log;
        }
        // The fields are filled after the component is added but before the first frame starts it,
        // so its start sees all of them.
        auto& s = w.create("bikespawn").addComponent<bikespawn>();
        s.buildsbike = buildsBike ? 1 : 0;
        s.loadingicon = "loadingicon";
        s.mittarihidas = slowFace;
        s.chassismaterial = shared[0];
        s.vanne1material = shared[1];
        s.vanne2material = shared[2];
        s.bodymaterial = shared[3];
        s.seatmaterial = shared[4];
        s.specialpaint = special;
        spawner = &s;
    }
};

} // namespace ks::test
