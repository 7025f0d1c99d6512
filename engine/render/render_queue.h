#pragma once
// RenderQueue: what one camera (or the shadow pass) draws this frame: the visible renderers' submeshes,
// opaque ones grouped by material and mesh, transparent ones back to front.
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"

namespace ks {

/// One submesh to draw; pointers valid until the end of the frame.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    /// nullptr: the renderer's fallback material.
    const Material* material = nullptr;
    int submesh = 0;
    const Mat4* model = nullptr;
    bool receiveShadows = true;
    /// Distance of the bounds' centre along the view direction, metres.
    float depth = 0.0f;
};

class RenderQueue {
public:
    /// Fills the queue from the enabled renderers inside `frustum`, seen from `eye` looking along `forward`.
    /// With `castersOnly` only shadow casters are taken and transparent ones skipped.
    void build(const std::vector<MeshRenderer*>& renderers, const Frustum& frustum, Vec3 eye, Vec3 forward,
               bool castersOnly = false);
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    /// Renderers left out by the frustum in the last build.
    int culled() const { return culled_; }

private:
    void add(const MeshRenderer& r, Vec3 eye, Vec3 forward, bool castersOnly);
    void sort();

    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    int culled_ = 0;
};

} // namespace ks
