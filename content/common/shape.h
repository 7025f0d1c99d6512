#pragma once
// A named object drawing a shared mesh with a shared material: the building block of the models.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ks::content {

/// A new object `name` under `parent` at a local position and Euler angles, drawing `mesh` with `material`.
Object& shape(World& world, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
              Transform* parent, Vec3 position, Vec3 euler = Vec3(0));
/// A new empty object under `parent` at a local position and Euler angles.
Object& place(World& world, std::string name, Transform* parent, Vec3 position, Vec3 euler = Vec3(0));

} // namespace ks::content
