#pragma once
// The engine's math vocabulary: GLM vectors and quaternions with the game's conventions
// (left-handed, y up, +z forward; Euler degrees applied about z, then x, then y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ks {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// The rotation of Euler angles in degrees (z first, then x, then y).
Quat quatFromEuler(Vec3 degrees);
/// The Euler angles in degrees of a rotation, each normalised to [0, 360).
Vec3 eulerFromQuat(Quat q);
/// An angle in degrees normalised to [0, 360).
float normalizeAngle(float degrees);
/// The rotation that turns +z to `forward` with +y as near `up` as possible.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
/// The rotation of `degrees` about `axis` (need not be normalised).
Quat angleAxis(float degrees, Vec3 axis);

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

} // namespace ks
