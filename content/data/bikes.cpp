/*
 * Builds the list of ride bikes in layers. A roster row picks a kind, whose function returns a
 * full-size look and tuning; `fromRow` then scales the look, fills in the row's colours, top speed
 * and engine voice, and runs the row's adjustment last. Adjustments therefore replace finished
 * values, and the sizes they set are not scaled again. `bikeModels` builds the list on its first
 * call and hands out views of that one list from then on.
 */
#include "content/data/bikes.h"

#include <algorithm>
#include <iterator>

#include "content/data/colours.h"
#include "game/common/bike_table.h"

namespace ks::content {

namespace {

// ---- the kinds: one full-size model of each, its pieces placed from the rear axle ----------------

BikeShape piece(std::string name, Primitive p, Vec3 size, Vec3 at, Surface s, std::string tag = "",
                Vec3 euler = Vec3(0)) {
    // Leaves `slots` at its default; the pieces drawn in several parts set it afterwards. The
    // cylinders below give 0 as their third size and rely on the Euler angles to lie down.
    BikeShape b;
    b.name = std::move(name);
    b.primitive = p;
    b.size = size;
    b.at = at;
    b.euler = euler;
    b.surface = s;
    b.tag = std::move(tag);
    return b;
}

// The starter moped's values are bike 0's own tuning: the ride tests are built around them.
BikeModel moped() {
    BikeModel m;
    BikeLook& l = m.look;
    l.tailLight = true;
    l.kind = BikeKind::Moped;
    l.wheelbase = 1.2f;
    l.wheelRadius = 0.28f;
    l.tyreWidth = 0.1f;
    l.bodySize = Vec3(0.28f, 0.24f, 0.7f);
    l.bodyHeight = 0.3f;
    l.seatLength = 0.5f;
    l.seatHeight = 0.38f;
    // Offsets run from the rear axle, with z towards the front: the leg shield at 0.86 stands
    // short of the front axle at 1.2, and the rack at -0.08 is centred just behind the rear one.
    l.shapes = {
        piece("legshield", Primitive::Box, Vec3(0.34f, 0.42f, 0.05f), Vec3(0, 0.22f, 0.86f), Surface::Body,
              "body", Vec3(-15, 0, 0)),
        piece("floorboard", Primitive::Box, Vec3(0.26f, 0.04f, 0.36f), Vec3(0, 0.06f, 0.6f),
              Surface::Chassis),
        piece("rack", Primitive::Box, Vec3(0.22f, 0.03f, 0.3f), Vec3(0, 0.44f, -0.08f), Surface::Metal),
    };
    // Mass and springs go together: each kind but the ATV keeps 80 of spring per unit of mass
    // (80000 / 1000 here), so the weight presses the springs in by a like amount. Change one and
    // the other needs the same factor. Fields left unset, the gears among them, keep their
    // defaults.
    m.tuning.mass = 1000.0f;
    m.tuning.springs = 80000.0f;
    m.tuning.maxWheelie = 100.0f;
    m.tuning.limitForwardSpeed = 70.0f;
    return m;
}

BikeModel atv() {
    BikeModel m;
    BikeLook& l = m.look;
    l.kind = BikeKind::Atv;
    l.wheelbase = 1.25f;
    l.wheelRadius = 0.3f;
    l.tyreWidth = 0.22f;
    // Only this kind sets a track; the others keep the look's default.
    l.track = 0.75f;
    l.bodySize = Vec3(0.6f, 0.2f, 0.8f);
    l.bodyHeight = 0.34f;
    l.fairing = Vec3(0.22f, 0.1f, 0.14f);
    l.seatLength = 0.5f;
    l.seatHeight = 0.44f;
    l.riderLean = 15.0f;
    l.shapes = {
        piece("front fenders", Primitive::Box, Vec3(1.0f, 0.05f, 0.5f), Vec3(0, 0.36f, 1.25f), Surface::Body,
              "body"),
        piece("rear fenders", Primitive::Box, Vec3(1.0f, 0.05f, 0.5f), Vec3(0, 0.36f, 0.0f), Surface::Body,
              "body"),
        piece("front rack", Primitive::Box, Vec3(0.6f, 0.04f, 0.3f), Vec3(0, 0.48f, 1.2f), Surface::Metal),
        piece("rear rack", Primitive::Box, Vec3(0.6f, 0.04f, 0.35f), Vec3(0, 0.52f, -0.05f), Surface::Metal),
        piece("bumper", Primitive::Box, Vec3(0.5f, 0.08f, 0.06f), Vec3(0, 0.2f, 1.62f), Surface::Metal),
    };
    m.tuning.mass = 1100.0f;
    // 90000 / 1100 is about 82 per unit of mass, slightly stiffer than the 80 of the other kinds.
    m.tuning.springs = 90000.0f;
    m.tuning.maxWheelie = 60.0f;
    m.tuning.speedWheelie = 20.0f;
    // The first ratio is negative and the others fall from gear to gear, an order each gear list
    // here keeps.
    m.tuning.gears = {-9.0f, 10.0f, 7.0f, 5.0f, 3.8f};
    m.tuning.suspensionDistance = 0.25f;
    m.tuning.limitForwardSpeed = 90.0f;
    m.tuning.wheelWeight = 30.0f;
    return m;
}

BikeModel cross() {
    BikeModel m;
    BikeLook& l = m.look;
    l.kind = BikeKind::Cross;
    l.wheelbase = 1.45f;
    l.wheelRadius = 0.34f;
    l.tyreWidth = 0.1f;
    l.bodySize = Vec3(0.24f, 0.2f, 0.5f);
    l.bodyHeight = 0.48f;
    l.fairing = Vec3(0.07f, 0.08f, 0.07f);
    l.seatLength = 0.75f;
    l.seatHeight = 0.56f;
    l.riderLean = 20.0f;
    // `lightBike` removes the number plate by its name, so a new name here must be changed there
    // too.
    l.shapes = {
        piece("front fender", Primitive::Box, Vec3(0.14f, 0.03f, 0.42f), Vec3(0, 0.46f, 1.45f), Surface::Body,
              "body"),
        piece("rear fender", Primitive::Box, Vec3(0.16f, 0.03f, 0.5f), Vec3(0, 0.6f, -0.2f), Surface::Body,
              "body", Vec3(-14, 0, 0)),
        piece("number plate", Primitive::Box, Vec3(0.22f, 0.22f, 0.02f), Vec3(0, 0.72f, 1.24f), Surface::Body,
              "body", Vec3(-20, 0, 0)),
        piece("side panel", Primitive::Box, Vec3(0.26f, 0.2f, 0.3f), Vec3(0, 0.42f, 0.05f), Surface::Body,
              "body"),
    };
    m.tuning.mass = 900.0f;
    m.tuning.springs = 72000.0f;
    m.tuning.maxWheelie = 105.0f;
    m.tuning.speedWheelie = 55.0f;
    m.tuning.gears = {-10.0f, 11.0f, 7.5f, 5.5f, 4.2f, 3.4f};
    m.tuning.suspensionDistance = 0.25f;
    m.tuning.limitForwardSpeed = 150.0f;
    m.tuning.wheelWeight = 15.0f;
    return m;
}

BikeModel chopper() {
    BikeModel m;
    BikeLook& l = m.look;
    l.tailLight = true;
    l.kind = BikeKind::Chopper;
    l.wheelbase = 1.75f;
    l.wheelRadius = 0.32f;
    l.tyreWidth = 0.13f;
    l.rearTyreWidth = 0.2f;
    l.bodySize = Vec3(0.26f, 0.2f, 0.48f);
    l.bodyHeight = 0.4f;
    l.fairing = Vec3(0.11f, 0.11f, 0.09f);
    l.seatLength = 0.45f;
    l.seatHeight = 0.28f;
    // The only negative lean: it tips the rider back, where the sports bike's 45 crouches him
    // forward.
    l.riderLean = -5.0f;
    // The two cylinders stand 0.25 apart and tilt 30 degrees in opposite senses about x, so their
    // tops part and they form a V.
    l.shapes = {
        piece("front cylinder", Primitive::Cylinder, Vec3(0.075f, 0.32f, 0), Vec3(0, 0.16f, 0.95f),
              Surface::Metal, "", Vec3(30, 0, 0)),
        piece("rear cylinder", Primitive::Cylinder, Vec3(0.075f, 0.32f, 0), Vec3(0, 0.16f, 0.7f),
              Surface::Metal, "", Vec3(-30, 0, 0)),
        piece("sissy bar", Primitive::Box, Vec3(0.04f, 0.5f, 0.04f), Vec3(0, 0.55f, -0.18f), Surface::Metal),
        piece("rear fender", Primitive::Box, Vec3(0.24f, 0.04f, 0.55f), Vec3(0, 0.36f, -0.05f), Surface::Body,
              "body", Vec3(-10, 0, 0)),
        piece("ape hanger", Primitive::Box, Vec3(0.04f, 0.42f, 0.04f), Vec3(0, 0.82f, 1.44f), Surface::Metal),
    };
    m.tuning.mass = 1300.0f;
    m.tuning.springs = 104000.0f;
    m.tuning.maxWheelie = 65.0f;
    m.tuning.speedWheelie = 18.0f;
    m.tuning.gears = {-10.0f, 8.0f, 5.5f, 4.0f, 3.0f, 2.4f};
    // At a steady wheel speed the shift from 8.0 to 5.5 takes 3200 rpm down to 2200, well above
    // the 1200 that shifts back.
    m.tuning.shiftUpRPM = 3200.0f;
    m.tuning.shiftDownRPM = 1200.0f;
    m.tuning.idleRPM = 600.0f;
    m.tuning.limitForwardSpeed = 170.0f;
    m.tuning.wheelWeight = 25.0f;
    return m;
}

BikeModel sports() {
    BikeModel m;
    BikeLook& l = m.look;
    l.tailLight = true;
    l.kind = BikeKind::Sports;
    l.wheelbase = 1.4f;
    l.wheelRadius = 0.31f;
    l.tyreWidth = 0.12f;
    l.rearTyreWidth = 0.18f;
    l.bodySize = Vec3(0.32f, 0.3f, 0.72f);
    l.bodyHeight = 0.4f;
    l.fairing = Vec3(0.2f, 0.2f, 0.3f);
    l.seatLength = 0.42f;
    l.seatHeight = 0.46f;
    l.riderLean = 45.0f;
    // Adjustments remove `belly pan` and `windscreen` by name; renaming a piece here alone leaves
    // it on those bikes, with no error.
    l.shapes = {
        piece("tail", Primitive::Box, Vec3(0.22f, 0.14f, 0.5f), Vec3(0, 0.52f, -0.05f), Surface::Body, "body",
              Vec3(-12, 0, 0)),
        piece("windscreen", Primitive::Box, Vec3(0.22f, 0.16f, 0.02f), Vec3(0, 0.72f, 1.2f), Surface::Metal,
              "", Vec3(-55, 0, 0)),
        piece("belly pan", Primitive::Box, Vec3(0.28f, 0.16f, 0.55f), Vec3(0, 0.06f, 0.72f), Surface::Body,
              "body"),
    };
    m.tuning.mass = 1100.0f;
    m.tuning.springs = 88000.0f;
    m.tuning.maxWheelie = 88.0f;
    m.tuning.speedWheelie = 35.0f;
    m.tuning.gears = {-10.0f, 9.0f, 6.0f, 4.5f, 3.5f, 2.8f, 2.3f};
    m.tuning.shiftUpRPM = 4800.0f;
    m.tuning.shiftDownRPM = 2000.0f;
    m.tuning.limitForwardSpeed = 260.0f;
    m.tuning.wheelWeight = 20.0f;
    return m;
}

BikeModel turbine() {
    BikeModel m;
    BikeLook& l = m.look;
    l.tailLight = true;
    l.kind = BikeKind::Turbine;
    l.wheelbase = 1.6f;
    l.wheelRadius = 0.32f;
    l.tyreWidth = 0.14f;
    l.rearTyreWidth = 0.2f;
    l.bodySize = Vec3(0.38f, 0.3f, 1.0f);
    l.bodyHeight = 0.42f;
    l.fairing = Vec3(0.22f, 0.2f, 0.34f);
    l.seatLength = 0.45f;
    l.seatHeight = 0.5f;
    l.riderLean = 45.0f;
    // The cylinders are turned 90 degrees about x to lie along the bike. The intake at z 1.06 caps
    // the turbine's front end, which is at 0.62 + 0.85 / 2 = 1.045.
    l.shapes = {
        piece("turbine", Primitive::Cylinder, Vec3(0.17f, 0.85f, 0), Vec3(0, 0.14f, 0.62f), Surface::Metal,
              "", Vec3(90, 0, 0)),
        piece("intake", Primitive::Cylinder, Vec3(0.2f, 0.08f, 0), Vec3(0, 0.14f, 1.06f), Surface::Chassis,
              "chassis", Vec3(90, 0, 0)),
        piece("nozzle", Primitive::Cylinder, Vec3(0.12f, 0.3f, 0), Vec3(0, 0.22f, -0.25f), Surface::Metal, "",
              Vec3(90, 0, 0)),
    };
    m.tuning.mass = 1250.0f;
    m.tuning.springs = 100000.0f;
    m.tuning.maxWheelie = 50.0f;
    m.tuning.speedWheelie = 25.0f;
    m.tuning.gears = {-10.0f, 7.0f, 4.2f, 2.8f, 2.0f};
    m.tuning.shiftUpRPM = 5000.0f;
    m.tuning.shiftDownRPM = 2500.0f;
    m.tuning.idleRPM = 1200.0f;
    m.tuning.limitForwardSpeed = 380.0f;
    m.tuning.wheelWeight = 22.0f;
    return m;
}

BikeModel drag() {
    BikeModel m;
    BikeLook& l = m.look;
    l.kind = BikeKind::Drag;
    l.wheelbase = 2.1f;
    l.wheelRadius = 0.3f;
    l.tyreWidth = 0.09f;
    l.rearTyreWidth = 0.32f;
    l.bodySize = Vec3(0.26f, 0.2f, 1.0f);
    l.bodyHeight = 0.32f;
    l.fairing = Vec3(0.12f, 0.1f, 0.32f);
    l.seatLength = 0.4f;
    l.seatHeight = 0.36f;
    l.riderLean = 50.0f;
    // The small wheel sits at the bar's rear end: half its length of 1.0, turned by -12 degrees,
    // reaches 0.49 back and 0.1 down from y -0.1, z -0.75, which gives y -0.2, z -1.24. Move, turn
    // or lengthen the bar and the wheel must follow. With a wheel radius of 0.3 its centre is 0.1
    // above flat ground.
    l.shapes = {
        piece("wheelie bar", Primitive::Box, Vec3(0.05f, 0.05f, 1.0f), Vec3(0, -0.1f, -0.75f), Surface::Metal,
              "", Vec3(-12, 0, 0)),
        piece("wheelie bar wheel", Primitive::Cylinder, Vec3(0.07f, 0.06f, 0), Vec3(0, -0.2f, -1.24f),
              Surface::Tyre, "", Vec3(0, 0, 90)),
        piece("engine", Primitive::Box, Vec3(0.3f, 0.32f, 0.5f), Vec3(0, 0.12f, 1.0f), Surface::Chassis,
              "chassis"),
        piece("scoop", Primitive::Box, Vec3(0.12f, 0.16f, 0.24f), Vec3(0, 0.55f, 1.2f), Surface::Metal),
    };
    m.tuning.mass = 1200.0f;
    m.tuning.springs = 96000.0f;
    m.tuning.maxWheelie = 25.0f;
    m.tuning.speedWheelie = 15.0f;
    m.tuning.brakePower = 12000.0f;
    m.tuning.gears = {-10.0f, 6.5f, 4.0f, 2.8f, 2.1f, 1.7f};
    // The step from 6.5 to 4.0 takes 5000 rpm down to about 3077, close above the 2800 that shifts
    // back; a wider step or a higher `shiftDownRPM` could drop straight back a gear.
    m.tuning.shiftUpRPM = 5000.0f;
    m.tuning.shiftDownRPM = 2800.0f;
    m.tuning.idleRPM = 1000.0f;
    m.tuning.limitForwardSpeed = 400.0f;
    m.tuning.wheelWeight = 25.0f;
    return m;
}

BikeModel ofKind(BikeKind kind) {
    // Has no default case, so a compiler can warn when a new kind is not handled. Drag leaves the
    // switch and is built below it, which also gives the function a return on every path.
    switch (kind) {
    case BikeKind::Moped:
        return moped();
    case BikeKind::Atv:
        return atv();
    case BikeKind::Cross:
        return cross();
    case BikeKind::Chopper:
        return chopper();
    case BikeKind::Sports:
        return sports();
    case BikeKind::Turbine:
        return turbine();
    case BikeKind::Drag:
        break;
    }
    return drag();
}

/// The whole look at `s` times its size; the rider keeps his.
void scale(BikeLook& l, float s) {
    // Lists the lengths one by one, so a new length in the look must be added here or it stays
    // full size. Lean is an angle and is left out.
    for (float* v : {&l.wheelbase, &l.wheelRadius, &l.tyreWidth, &l.rearTyreWidth, &l.track, &l.bodyHeight,
                     &l.seatLength, &l.seatHeight})
        *v *= s;
    l.bodySize *= s;
    l.fairing *= s;
    // Size and offset take the same factor, so pieces that meet at full size still meet; their
    // angles need no change.
    for (BikeShape& b : l.shapes) {
        b.size *= s;
        b.at *= s;
    }
}

void dropShape(BikeLook& l, const std::string& name) {
    // Removes each piece of that name, and does nothing if there is none.
    std::erase_if(l.shapes, [&](const BikeShape& b) { return b.name == name; });
}

// ---- what sets one model apart from the others of its kind ---------------------------------------

void fatTyres(BikeModel& m) {
    // Replaces the kind's 0.28 radius and 0.1 width; the row's size is 1.0, so nothing else shifts
    // the proportions.
    m.look.wheelRadius = 0.34f;
    m.look.tyreWidth = 0.22f;
    m.tuning.limitForwardSpeed = 75.0f;
}

void lightBike(BikeModel& m) {
    m.look.kind = BikeKind::Cross;
    dropShape(m.look, "number plate");
    m.tuning.limitForwardSpeed = 80.0f;
}

void nakedFighter(BikeModel& m) {
    dropShape(m.look, "belly pan");
    dropShape(m.look, "windscreen");
    // Final values: the fairing is 0.12 each way, not 0.12 * 0.98.
    m.look.fairing = Vec3(0.12f, 0.12f, 0.12f);
    m.look.riderLean = 30.0f;
    // Only the height is replaced; width and length keep the scaled 0.3136 and 0.7056.
    m.look.bodySize.y = 0.36f;
}

// Shared by bikes 7 and 12, whose rows give them their own sizes and top speeds (210 and 275).
void middleweight(BikeModel& m) {
    dropShape(m.look, "belly pan");
    m.look.riderLean = 35.0f;
}

// Bike 8's frame is one object drawn in five parts.
void atvFrame(BikeModel& m) {
    // Joins the look after scaling, so these are final sizes that the row's 1.08 does not reach.
    BikeShape frame =
        piece("chassis", Primitive::Box, Vec3(0.5f, 0.12f, 1.3f), Vec3(0, 0.14f, 0.68f), Surface::Chassis);
    frame.slots = {Surface::Chassis, Surface::Metal, Surface::Seat, Surface::Chassis, Surface::Metal};
    m.look.shapes.push_back(frame);
    m.tuning.limitForwardSpeed = 110.0f;
}

// Goes with a row of size 1.0; at another size these figures would not follow the rest of the
// bike.
void racingCrouch(BikeModel& m) {
    m.look.bodySize.y = 0.34f;
    m.look.fairing = Vec3(0.22f, 0.18f, 0.38f);
    m.look.riderLean = 52.0f;
    m.look.seatHeight = 0.52f;
}

void nakedBig(BikeModel& m) {
    dropShape(m.look, "windscreen");
    // Sets the whole box, so the row's 1.08 does not apply to it, while wheels, wheelbase and seat
    // stay scaled.
    m.look.bodySize = Vec3(0.36f, 0.36f, 0.8f);
    m.look.fairing = Vec3(0.16f, 0.16f, 0.16f);
    m.look.riderLean = 32.0f;
}

void hyperFairing(BikeModel& m) {
    // Larger than the kind's fairing at this bike's size of 1.1, which would be 0.22 x 0.22 x
    // 0.33.
    m.look.fairing = Vec3(0.26f, 0.24f, 0.4f);
    m.look.bodySize.y = 0.36f;
}

// Bike 15's tank, nose and side panel are each one object drawn in several parts.
void panelledBody(BikeModel& m) {
    // Already scaled: 1.4 * 1.05 = 1.47, which puts the tank at 0.6 * 1.47 = 0.88 and the nose at
    // 0.92 * 1.47 = 1.35, just behind the front axle. A longer wheelbase moves the panels forward,
    // but their sizes and heights are constants.
    const float wb = m.look.wheelbase;
    struct Panel {
        const char* name;
        Vec3 size;
        Vec3 at;
        std::vector<Surface> slots;
    };
    const Panel panels[] = {
        {"h2r tankki",
         Vec3(0.34f, 0.12f, 0.5f),
         Vec3(0, 0.64f, wb * 0.6f),
         {Surface::Body, Surface::Chassis, Surface::Body}},
        {"h2r etukate",
         Vec3(0.3f, 0.26f, 0.32f),
         Vec3(0, 0.58f, wb * 0.92f),
         {Surface::Body, Surface::Metal, Surface::Body, Surface::Chassis}},
        {"ksk ninj00",
         Vec3(0.36f, 0.22f, 0.7f),
         Vec3(0, 0.22f, wb * 0.62f),
         {Surface::Body, Surface::Chassis, Surface::Body, Surface::Metal, Surface::Body}},
    };
    for (const Panel& p : panels) {
        BikeShape b = piece(p.name, Primitive::Box, p.size, p.at, Surface::Body);
        b.slots = p.slots;
        m.look.shapes.push_back(b);
    }
    dropShape(m.look, "belly pan");
    m.tuning.limitForwardSpeed = 350.0f;
}

void longBar(BikeModel& m) {
    // The kind's pieces keep their offsets from the rear axle, so the wheelie bar still fits while
    // the front axle moves from 2.1 to 2.3.
    m.look.wheelbase = 2.3f;
    m.look.bodySize.z = 1.2f;
    m.tuning.limitForwardSpeed = 420.0f;
}

// ---- the roster ----------------------------------------------------------------------------------

struct Row {
    BikeKind kind;
    /// Size against the kind's full-size model.
    float size;
    /// Top speed in display units; 0 keeps the kind's (or the adjustment's).
    float topSpeed;
    // Sets the whole engine voice: `fromRow` derives harmonics and brightness from it.
    float firingHz;
    Vec4 suit;
    Vec4 helmet;
    // Null leaves the kind as it is; otherwise it runs last and can overrule the row's size and
    // top speed.
    void (*adjust)(BikeModel&);
};

// In index order: the row number is the bike index, whose resource name the bike table gives.
const Row kRoster[] = {
    {BikeKind::Moped, 1.0f, 0, 32, rgb(0.15f, 0.25f, 0.6f), rgb(0.95f, 0.8f, 0.1f), nullptr},
    {BikeKind::Moped, 1.0f, 0, 34, rgb(0.5f, 0.1f, 0.1f), rgb(0.9f, 0.9f, 0.9f), fatTyres},
    {BikeKind::Cross, 0.85f, 0, 38, rgb(0.1f, 0.45f, 0.2f), rgb(0.9f, 0.4f, 0.1f), lightBike},
    {BikeKind::Sports, 1.0f, 240, 48, rgb(0.8f, 0.1f, 0.1f), rgb(0.1f, 0.1f, 0.1f), nullptr},
    {BikeKind::Atv, 1.0f, 0, 30, rgb(0.35f, 0.3f, 0.2f), rgb(0.2f, 0.5f, 0.2f), nullptr},
    {BikeKind::Cross, 1.0f, 0, 42, rgb(0.9f, 0.5f, 0.0f), rgb(0.1f, 0.2f, 0.8f), nullptr},
    {BikeKind::Sports, 0.98f, 230, 46, rgb(0.1f, 0.1f, 0.1f), rgb(0.6f, 0.9f, 0.1f), nakedFighter},
    {BikeKind::Sports, 0.95f, 210, 44, rgb(0.2f, 0.3f, 0.4f), rgb(0.8f, 0.1f, 0.1f), middleweight},
    {BikeKind::Atv, 1.08f, 0, 28, rgb(0.3f, 0.2f, 0.35f), rgb(0.95f, 0.95f, 0.1f), atvFrame},
    {BikeKind::Chopper, 1.0f, 0, 22, rgb(0.12f, 0.08f, 0.05f), rgb(0.15f, 0.15f, 0.15f), nullptr},
    {BikeKind::Sports, 1.0f, 280, 52, rgb(0.05f, 0.15f, 0.7f), rgb(0.95f, 0.95f, 0.95f), racingCrouch},
    {BikeKind::Sports, 1.08f, 270, 40, rgb(0.6f, 0.6f, 0.62f), rgb(0.1f, 0.1f, 0.4f), nakedBig},
    {BikeKind::Sports, 1.02f, 275, 50, rgb(0.1f, 0.5f, 0.55f), rgb(0.9f, 0.2f, 0.5f), middleweight},
    {BikeKind::Sports, 1.1f, 300, 45, rgb(0.45f, 0.35f, 0.1f), rgb(0.2f, 0.2f, 0.2f), hyperFairing},
    {BikeKind::Turbine, 1.0f, 0, 70, rgb(0.9f, 0.9f, 0.9f), rgb(0.1f, 0.6f, 0.9f), nullptr},
    {BikeKind::Sports, 1.05f, 0, 56, rgb(0.1f, 0.6f, 0.1f), rgb(0.05f, 0.05f, 0.05f), panelledBody},
    {BikeKind::Drag, 1.0f, 0, 36, rgb(0.7f, 0.1f, 0.6f), rgb(1.0f, 0.6f, 0.0f), nullptr},
    {BikeKind::Drag, 1.0f, 0, 34, rgb(0.05f, 0.05f, 0.05f), rgb(0.9f, 0.1f, 0.1f), longBar},
};

BikeModel fromRow(int index, const Row& r) {
    BikeModel m = ofKind(r.kind);
    m.index = index;
    // Ties a row to its resource name by position alone, so moving a row gives its look to another
    // bike.
    m.resource = kBikeModelTable[static_cast<size_t>(index)].resource;
    // Must come before the adjustment, whose sizes are final. It touches the look only: mass,
    // springs and gears stay those of the full-size kind. Bike 2 at 0.85 gets a wheelbase of 1.45
    // * 0.85 = 1.2325.
    scale(m.look, r.size);
    m.look.suitColour = r.suit;
    m.look.helmetColour = r.helmet;
    // Bike 3 gets 240 instead of the sports kind's 260; bike 15 gives 0 here and gets 350 from its
    // adjustment.
    if (r.topSpeed > 0)
        m.tuning.limitForwardSpeed = r.topSpeed;
    // Bigger engines fire slower and sound fuller.
    m.voice.firingHz = r.firingHz;
    // The limit is strict: 34 gets 9 harmonics, 36 gets 7.
    m.voice.harmonics = r.firingHz < 35 ? 9 : 7;
    // Bike 3's 48 gives 0.58; the chopper's 22 gives 0.32 and is raised to 0.4, and the turbine's
    // 70 gives 0.8 and is cut to 0.7.
    m.voice.brightness = std::clamp(r.firingHz / 100.0f + 0.1f, 0.4f, 0.7f);
    if (r.adjust)
        r.adjust(m);
    return m;
}

// Checks the number of rows, not their order; two swapped rows still compile.
static_assert(std::size(kRoster) == kBikeCount, "one row per bike index");

// Bike 0's row would derive 9 harmonics and a brightness of 0.42. Its whole voice is replaced once
// the list is filled, so editing the frequency in that row does not change its sound.
std::vector<BikeModel> roster() {
    std::vector<BikeModel> out;
    int index = 0;
    for (const Row& r : kRoster)
        out.push_back(fromRow(index++, r));
    // The starter moped keeps the voice it was tuned with.
    out[0].voice = {32.0f, 7, 0.55f};
    return out;
}

} // namespace

std::span<const BikeModel> bikeModels() {
    // Initialised once, even if several threads make the first call together. The vector is const,
    // so views and pointers into it stay valid while the program runs.
    static const std::vector<BikeModel> models = roster();
    return models;
}

} // namespace ks::content
