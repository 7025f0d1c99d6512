#include "content/data/bikes.h"

#include <algorithm>
#include <iterator>

#include "content/data/colours.h"
#include "game/common/bike_table.h"

// The rows name only what differs from the defaults in bikes.h; GCC 12 would warn on every field left
// out of a designated initialiser.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ks::content {

namespace {

// ---- the kinds: one full-size model of each, its pieces placed from the rear axle ----------------

BikeShape piece(std::string name, Primitive p, Vec3 size, Vec3 at, Surface s, std::string tag = "",
                Vec3 euler = Vec3(0)) {
    return {.name = std::move(name),
            .primitive = p,
            .size = size,
            .at = at,
            .euler = euler,
            .surface = s,
            .tag = std::move(tag)};
}

// The starter moped's values are bike 0's own tuning: the ride tests are built around them.
BikeModel moped() {
    return {
        .look =
            {
                .kind = BikeKind::Moped,
                .wheelbase = 1.2f,
                .wheelRadius = 0.28f,
                .tyreWidth = 0.1f,
                .bodySize = Vec3(0.28f, 0.24f, 0.7f),
                .bodyHeight = 0.3f,
                .seatLength = 0.5f,
                .seatHeight = 0.38f,
                .shapes =
                    {
                        piece("legshield", Primitive::Box, Vec3(0.34f, 0.42f, 0.05f), Vec3(0, 0.22f, 0.86f),
                              Surface::Body, "body", Vec3(-15, 0, 0)),
                        piece("floorboard", Primitive::Box, Vec3(0.26f, 0.04f, 0.36f), Vec3(0, 0.06f, 0.6f),
                              Surface::Chassis),
                        piece("rack", Primitive::Box, Vec3(0.22f, 0.03f, 0.3f), Vec3(0, 0.44f, -0.08f),
                              Surface::Metal),
                    },
                .tailLight = true,
            },
        .tuning =
            {
                .mass = 1000.0f,
                .maxWheelie = 100.0f,
                .springs = 80000.0f,
                .limitForwardSpeed = 70.0f,
            },
    };
}

BikeModel atv() {
    return {
        .look =
            {
                .kind = BikeKind::Atv,
                .wheelbase = 1.25f,
                .wheelRadius = 0.3f,
                .tyreWidth = 0.22f,
                .track = 0.75f,
                .bodySize = Vec3(0.6f, 0.2f, 0.8f),
                .bodyHeight = 0.34f,
                .fairing = Vec3(0.22f, 0.1f, 0.14f),
                .seatLength = 0.5f,
                .seatHeight = 0.44f,
                .riderLean = 15.0f,
                .shapes =
                    {
                        piece("front fenders", Primitive::Box, Vec3(1.0f, 0.05f, 0.5f), Vec3(0, 0.36f, 1.25f),
                              Surface::Body, "body"),
                        piece("rear fenders", Primitive::Box, Vec3(1.0f, 0.05f, 0.5f), Vec3(0, 0.36f, 0.0f),
                              Surface::Body, "body"),
                        piece("front rack", Primitive::Box, Vec3(0.6f, 0.04f, 0.3f), Vec3(0, 0.48f, 1.2f),
                              Surface::Metal),
                        piece("rear rack", Primitive::Box, Vec3(0.6f, 0.04f, 0.35f), Vec3(0, 0.52f, -0.05f),
                              Surface::Metal),
                        piece("bumper", Primitive::Box, Vec3(0.5f, 0.08f, 0.06f), Vec3(0, 0.2f, 1.62f),
                              Surface::Metal),
                    },
            },
        .tuning =
            {
                .mass = 1100.0f,
                .maxWheelie = 60.0f,
                .speedWheelie = 20.0f,
                .springs = 90000.0f,
                .limitForwardSpeed = 90.0f,
                .gears = {-9.0f, 10.0f, 7.0f, 5.0f, 3.8f},
                .wheelWeight = 30.0f,
                .suspensionDistance = 0.25f,
            },
    };
}

BikeModel cross() {
    return {
        .look =
            {
                .kind = BikeKind::Cross,
                .wheelbase = 1.45f,
                .wheelRadius = 0.34f,
                .tyreWidth = 0.1f,
                .bodySize = Vec3(0.24f, 0.2f, 0.5f),
                .bodyHeight = 0.48f,
                .fairing = Vec3(0.07f, 0.08f, 0.07f),
                .seatLength = 0.75f,
                .seatHeight = 0.56f,
                .riderLean = 20.0f,
                .shapes =
                    {
                        piece("front fender", Primitive::Box, Vec3(0.14f, 0.03f, 0.42f),
                              Vec3(0, 0.46f, 1.45f), Surface::Body, "body"),
                        piece("rear fender", Primitive::Box, Vec3(0.16f, 0.03f, 0.5f), Vec3(0, 0.6f, -0.2f),
                              Surface::Body, "body", Vec3(-14, 0, 0)),
                        piece("number plate", Primitive::Box, Vec3(0.22f, 0.22f, 0.02f),
                              Vec3(0, 0.72f, 1.24f), Surface::Body, "body", Vec3(-20, 0, 0)),
                        piece("side panel", Primitive::Box, Vec3(0.26f, 0.2f, 0.3f), Vec3(0, 0.42f, 0.05f),
                              Surface::Body, "body"),
                    },
            },
        .tuning =
            {
                .mass = 900.0f,
                .maxWheelie = 105.0f,
                .speedWheelie = 55.0f,
                .springs = 72000.0f,
                .limitForwardSpeed = 150.0f,
                .gears = {-10.0f, 11.0f, 7.5f, 5.5f, 4.2f, 3.4f},
                .wheelWeight = 15.0f,
                .suspensionDistance = 0.25f,
            },
    };
}

BikeModel chopper() {
    return {
        .look =
            {
                .kind = BikeKind::Chopper,
                .wheelbase = 1.75f,
                .wheelRadius = 0.32f,
                .tyreWidth = 0.13f,
                .rearTyreWidth = 0.2f,
                .bodySize = Vec3(0.26f, 0.2f, 0.48f),
                .bodyHeight = 0.4f,
                .fairing = Vec3(0.11f, 0.11f, 0.09f),
                .seatLength = 0.45f,
                .seatHeight = 0.28f,
                .riderLean = -5.0f,
                .shapes =
                    {
                        piece("front cylinder", Primitive::Cylinder, Vec3(0.075f, 0.32f, 0),
                              Vec3(0, 0.16f, 0.95f), Surface::Metal, "", Vec3(30, 0, 0)),
                        piece("rear cylinder", Primitive::Cylinder, Vec3(0.075f, 0.32f, 0),
                              Vec3(0, 0.16f, 0.7f), Surface::Metal, "", Vec3(-30, 0, 0)),
                        piece("sissy bar", Primitive::Box, Vec3(0.04f, 0.5f, 0.04f), Vec3(0, 0.55f, -0.18f),
                              Surface::Metal),
                        piece("rear fender", Primitive::Box, Vec3(0.24f, 0.04f, 0.55f),
                              Vec3(0, 0.36f, -0.05f), Surface::Body, "body", Vec3(-10, 0, 0)),
                        piece("ape hanger", Primitive::Box, Vec3(0.04f, 0.42f, 0.04f), Vec3(0, 0.82f, 1.44f),
                              Surface::Metal),
                    },
                .tailLight = true,
            },
        .tuning =
            {
                .mass = 1300.0f,
                .maxWheelie = 65.0f,
                .speedWheelie = 18.0f,
                .springs = 104000.0f,
                .shiftUpRPM = 3200.0f,
                .shiftDownRPM = 1200.0f,
                .idleRPM = 600.0f,
                .limitForwardSpeed = 170.0f,
                .gears = {-10.0f, 8.0f, 5.5f, 4.0f, 3.0f, 2.4f},
                .wheelWeight = 25.0f,
            },
    };
}

BikeModel sports() {
    return {
        .look =
            {
                .kind = BikeKind::Sports,
                .wheelbase = 1.4f,
                .wheelRadius = 0.31f,
                .tyreWidth = 0.12f,
                .rearTyreWidth = 0.18f,
                .bodySize = Vec3(0.32f, 0.3f, 0.72f),
                .bodyHeight = 0.4f,
                .fairing = Vec3(0.2f, 0.2f, 0.3f),
                .seatLength = 0.42f,
                .seatHeight = 0.46f,
                .riderLean = 45.0f,
                .shapes =
                    {
                        piece("tail", Primitive::Box, Vec3(0.22f, 0.14f, 0.5f), Vec3(0, 0.52f, -0.05f),
                              Surface::Body, "body", Vec3(-12, 0, 0)),
                        piece("windscreen", Primitive::Box, Vec3(0.22f, 0.16f, 0.02f), Vec3(0, 0.72f, 1.2f),
                              Surface::Metal, "", Vec3(-55, 0, 0)),
                        piece("belly pan", Primitive::Box, Vec3(0.28f, 0.16f, 0.55f), Vec3(0, 0.06f, 0.72f),
                              Surface::Body, "body"),
                    },
                .tailLight = true,
            },
        .tuning =
            {
                .mass = 1100.0f,
                .maxWheelie = 88.0f,
                .speedWheelie = 35.0f,
                .springs = 88000.0f,
                .shiftUpRPM = 4800.0f,
                .shiftDownRPM = 2000.0f,
                .limitForwardSpeed = 260.0f,
                .gears = {-10.0f, 9.0f, 6.0f, 4.5f, 3.5f, 2.8f, 2.3f},
                .wheelWeight = 20.0f,
            },
    };
}

BikeModel turbine() {
    return {
        .look =
            {
                .kind = BikeKind::Turbine,
                .wheelbase = 1.6f,
                .wheelRadius = 0.32f,
                .tyreWidth = 0.14f,
                .rearTyreWidth = 0.2f,
                .bodySize = Vec3(0.38f, 0.3f, 1.0f),
                .bodyHeight = 0.42f,
                .fairing = Vec3(0.22f, 0.2f, 0.34f),
                .seatLength = 0.45f,
                .seatHeight = 0.5f,
                .riderLean = 45.0f,
                .shapes =
                    {
                        piece("turbine", Primitive::Cylinder, Vec3(0.17f, 0.85f, 0), Vec3(0, 0.14f, 0.62f),
                              Surface::Metal, "", Vec3(90, 0, 0)),
                        piece("intake", Primitive::Cylinder, Vec3(0.2f, 0.08f, 0), Vec3(0, 0.14f, 1.06f),
                              Surface::Chassis, "chassis", Vec3(90, 0, 0)),
                        piece("nozzle", Primitive::Cylinder, Vec3(0.12f, 0.3f, 0), Vec3(0, 0.22f, -0.25f),
                              Surface::Metal, "", Vec3(90, 0, 0)),
                    },
                .tailLight = true,
            },
        .tuning =
            {
                .mass = 1250.0f,
                .maxWheelie = 50.0f,
                .speedWheelie = 25.0f,
                .springs = 100000.0f,
                .shiftUpRPM = 5000.0f,
                .shiftDownRPM = 2500.0f,
                .idleRPM = 1200.0f,
                .limitForwardSpeed = 380.0f,
                .gears = {-10.0f, 7.0f, 4.2f, 2.8f, 2.0f},
                .wheelWeight = 22.0f,
            },
    };
}

BikeModel drag() {
    return {
        .look =
            {
                .kind = BikeKind::Drag,
                .wheelbase = 2.1f,
                .wheelRadius = 0.3f,
                .tyreWidth = 0.09f,
                .rearTyreWidth = 0.32f,
                .bodySize = Vec3(0.26f, 0.2f, 1.0f),
                .bodyHeight = 0.32f,
                .fairing = Vec3(0.12f, 0.1f, 0.32f),
                .seatLength = 0.4f,
                .seatHeight = 0.36f,
                .riderLean = 50.0f,
                .shapes =
                    {
                        piece("wheelie bar", Primitive::Box, Vec3(0.05f, 0.05f, 1.0f), Vec3(0, -0.1f, -0.75f),
                              Surface::Metal, "", Vec3(-12, 0, 0)),
                        piece("wheelie bar wheel", Primitive::Cylinder, Vec3(0.07f, 0.06f, 0),
                              Vec3(0, -0.2f, -1.24f), Surface::Tyre, "", Vec3(0, 0, 90)),
                        piece("engine", Primitive::Box, Vec3(0.3f, 0.32f, 0.5f), Vec3(0, 0.12f, 1.0f),
                              Surface::Chassis, "chassis"),
                        piece("scoop", Primitive::Box, Vec3(0.12f, 0.16f, 0.24f), Vec3(0, 0.55f, 1.2f),
                              Surface::Metal),
                    },
            },
        .tuning =
            {
                .mass = 1200.0f,
                .maxWheelie = 25.0f,
                .speedWheelie = 15.0f,
                .springs = 96000.0f,
                .brakePower = 12000.0f,
                .shiftUpRPM = 5000.0f,
                .shiftDownRPM = 2800.0f,
                .idleRPM = 1000.0f,
                .limitForwardSpeed = 400.0f,
                .gears = {-10.0f, 6.5f, 4.0f, 2.8f, 2.1f, 1.7f},
                .wheelWeight = 25.0f,
            },
    };
}

BikeModel ofKind(BikeKind kind) {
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
    for (float* v : {&l.wheelbase, &l.wheelRadius, &l.tyreWidth, &l.rearTyreWidth, &l.track, &l.bodyHeight,
                     &l.seatLength, &l.seatHeight})
        *v *= s;
    l.bodySize *= s;
    l.fairing *= s;
    for (BikeShape& b : l.shapes) {
        b.size *= s;
        b.at *= s;
    }
}

void dropShape(BikeLook& l, const std::string& name) {
    std::erase_if(l.shapes, [&](const BikeShape& b) { return b.name == name; });
}

// ---- what sets one model apart from the others of its kind ---------------------------------------

void fatTyres(BikeModel& m) {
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
    m.look.fairing = Vec3(0.12f, 0.12f, 0.12f);
    m.look.riderLean = 30.0f;
    m.look.bodySize.y = 0.36f;
}

void middleweight(BikeModel& m) {
    dropShape(m.look, "belly pan");
    m.look.riderLean = 35.0f;
}

// Bike 8's frame is one object drawn in five parts.
void atvFrame(BikeModel& m) {
    BikeShape frame =
        piece("chassis", Primitive::Box, Vec3(0.5f, 0.12f, 1.3f), Vec3(0, 0.14f, 0.68f), Surface::Chassis);
    frame.slots = {Surface::Chassis, Surface::Metal, Surface::Seat, Surface::Chassis, Surface::Metal};
    m.look.shapes.push_back(frame);
    m.tuning.limitForwardSpeed = 110.0f;
}

void racingCrouch(BikeModel& m) {
    m.look.bodySize.y = 0.34f;
    m.look.fairing = Vec3(0.22f, 0.18f, 0.38f);
    m.look.riderLean = 52.0f;
    m.look.seatHeight = 0.52f;
}

void nakedBig(BikeModel& m) {
    dropShape(m.look, "windscreen");
    m.look.bodySize = Vec3(0.36f, 0.36f, 0.8f);
    m.look.fairing = Vec3(0.16f, 0.16f, 0.16f);
    m.look.riderLean = 32.0f;
}

void hyperFairing(BikeModel& m) {
    m.look.fairing = Vec3(0.26f, 0.24f, 0.4f);
    m.look.bodySize.y = 0.36f;
}

// Bike 15's tank, nose and side panel are each one object drawn in several parts.
void panelledBody(BikeModel& m) {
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
    float firingHz;
    Vec4 suit;
    Vec4 helmet;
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
    m.resource = kBikeModelTable[static_cast<size_t>(index)].resource;
    scale(m.look, r.size);
    m.look.suitColour = r.suit;
    m.look.helmetColour = r.helmet;
    if (r.topSpeed > 0)
        m.tuning.limitForwardSpeed = r.topSpeed;
    // Bigger engines fire slower and sound fuller.
    m.voice.firingHz = r.firingHz;
    m.voice.harmonics = r.firingHz < 35 ? 9 : 7;
    m.voice.brightness = std::clamp(r.firingHz / 100.0f + 0.1f, 0.4f, 0.7f);
    if (r.adjust)
        r.adjust(m);
    return m;
}

static_assert(std::size(kRoster) == kBikeCount, "one row per bike index");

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
    static const std::vector<BikeModel> models = roster();
    return models;
}

} // namespace ks::content
