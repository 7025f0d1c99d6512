/*
 * Turns a camera's pose and lens settings into view and projection matrices, and uses both to map
 * world points to pixels and pixels back to rays. Out-of-range settings are clamped where they are
 * used, so the stored fields keep what was assigned. Nothing is cached: each call reads the
 * current transform, fields and screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace ks {
namespace {

struct PixelSize {
    int width, height;
};

PixelSize screenSize(const Camera& c) {
    if (c.target)
        return {c.target->width(), c.target->height()};
    if (auto* r = c.world().system<Renderer>())
        return {r->width(), r->height()};
    if (auto* in = c.world().system<Input>())
        return {in->screenWidth(), in->screenHeight()};
    return {1280, 720};
}

} // namespace

int Camera::pixelWidth() const {
    // At least one pixel, so that aspect() and the division in screenPointToRay() never divide by
    // zero, as with a minimised window.
    return std::max(screenSize(*this).width, 1);
}

int Camera::pixelHeight() const {
    return std::max(screenSize(*this).height, 1);
}

Mat4 Camera::viewMatrix() const {
    // The pose without scale: a scaled camera object does not stretch the picture.
    const Transform& t = transform();
    Mat4 world = glm::mat4_cast(t.rotation());
    world[3] = Vec4(t.position(), 1.0f);
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    float nearZ = std::max(nearClip, 0.001f);
    // Far stays beyond near, since the projection divides by their difference: near 0.3 with far
    // 0.1 gives far 0.301.
    float farZ = std::max(farClip, nearZ + 0.001f);
    aspect = aspect > 0.0f ? aspect : 1.0f;
    if (orthographic) {
        // This is half the height: size 5 at aspect 2 shows 20 metres across and 10 metres up.
        float h = std::max(orthographicSize, 0.0001f);
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearZ, farZ);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = projectionMatrix() * view;
    // In perspective, w is the depth in front of the camera. It is zero on the camera's own plane,
    // where the centre of the screen stands in. Behind the camera it is negative and the pixel
    // comes out mirrored, so callers must look at the sign of the returned z.
    Vec2 ndc = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2(0, 0);
    // Maps -1..1 to pixels: 0.5 across a width of 1280 becomes 0.75 * 1280 = 960.
    Vec2 pixel = (ndc * 0.5f + 0.5f) * Vec2(pixelWidth(), pixelHeight());
    return Vec3(pixel, view.z);
}

ViewRay Camera::screenPointToRay(Vec2 pixel) const {
    Vec2 ndc = pixel / Vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    // Unprojecting one point on the near plane and one on the far plane works for both
    // projections. The ray therefore starts on the near plane, not at the camera's position.
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

void Camera::describe(Describe<Camera>& d) {
    d.name("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth);
}

} // namespace ks
