#pragma once
// Camera: draws the scene as seen along its object's +z, onto the screen or into a render texture.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace ks {

/// What a camera does to its target before drawing.
enum class ClearMode {
    /// The sky material (the camera's own, else the scene's), else the background colour.
    Sky,
    /// The background colour.
    Colour,
    /// Depth only: draws over what earlier cameras drew.
    Depth,
    /// Nothing cleared.
    Nothing,
};

/// A line from `origin` along the unit `direction`, metres.
struct ViewRay {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    KS_COMPONENT(Camera)
    /// Parallel projection of `orthographicSize`; else perspective of `fieldOfView`.
    bool orthographic = false;
    /// Vertical field of view of a perspective camera, degrees (clamped to 1..179 when drawn).
    float fieldOfView = 60.0f;
    /// Half the view's height of an orthographic camera, metres.
    float orthographicSize = 5.0f;
    /// Near and far clip distances, metres.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clear = ClearMode::Sky;
    Vec4 background{0.19f, 0.3f, 0.47f, 1.0f};
    /// A sky of this camera's own, over the scene's.
    std::shared_ptr<Material> sky;
    /// Cameras draw from low to high depth; render-texture cameras before screen ones.
    float depth = 0.0f;
    /// Draws into this instead of the screen when set.
    std::shared_ptr<RenderTexture> target;

    /// Pixel size of what the camera draws into: the target, else the renderer's screen, else the
    /// input's screen, else 1280 x 720.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the target or screen.
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
    /// World to camera space (camera at the origin looking along +z, y up).
    Mat4 viewMatrix() const;
    /// Camera space to clip space for `aspect` (depth -1 at near, 1 at far).
    Mat4 projectionMatrix(float aspect) const;
    Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    /// A world point in pixels from the bottom-left corner; z is the distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// The ray from the camera through a pixel position (bottom-left origin).
    ViewRay screenPointToRay(Vec2 pixel) const;
};

} // namespace ks
