/*
 * Builds objects in two steps: `place` creates and poses an empty one, and `shape` calls it, then
 * adds a renderer that shares the given mesh and material instead of owning its own.
 */
#include "content/common/shape.h"

#include "engine/render/mesh_renderer.h"

namespace ks::content {

Object& place(World& world, std::string name, Transform* parent, Vec3 position, Vec3 euler) {
    Object& o = world.create(std::move(name), parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

Object& shape(World& world, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
              Transform* parent, Vec3 position, Vec3 euler) {
    Object& o = place(world, std::move(name), parent, position, euler);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.setMaterial(std::move(material));
    return o;
}

} // namespace ks::content
