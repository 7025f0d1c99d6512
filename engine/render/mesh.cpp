/*
 * Builds meshes from lists and keeps the data derived from them: bounds, version and, on request,
 * normals. The lists are public, so nothing here notices an edit until changed() is called.
 */
#include "engine/render/mesh.h"

namespace ks {

std::shared_ptr<Mesh> Mesh::fromLists(std::string name, std::vector<Vec3> positions,
                                      std::vector<std::vector<std::uint32_t>> submeshes,
                                      std::vector<Vec3> normals, std::vector<Vec2> uvs,
                                      std::vector<Vec4> colours) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    m->positions = std::move(positions);
    m->submeshes = std::move(submeshes);
    m->normals = std::move(normals);
    m->uvs = std::move(uvs);
    m->colours = std::move(colours);
    std::string error;
    // Normals are derived only for lists that pass validation; a mesh that fails is still
    // returned, with its normals empty.
    if (m->normals.empty() && m->validate(error))
        m->recalculateNormals();
    m->changed();
    return m;
}

void Mesh::changed() {
    // Starts from a fresh box so that it can shrink when vertices have moved inwards.
    bounds_ = Bounds{};
    for (Vec3 p : positions)
        bounds_.encapsulate(p);
    ++version_;
}

// Skips the walk over the vertices; the box is taken as given, unchecked.
void Mesh::changed(const Bounds& enclosing) {
    bounds_ = enclosing;
    ++version_;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0, 0, 0));
    for (const auto& indices : submeshes)
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Skipping bad indices keeps this usable on a mesh that has not been validated.
            if (a >= positions.size() || b >= positions.size() || c >= positions.size())
                continue;
            // Clockwise seen from the front in a left-handed world: this cross points outwards.
            Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            // The cross product is left unnormalised, its length being twice the triangle's area,
            // so larger faces weigh more. Corners (0,0,0), (0,1,0), (1,0,0) add (0,0,-1).
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (Vec3& n : normals) {
        float len = glm::length(n);
        // Unused vertices, and those whose faces cancel out, have no direction and get +y instead
        // of a division by zero.
        n = len > 0.0f ? n / len : Vec3(0, 1, 0);
    }
}

// Stops at the first problem and leaves `error` untouched on success.
bool Mesh::validate(std::string& error) const {
    size_t count = positions.size();
    auto fits = [count](size_t n) { return n == 0 || n == count; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(colours.size())) {
        error = "vertex lists of different lengths";
        return false;
    }
    for (size_t s = 0; s < submeshes.size(); ++s) {
        if (submeshes[s].size() % 3 != 0) {
            error = "submesh " + std::to_string(s) + " has an incomplete triangle";
            return false;
        }
        for (std::uint32_t i : submeshes[s])
            if (i >= count) {
                error = "submesh " + std::to_string(s) + " refers to vertex " + std::to_string(i) + " of " +
                        std::to_string(count);
                return false;
            }
    }
    return true;
}

} // namespace ks
