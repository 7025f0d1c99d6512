#pragma once
// MeshRenderer: draws a shared mesh on its object, one shared material per submesh.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ks {

class MeshRenderer : public Component {
public:
    KS_COMPONENT(MeshRenderer)
    /// The shared mesh; nullptr draws nothing.
    std::shared_ptr<Mesh> mesh;
    /// Material of submesh i; the last one also covers any further submeshes. Shared: changing one
    /// changes every renderer holding it.
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    /// The first material, or nullptr.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    /// Makes `m` the only material.
    void setMaterial(std::shared_ptr<Material> m) { materials.assign(1, std::move(m)); }
    /// The material drawn for submesh `i`, or nullptr.
    const Material* materialFor(int submesh) const;
    /// The mesh's box in world space (empty without a mesh); cached until the object or mesh changes.
    const Bounds& worldBounds() const;
    /// The object's local-to-world matrix, cached like the bounds.
    const Mat4& worldMatrix() const;

private:
    void refresh() const;
    mutable Mat4 worldMatrix_{1.0f};
    mutable Bounds worldBounds_;
    mutable std::uint64_t boundsTransform_ = ~0ull;
    mutable std::uint32_t boundsMesh_ = 0;
    mutable const Mesh* boundsMeshPtr_ = nullptr;
};

} // namespace ks
