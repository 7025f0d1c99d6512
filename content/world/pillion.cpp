#include "content/world/pillion.h"

#include "content/common/shape.h"
#include "content/data/colours.h"
#include "content/modes/mode_courses.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/primitives.h"
#include "game/world/names.h"
#include "game/world/props/kyytilainen.h"

namespace ks::content {

namespace {

/// The seated figure, in its own upright frame (x along the course, y up), from the seat point.
constexpr Vec3 kTorso{0.34f, 0.56f, 0.3f};
constexpr float kTorsoUp = 0.33f;
constexpr float kHeadRadius = 0.13f;
constexpr float kHeadUp = 0.74f;
/// The legs hang forward and down to the footrest.
constexpr Vec3 kThigh{0.4f, 0.13f, 0.14f};
constexpr Vec3 kShin{0.12f, 0.38f, 0.13f};
/// Its 2D outline: the body from the feet to the top of the head, a little behind the seat point.
constexpr Vec2 kOutline{0.42f, 1.2f};
constexpr Vec2 kOutlineCentre{-0.02f, 0.27f};

void figure(World& world, Transform& holder) {
    auto jacket = Material::create("pillionjacket", rgb(0.75f, 0.2f, 0.45f));
    auto jeans = Material::create("pillionjeans", rgb(0.2f, 0.25f, 0.45f));
    auto skin = Material::create("pillionskin", rgb(0.9f, 0.72f, 0.6f));
    shape(world, "torso", primitives::box(kTorso), jacket, &holder, Vec3(-0.04f, kTorsoUp, 0));
    shape(world, "head", primitives::sphere(kHeadRadius, 12, 8), skin, &holder, Vec3(0, kHeadUp, 0));
    // The legs on the camera's side of the rider's, so neither hides in the other.
    shape(world, "thighs", primitives::box(kThigh), jeans, &holder, Vec3(0.16f, 0.04f, -0.16f));
    shape(world, "shins", primitives::box(kShin), jeans, &holder, Vec3(0.33f, -0.17f, -0.16f));
}

/// A kinematic 2D body: the bike's parts move it, the 2D world only reads it.
Rigidbody2D& carried(Object& o) {
    auto& b = o.addComponent<Rigidbody2D>();
    b.bodyType = BodyType2D::Kinematic;
    return b;
}

} // namespace

void addPillion(World& world, const PillionSeat& at) {
    carried(at.bikeRoot.object());
    carried(place(world, std::string(world::names::kRearWheel), &at.rearAxle, Vec3(0)));
    // Turned back to face the course plane, so the 2D world sees it tilt with the body.
    Object& rider = place(world, std::string(world::names::kPassenger), &at.body, at.seat, Vec3(0, -90, 0));
    figure(world, rider.transform());
    auto& outline = rider.addComponent<BoxCollider2D>();
    outline.size = kOutline;
    outline.offset = kOutlineCentre;
    auto& own = rider.addComponent<Rigidbody2D>();
    own.mass = 1.0f;
    rider.addComponent<kyytilainen>();
    // It sits still on the body: the 2D world does not turn it, the body's tilt does.
    own.freezeRotation = true;
    // The hinge on the bike's 2D body at the body's pivot, the rear axle, about which a wheelie lifts the
    // body and the passenger with it: where the pivot is from the bike's origin in the course plane once
    // the bike is turned to ride along it (its own z along world x).
    Vec3 pivot = at.bikeRoot.inverseTransformPoint(at.body.position());
    auto& hinge = at.bikeRoot.object().addComponent<HingeJoint2D>();
    hinge.connectedBody = own;
    hinge.anchor = Vec2(pivot.z, pivot.y);
}

bool freeRideSaved(const PreferenceStore& prefs) {
    std::optional<int> maa;
    if (prefs.hasKey("maa"))
        maa = prefs.getInt("maa");
    int playerisin = prefs.getInt("playerisin");
    return playerisin == 0 && modeCourseOf(maa, playerisin) == ModeCourse::None;
}

} // namespace ks::content
