#pragma once
// The ride bike models, one compact description each; content/bike/bike_model.cpp builds every
// entry the same way. Sizes are metres in the bike's own axes (+z forward, y up, +x the side the
// ride camera sees).
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/data/surface.h"
#include "engine/core/math.h"

namespace ks::content {

/// What kind of machine a model is; it picks the pieces that give the model its silhouette.
enum class BikeKind { Moped, Atv, Cross, Chopper, Sports, Turbine, Drag };

enum class Primitive { Box, Cylinder, Sphere, Capsule };

/// One piece of a model's body on top of what every model has, placed from the rear axle.
struct BikeShape {
    std::string name;
    Primitive primitive = Primitive::Box;
    /// Box: its size. Cylinder and capsule: radius, length (along y before turning). Sphere: radii.
    Vec3 size{0.1f};
    Vec3 at{0.0f};
    Vec3 euler{0.0f};
    Surface surface = Surface::Body;
    /// "body", "chassis" or empty.
    std::string tag;
    /// When not empty the piece is a row of boxes along z filling `size`, one submesh and one
    /// material slot per entry, drawn with these surfaces.
    std::vector<Surface> slots;
};

/// The shape and paint of a model.
struct BikeLook {
    BikeKind kind = BikeKind::Moped;
    /// Distance between the wheel centres.
    float wheelbase = 1.3f;
    float wheelRadius = 0.3f;
    float tyreWidth = 0.12f;
    /// The rear tyre's width when it differs (a drag slick), else 0.
    float rearTyreWidth = 0.0f;
    /// Above 0: each wheel shows as a pair of tyres this far apart (an ATV's four wheels).
    float track = 0.0f;
    /// The tank and fairing block, and how far its centre sits above the wheel centres.
    Vec3 bodySize{0.3f, 0.26f, 0.8f};
    float bodyHeight = 0.32f;
    /// Radii of the nose fairing.
    Vec3 fairing{0.16f, 0.144f, 0.192f};
    /// Seat length and its height above the wheel centres.
    float seatLength = 0.55f;
    float seatHeight = 0.4f;
    /// Forward lean of the rider's torso, degrees.
    float riderLean = 28.0f;
    /// Linear RGBA of the model's own unpainted parts; the painted surfaces use the shared bike paint.
    Vec4 suitColour{0.12f, 0.2f, 0.55f, 1.0f};
    Vec4 helmetColour{0.95f, 0.95f, 0.95f, 1.0f};
    /// The pieces of this model's silhouette.
    std::vector<BikeShape> shapes;
    /// A road bike's breakable tail light, hung behind the rear wheel where the tail meets the road in
    /// a tail scratch.
    bool tailLight = false;
};

/// The model's drive values; what is left empty keeps the drive model's code default.
struct BikeTuning {
    /// Rigid body mass, kg, and linear drag per second.
    float mass = 400.0f;
    float drag = 0.05f;
    float angularDrag = 10.0f;
    std::optional<float> maxWheelie;
    std::optional<float> speedWheelie;
    std::optional<float> springs;
    std::optional<float> brakePower;
    std::optional<float> shiftUpRPM;
    std::optional<float> shiftDownRPM;
    std::optional<float> idleRPM;
    /// Top speed in display units (km/h); the garage's stored top speed replaces it at set-up.
    std::optional<float> limitForwardSpeed;
    /// Gear ratios, reverse first; empty keeps the default set.
    std::vector<float> gears;
    /// Wheel collider radius comes from the look; these set the rest of the wheel.
    std::optional<float> wheelWeight;
    std::optional<float> suspensionDistance;
};

/// The engine's voice: the firing frequency of the synthesised engine notes, Hz at idle.
struct BikeVoice {
    float firingHz = 30.0f;
    int harmonics = 8;
    float brightness = 0.6f;
};

struct BikeModel {
    /// The bike index (the number in every per-bike saved key) and the resource name it loads by.
    int index = 0;
    std::string resource;
    BikeLook look;
    BikeTuning tuning;
    BikeVoice voice;
};

/// Every model, by index (0 to 17).
std::span<const BikeModel> bikeModels();

} // namespace ks::content
