#include "content/ride/ride_scene.h"

#include "content/bike/bike_model.h"
#include "content/common/shape.h"
#include "content/content.h"
#include "content/menus/event_tracking.h"
#include "content/menus/video_offers.h"
#include "content/modes/drag/drag_heat.h"
#include "content/modes/mode_courses.h"
#include "content/modes/pickers/ride_pickers.h"
#include "content/ride/ride_course_features.h"
#include "content/ride/ride_crash.h"
#include "content/ride/ride_hud.h"
#include "content/ride/ride_sounds.h"
#include "content/ride/ride_spawner.h"
#include "content/world/endless_road.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/camera/BikeCamera.h"

namespace ks::content {

namespace {

/// The course's meshes and materials, made once per run.
struct Course {
    std::shared_ptr<Material> road = Material::create("road", Vec4(0.22f, 0.22f, 0.24f, 1));
    std::shared_ptr<Material> grass = Material::create("grass", Vec4(0.3f, 0.5f, 0.2f, 1));
    std::shared_ptr<Material> stripe = Material::create("stripe", Vec4(0.95f, 0.95f, 0.9f, 1));
    std::shared_ptr<Material> post = Material::create("post", Vec4(0.9f, 0.3f, 0.1f, 1));
    std::shared_ptr<Material> sheen = Material::create("roadsheen", Vec4(1, 1, 1, 0.06f));
    Course() { sheen->blend = Blend::Alpha; }
};

/// What the ride scene keeps between loads: the course look and the sounds, made on the first ride,
/// and the bike paint the models share.
struct RideAssets {
    Course course;
    std::shared_ptr<const RideClips> clips;
    std::shared_ptr<const BikePaint> paint;
    std::shared_ptr<const Sprite> slowFace;
};

/// Road and verges start this far behind the spawn place.
constexpr float kRunUp = 100.0f;
/// Distance between the marker posts beside the road, metres.
constexpr float kPostSpacing = 50.0f;

void ground(World& world, const char* name, const char* tag, Vec3 centre, Vec3 size,
            const std::shared_ptr<Material>& m) {
    Object& o = shape(world, name, primitives::box(size), m, nullptr, centre);
    o.setTag(tag);
    o.addComponent<BoxCollider>().size = size;
    // The ground only takes shadows: nothing lies below it to cast onto, and leaving it out of the shadow map
    // spares drawing the whole map each frame.
    o.getComponent<MeshRenderer>()->castShadows = false;
}

void addCourse(World& world, const Course& c) {
    float length = kCourseLength + kRunUp;
    float midX = length / 2 - kRunUp;
    // Top faces at y = 0 (road) and just below it (verges), so the road draws over them.
    ground(world, "street", "street", Vec3(midX, -0.5f, 0), Vec3(length, 1, 6), c.road);
    ground(world, "grass far", "Grass", Vec3(midX, -0.52f, 23), Vec3(length, 1, 40), c.grass);
    ground(world, "grass near", "Grass", Vec3(midX, -0.52f, -23), Vec3(length, 1, 40), c.grass);
    shape(world, "centre line", primitives::box(Vec3(length, 0.01f, 0.12f)), c.stripe, nullptr,
          Vec3(midX, 0.005f, 1.5f))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    auto postMesh = primitives::box(Vec3(0.12f, 1.0f, 0.12f));
    for (float x = 0; x <= kCourseLength; x += kPostSpacing)
        shape(world, "marker", postMesh, c.post, nullptr, Vec3(x, 0.5f, 3.6f));
    addCourseFeatures(world, length, kRunUp);
}

void addLights(World& world, const Course& c) {
    Object& sun = place(world, "Directional Light", nullptr, Vec3(0, 20, 0), Vec3(50, -30, 0));
    auto& l = sun.addComponent<Light>();
    l.colour = Vec4(1.0f, 0.96f, 0.88f, 1);
    // The graphics setting's High level: soft shadows from a medium map.
    l.shadows = ShadowType::Soft;
    l.shadowResolution = ShadowResolution::Medium;
    // The road's sheen: what the High graphics setting adds. A film on the road: it casts no shadow.
    Object& reflect = world.create("reflectparent");
    shape(world, "roadsheen", primitives::box(Vec3(kCourseLength, 0.002f, 5.0f)), c.sheen,
          &reflect.transform(), Vec3(kCourseLength / 2, 0.002f, 0))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
}

Object& addCamera(World& world) {
    // Side-on from the near verge, looking along +z at the course; the camera only slides along x.
    Object& o = place(world, "Main Camera", nullptr, Vec3(3, 1.7f, -7.5f), Vec3(6, 0, 0));
    o.setTag("MainCamera");
    auto& cam = o.addComponent<Camera>();
    cam.fieldOfView = 65.0f;
    cam.farClip = 600.0f;
    o.addComponent<AudioListener>();
    return o;
}

/// The camera's gauges, set as scene values; the bike spawner binds it to each new bike.
void addBikeCamera(Object& camera, const RideGauges& gauges) {
    auto& c = camera.addComponent<BikeCamera>();
    c.BikeUI.tachometerNeedle = gauges.tachometerNeedle;
    c.BikeUI.speedText = gauges.speedText;
    c.BikeUI.GearText = gauges.gearText;
}

void buildRide(World& world, RideAssets& assets) {
    if (!assets.clips)
        assets.clips = RideClips::make();
    if (!assets.slowFace)
        assets.slowFace = makeSlowFace();
    addCourse(world, assets.course);
    addLights(world, assets.course);
    Object& camera = addCamera(world);
    RideGauges gauges = buildRideHud(world, camera);
    buildRideSounds(world, *assets.clips);
    world.instantiate("Skidmarks");
    setUpBikeSpawner(world, *assets.paint, assets.slowFace, true);
    world.create("gamelogic");
    addRideCrashObjects(world);
    place(world, "spawnplace", nullptr, Vec3(0, restingHeight(bikeModels()[0]), 0));
    addBikeCamera(camera, gauges);
    addDragHeat(world, *assets.paint);
    addDoubleCoinsOffer(world, world.require("gamemenu").transform());
    addRideTown(world);
    addModeCourse(world);
    addRidePickers(world);
    addEventTracker(world, kRideEventControls);
}

} // namespace

void registerRideScene(World& world, std::shared_ptr<const BikePaint> paint) {
    auto assets = std::make_shared<RideAssets>();
    assets->paint = std::move(paint);
    world.registerScene(kRideScene, "ride", [assets](World& w) { buildRide(w, *assets); });
}

} // namespace ks::content
