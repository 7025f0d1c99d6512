#pragma once
// Mesh: vertex lists and one index list per submesh (each drawn with its own material slot).
// Shared between renderers; whoever rewrites the vertices calls changed() so the GPU copy follows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace ks {

class Mesh {
public:
    std::string name;
    /// Vertex positions in the mesh's own space, metres.
    std::vector<Vec3> positions;
    /// Unit normals, one per vertex, or empty (the renderer then uses +y).
    std::vector<Vec3> normals;
    /// Texture coordinates, one per vertex, or empty.
    std::vector<Vec2> uvs;
    /// Vertex colours multiplying the material colour, one per vertex, or empty (white).
    std::vector<Vec4> colours;
    /// Triangles as index triples into the vertex lists; front faces wind clockwise seen from outside.
    std::vector<std::vector<std::uint32_t>> submeshes;
    /// Rewritten often (skid marks): the GPU keeps a buffer meant for updates.
    bool dynamic = false;

    /// A mesh built from vertex lists; bounds are computed and missing normals derived.
    static std::shared_ptr<Mesh> fromLists(std::string name, std::vector<Vec3> positions,
                                           std::vector<std::vector<std::uint32_t>> submeshes,
                                           std::vector<Vec3> normals = {}, std::vector<Vec2> uvs = {},
                                           std::vector<Vec4> colours = {});

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int submeshCount() const { return static_cast<int>(submeshes.size()); }
    /// The box around every vertex, in the mesh's own space (as of the last changed()).
    const Bounds& bounds() const { return bounds_; }
    /// Bumped by changed(); the renderer re-uploads when it differs from its copy.
    std::uint32_t version() const { return version_; }
    /// Call after rewriting the lists: recomputes the bounds and bumps the version.
    void changed();
    /// As changed(), for a writer that keeps its own box around every vertex (it may be larger).
    void changed(const Bounds& enclosing);
    /// Face normals averaged per vertex, from the triangles' winding.
    void recalculateNormals();
    /// Whether the lists are drawable: attribute lists empty or one per vertex, whole triangles, indices in
    /// range. `error` says what is wrong.
    bool validate(std::string& error) const;

private:
    Bounds bounds_;
    std::uint32_t version_ = 0;
};

} // namespace ks
