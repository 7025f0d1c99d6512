/*
 * Builds the matrix that takes world space to a directional light's shadow map. The camera's view,
 * cut at the shadow distance, is unprojected into eight corners and wrapped in a sphere, whose
 * size holds steady as the camera turns. Its centre is then snapped to whole texels in light
 * space.
 */
#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace ks {
namespace {

/// The clip depth (-1..1) of a view distance under `projection`.
float clipDepth(const Mat4& projection, float distance) {
    Vec4 c = projection * Vec4(0, 0, distance, 1);
    return c.w != 0.0f ? c.z / c.w : 0.0f;
}

} // namespace

Mat4 fitShadow(Vec3 lightDirection, const Mat4& cameraView, const Mat4& cameraProjection, float nearClip,
               float farClip, float shadowDistance, int mapSize, float backoff) {
    Vec3 dir = glm::length(lightDirection) > 0.0f ? glm::normalize(lightDirection) : Vec3(0, -1, 0);
    // Stays beyond the near clip for tiny shadow distances, but never passes farClip.
    float endDistance = std::min(farClip, std::max(shadowDistance, nearClip + 0.01f));
    float zNear = clipDepth(cameraProjection, nearClip);
    float zFar = clipDepth(cameraProjection, endDistance);
    Mat4 toWorld = glm::inverse(cameraProjection * cameraView);
    Vec3 corners[8];
    Vec3 centre(0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        Vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? zFar : zNear, 1.0f);
        Vec4 w = toWorld * ndc;
        // Undoes the perspective divide.
        corners[i] = Vec3(w) / w.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (Vec3 c : corners)
        radius = std::max(radius, glm::length(c - centre));
    // A whole number of centimetres keeps the texel size steady from frame to frame.
    radius = std::ceil(radius * 100.0f) / 100.0f;
    // A light along y would be parallel to the usual up vector and leave lookAt without a sideways
    // axis.
    Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 lightView = glm::lookAtLH(Vec3(0, 0, 0), dir, up);
    Vec3 c = Vec3(lightView * Vec4(centre, 1.0f));
    float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
    // Radius 10 on a 1000-pixel map gives texels of 0.02, so 0.05 snaps to 0.04.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // backoff moves the near plane towards the light, taking in casters outside the sphere.
    Mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                      c.z - radius - backoff, c.z + radius);
    return projection * lightView;
}

} // namespace ks
