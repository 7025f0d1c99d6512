/*
 * Picks the material for a submesh and keeps the object's matrix and bounds in world space. Both
 * world getters go through refresh, which recomputes the pair together when the transform version,
 * mesh pointer or mesh version differs from the stored key.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace ks {

const Material* MeshRenderer::materialFor(int submesh) const {
    if (materials.empty())
        return nullptr;
    // With two materials, submesh 3 gives min(3, 1) = 1, the last one.
    size_t i = std::min(static_cast<size_t>(submesh), materials.size() - 1);
    return materials[i].get();
}

const Bounds& MeshRenderer::worldBounds() const {
    refresh();
    return worldBounds_;
}

const Mat4& MeshRenderer::worldMatrix() const {
    refresh();
    return worldMatrix_;
}

void MeshRenderer::refresh() const {
    std::uint64_t moved = transform().worldVersion();
    std::uint32_t meshVersion = mesh ? mesh->version() : 0;
    // The pointer is compared too, since a swapped-in mesh may carry an equal version.
    if (moved == boundsTransform_ && mesh.get() == boundsMeshPtr_ && meshVersion == boundsMesh_)
        return;
    worldMatrix_ = transform().localToWorld();
    worldBounds_ = mesh ? mesh->bounds().transformed(worldMatrix_) : Bounds{};
    boundsTransform_ = moved;
    boundsMeshPtr_ = mesh.get();
    boundsMesh_ = meshVersion;
}

void MeshRenderer::describe(Describe<MeshRenderer>& d) {
    d.name("MeshRenderer")
        .field("castShadows", &MeshRenderer::castShadows)
        .field("receiveShadows", &MeshRenderer::receiveShadows);
}

} // namespace ks
