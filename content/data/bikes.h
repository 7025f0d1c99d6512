#pragma once
// The ride bike models, one compact description each; content/bikes/bike_model.cpp builds every
// entry the same way. Sizes are metres in the bike's own axes (+z forward, y up).
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ks::content {

/// The shape and paint of a model.
struct BikeLook {
    /// Distance between the wheel centres.
    float wheelbase = 1.3f;
    float wheelRadius = 0.3f;
    float tyreWidth = 0.12f;
    /// The tank and fairing block, and how far its centre sits above the wheel centres.
    Vec3 bodySize{0.3f, 0.26f, 0.8f};
    float bodyHeight = 0.32f;
    /// Seat length and its height above the wheel centres.
    float seatLength = 0.55f;
    float seatHeight = 0.4f;
    /// Linear RGBA of the model's own unpainted parts; the painted surfaces use the shared bike paint.
    Vec4 suitColour{0.12f, 0.2f, 0.55f, 1.0f};
    Vec4 helmetColour{0.95f, 0.95f, 0.95f, 1.0f};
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

/// Every model described so far, by index.
std::span<const BikeModel> bikeModels();

} // namespace ks::content
