/*
 * Turns a list of renderers into two sorted lists of submeshes to draw. build empties the lists
 * from the previous call, drops disabled, meshless and out-of-view renderers, lets add split the
 * rest by material, and sorts last.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

namespace ks {

void RenderQueue::build(const std::vector<MeshRenderer*>& renderers, const Frustum& frustum, Vec3 eye,
                        Vec3 forward, bool castersOnly) {
    opaque_.clear();
    transparent_.clear();
    culled_ = 0;
    for (const MeshRenderer* r : renderers) {
        // Runs before the frustum test, so renderers skipped here do not count as culled.
        if (!r->enabled() || !r->mesh || (castersOnly && !r->castShadows))
            continue;
        if (!frustum.intersects(r->worldBounds())) {
            ++culled_;
            continue;
        }
        add(*r, eye, forward, castersOnly);
    }
    sort();
}

void RenderQueue::add(const MeshRenderer& r, Vec3 eye, Vec3 forward, bool castersOnly) {
    // One depth per renderer: its transparent submeshes tie, and the stable sort keeps them in
    // submesh order.
    float depth = glm::dot(r.worldBounds().center() - eye, forward);
    for (int s = 0; s < r.mesh->submeshCount(); ++s) {
        DrawItem item{&r, r.mesh.get(), r.materialFor(s), s, &r.worldMatrix(), r.receiveShadows, depth};
        // A submesh without a material counts as opaque.
        bool transparent = item.material && item.material->transparent();
        if (transparent && castersOnly)
            continue;
        (transparent ? transparent_ : opaque_).push_back(item);
    }
}

void RenderQueue::sort() {
    // Opaque: fewest state changes; the depth test makes the order invisible.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::less gives unrelated pointers a total order, which the built-in < does not promise.
        if (a.material != b.material)
            return std::less<const Material*>()(a.material, b.material);
        if (a.mesh != b.mesh)
            return std::less<const Mesh*>()(a.mesh, b.mesh);
        return a.submesh < b.submesh;
    });
    // Transparent: farthest first so nearer surfaces blend over them.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

} // namespace ks
