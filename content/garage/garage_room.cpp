/*
 * Builds the showroom from plain boxes and cylinders around a turntable, lit by two lights and
 * seen by a camera that hangs from a pivot. Apart from the lights and the camera pivot, positions
 * are worked out from the turntable's centre and the floor height, so shell, furniture and
 * turntable keep their places relative to each other. The materials are one shared set that
 * outlives a visit, while the objects are created anew whenever the builder runs. The turntable,
 * pivot and camera are handed back for the scene to wire up.
 */
#include "content/garage/garage_room.h"

#include "content/common/shape.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/garage/names.h"
#include "game/garage/showroom/renderpyoritys.h"
#include "game/garage/showroom/showmopot.h"

namespace ks::content {

namespace {

/// The turntable's centre; the shown bike stands 0.9 above it, at the camera pivot's normal place.
constexpr Vec3 kTurntable{0.13f, -5.7f, 40.31f};
// The turntable's base is 0.06 thick and centred 0.03 below `kTurntable`, so its underside lies at
// -5.7 - 0.06 = -5.76, right on the floor. Changing one height means changing the other.
constexpr float kFloorY = -5.76f;
/// The camera looks at the pivot from this far, a little from above and from the front.
constexpr Vec3 kCameraOffset{0, 0.1f, -3.1f};
// Degrees of pitch and yaw for the pivot, not the camera. The camera is the pivot's child, so
// turning the pivot swings it round the bike at a constant distance.
constexpr Vec3 kFirstView{6, 20, 0};

/// The room's materials, made once per run.
struct RoomLook {
    std::shared_ptr<Material> floor = Material::create("garagefloor", Vec4(0.32f, 0.33f, 0.35f, 1));
    std::shared_ptr<Material> tile = Material::create("garagetile", Vec4(0.42f, 0.43f, 0.45f, 1));
    std::shared_ptr<Material> wall = Material::create("garagewall", Vec4(0.78f, 0.76f, 0.7f, 1));
    std::shared_ptr<Material> stripe = Material::create("garagestripe", Vec4(0.85f, 0.22f, 0.1f, 1));
    std::shared_ptr<Material> steel = Material::create("garagesteel", Vec4(0.55f, 0.57f, 0.6f, 1));
    std::shared_ptr<Material> dark = Material::create("garagedark", Vec4(0.12f, 0.12f, 0.13f, 1));
    std::shared_ptr<Material> wood = Material::create("garagewood", Vec4(0.5f, 0.35f, 0.2f, 1));
    std::shared_ptr<Material> rubber = Material::create("garagerubber", Vec4(0.07f, 0.07f, 0.08f, 1));
    std::shared_ptr<Material> posterA = Material::create("posterred", Vec4(0.8f, 0.15f, 0.12f, 1));
    std::shared_ptr<Material> posterB = Material::create("posterblue", Vec4(0.15f, 0.3f, 0.75f, 1));
    std::shared_ptr<Material> glow = Material::create("turntableglow", Vec4(1.0f, 0.75f, 0.3f, 0.35f));
    std::shared_ptr<Material> gloss = Material::create("floorgloss", Vec4(1, 1, 1, 0.08f));
    std::shared_ptr<Material> sky = Material::skyGradient(
        "garagesky", Vec4(0.2f, 0.2f, 0.22f, 1), Vec4(0.3f, 0.3f, 0.32f, 1), Vec4(0.2f, 0.2f, 0.2f, 1));
    // The glow adds its colour to whatever is behind it and ignores the lights. The gloss blends
    // by its alpha of 0.08, so the floor still shows through.
    RoomLook() {
        glow->blend = Blend::Additive;
        glow->shading = Shading::Unlit;
        gloss->blend = Blend::Alpha;
    }
};

// Built on the first call and kept until the program ends. The const covers only the pointers, so
// a change made to a material through them would carry over to later visits.
const RoomLook& look() {
    static const RoomLook l;
    return l;
}

// `size` is the full extent and `at` the centre, which is why callers add half a height to stand
// things on the floor. Without a parent `at` is a world position, with one it is relative to it.
Object& box(World& world, std::string name, Vec3 size, Vec3 at, const std::shared_ptr<Material>& m,
            Transform* parent = nullptr, Vec3 euler = Vec3(0)) {
    return shape(world, std::move(name), primitives::box(size), m, parent, at, euler);
}

/// A piece of the room's shell: it takes shadows but casts none, which spares the shadow pass.
Object& shell(World& world, std::string name, Vec3 size, Vec3 at, const std::shared_ptr<Material>& m) {
    Object& o = box(world, std::move(name), size, at, m);
    o.requireComponent<MeshRenderer>().castShadows = false;
    return o;
}

// The walls rise 7 from the floor while the ceiling hangs at 6, so they pass through it and leave
// no gap. The side towards lower z, where the camera starts, has no wall.
void floorAndWalls(World& world, const RoomLook& l) {
    Vec3 c = kTurntable;
    shell(world, "floor", Vec3(24, 0.1f, 24), Vec3(c.x, kFloorY - 0.05f, c.z), l.floor);
    // Eleven strips, from 8 before the centre to 8 behind it. Each reaches 0.0045 above the floor,
    // because surfaces at the same height would flicker.
    for (int i = -5; i <= 5; ++i)
        shell(world, "floorline", Vec3(24, 0.005f, 0.04f), Vec3(c.x, kFloorY + 0.002f, c.z + i * 1.6f),
              l.tile);
    shell(world, "backwall", Vec3(24, 7, 0.2f), Vec3(c.x, kFloorY + 3.5f, c.z + 5.5f), l.wall);
    // The wall's near face is at c.z + 5.4 and the stripe's at c.z + 5.37, so the stripe stands
    // clear of it.
    shell(world, "wallstripe", Vec3(24, 0.25f, 0.02f), Vec3(c.x, kFloorY + 1.2f, c.z + 5.38f), l.stripe);
    shell(world, "leftwall", Vec3(0.2f, 7, 24), Vec3(c.x - 7.5f, kFloorY + 3.5f, c.z), l.wall);
    shell(world, "rightwall", Vec3(0.2f, 7, 24), Vec3(c.x + 7.5f, kFloorY + 3.5f, c.z), l.wall);
    shell(world, "ceiling", Vec3(24, 0.2f, 24), Vec3(c.x, kFloorY + 6.0f, c.z), l.dark);
}

// The turntable itself stands still; the showroom turns the view instead.
Object& turntable(World& world, const RoomLook& l) {
    Object& place = world.create(std::string(garage::kRenderPlace));
    place.transform().setPosition(kTurntable);
    // The pieces hang from the placed object, so their offsets count from the turntable's centre.
    Transform* t = &place.transform();
    shape(world, "turntablebase", primitives::cylinder(1.45f, 0.06f, 48), l.dark, t, Vec3(0, -0.03f, 0));
    shape(world, "turntabletop", primitives::cylinder(1.32f, 0.05f, 48), l.steel, t, Vec3(0, 0.02f, 0));
    // With radius 1.38 between the top's 1.32 and the base's 1.45, the ring shows as a band 0.06
    // wide around the top.
    shape(world, "turntablering", primitives::cylinder(1.38f, 0.01f, 48), l.glow, t, Vec3(0, 0.0f, 0));
    return place;
}

/// A rack of spare wheels on the back wall, one of them spinning on its stand.
void wheelRack(World& world, const RoomLook& l) {
    Vec3 c = kTurntable;
    Object& rack = box(world, "wheelrack", Vec3(3.2f, 0.08f, 0.5f),
                       Vec3(c.x - 3.8f, kFloorY + 1.9f, c.z + 5.1f), l.wood);
    for (int i = 0; i < 4; ++i) {
        // The wheels stand at x -1.2, -0.4, 0.4 and 1.2 on the board. Their height of 0.36 is half
        // the board's thickness, 0.04, plus the tyre's radius, 0.32, so they rest on it.
        Object& wheel =
            place(world, "sparewheel", &rack.transform(), Vec3(-1.2f + i * 0.8f, 0.36f, 0), Vec3(0, 0, 0));
        shape(world, "tyre", primitives::cylinder(0.32f, 0.12f, 24), l.rubber, &wheel.transform(), Vec3(0),
              Vec3(90, 0, 0));
        // The quarter turn about x points the axle along z, so the wheel faces the room. The rim
        // is 0.01 thicker than the solid tyre, otherwise it would be hidden inside it.
        shape(world, "rim", primitives::cylinder(0.2f, 0.13f, 12), l.steel, &wheel.transform(), Vec3(0),
              Vec3(90, 0, 0));
    }
    // This wheel turns, so it is kept off the floor: 0.45 up with a radius of 0.42 leaves 0.03
    // clear.
    Object& stand = place(world, "displaywheel", nullptr, Vec3(c.x + 4.2f, kFloorY + 0.45f, c.z + 3.6f));
    stand.addComponent<renderpyoritys>().pyorii = 1;
    Transform* s = &stand.transform();
    shape(world, "tyre", primitives::cylinder(0.42f, 0.16f, 28), l.rubber, s, Vec3(0), Vec3(90, 0, 0));
    shape(world, "rim", primitives::cylinder(0.27f, 0.17f, 6), l.stripe, s, Vec3(0), Vec3(90, 0, 0));
}

/// Workbench, tool board, oil drums and a poster that is one of two each visit.
void workshop(World& world, const RoomLook& l) {
    Vec3 c = kTurntable;
    box(world, "workbench", Vec3(2.4f, 0.9f, 0.8f), Vec3(c.x + 3.9f, kFloorY + 0.45f, c.z + 4.9f), l.wood);
    box(world, "toolboard", Vec3(2.4f, 1.3f, 0.05f), Vec3(c.x + 3.9f, kFloorY + 1.9f, c.z + 5.35f), l.dark);
    // The tools fan out from -18 to 18 degrees in steps of 9, centred on the board at x + 3.9, and
    // sit 0.005 in front of it.
    for (int i = 0; i < 5; ++i)
        box(world, "tool", Vec3(0.06f, 0.5f, 0.04f), Vec3(c.x + 3.1f + i * 0.4f, kFloorY + 1.9f, c.z + 5.3f),
            l.steel, nullptr, Vec3(0, 0, i * 9.0f - 18.0f));
    for (int i = 0; i < 2; ++i)
        shape(world, "oildrum", primitives::cylinder(0.3f, 0.9f, 20), i == 0 ? l.stripe : l.posterB, nullptr,
              Vec3(c.x - 5.8f + i * 0.7f, kFloorY + 0.45f, c.z + 4.6f));
    Object& poster = place(world, "poster", nullptr, Vec3(c.x, kFloorY + 3.3f, c.z + 5.38f));
    poster.addComponent<showmopot>();
    // Both posters fill the same place, so they start switched off and only one should be on at a
    // time.
    box(world, "posterred", Vec3(2.6f, 1.4f, 0.02f), Vec3(0), l.posterA, &poster.transform())
        .setActive(false);
    box(world, "posterblue", Vec3(2.6f, 1.4f, 0.02f), Vec3(0), l.posterB, &poster.transform())
        .setActive(false);
}

// The warm main light and the weaker, bluish fill are turned 175 degrees apart in yaw, so the fill
// reaches the sides the main light leaves dark.
void lights(World& world, const RoomLook& l) {
    Object& sun = place(world, std::string(garage::kMainLight), nullptr, Vec3(0, 6, 36), Vec3(55, -25, 0));
    auto& main = sun.addComponent<Light>();
    main.colour = Vec4(1.0f, 0.96f, 0.9f, 1);
    main.intensity = 1.25f;
    main.shadows = ShadowType::Soft;
    Object& fill = place(world, std::string(garage::kSecondLight), nullptr, Vec3(0, 6, 44), Vec3(30, 150, 0));
    auto& second = fill.addComponent<Light>();
    second.colour = Vec4(0.55f, 0.6f, 0.75f, 1);
    second.intensity = 0.45f;
    second.shadows = ShadowType::Soft;
    // The floor's sheen under the turntable: what the High setting adds.
    Object& reflect = world.create(std::string(garage::kReflections));
    // Hanging the sheen from the reflections object lets one switch remove it. That parent is
    // never moved, so the position is given in world terms. Its top, 0.006 above the floor, also
    // clears the floor lines.
    Object& sheen = shape(world, "floorsheen", primitives::cylinder(3.2f, 0.004f, 48), l.gloss,
                          &reflect.transform(), Vec3(kTurntable.x, kFloorY + 0.004f, kTurntable.z));
    (void)sheen;
}

Object& camera(World& world, const RoomLook& l) {
    // The pivot is written out rather than derived: -4.8 is the turntable's -5.7 plus 0.9. Moving
    // `kTurntable` means moving this too.
    Object& pivot =
        place(world, std::string(garage::kCameraPivot), nullptr, Vec3(0.13f, -4.8f, 40.31f), kFirstView);
    Object& cam = place(world, std::string(garage::kMainCamera), &pivot.transform(), kCameraOffset);
    cam.setTag("MainCamera");
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 60.0f;
    c.nearClip = 0.1f;
    c.farClip = 100.0f;
    c.sky = l.sky;
    cam.addComponent<AudioListener>();
    // Child 0: the colour editor's slider panel, off until the paint menu shows it.
    place(world, "sliderpanel", &cam.transform(), Vec3(0, 0, 0.5f)).setActive(false);
    return pivot;
}

} // namespace

ShowroomRoom buildShowroomRoom(World& world) {
    const RoomLook& l = look();
    floorAndWalls(world, l);
    Object& place = turntable(world, l);
    wheelRack(world, l);
    workshop(world, l);
    lights(world, l);
    Object& pivot = camera(world, l);
    // The camera is found as the pivot's child 0, so nothing may be attached to the pivot before
    // it.
    return {place, pivot, pivot.transform().child(0).object()};
}

} // namespace ks::content
