#pragma once
// NavMeshSurface: marks triangles of its object as ground the navigation agents may drive on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

/// Walkable triangles in the object's local space; the nav mesh is built from every active surface
/// when a scene has loaded, or when NavMeshWorld::rebuild is called. A surface that comes or goes
/// later (with a template instance) has the mesh rebuilt at the start of the next frame. Winding does
/// not matter.
class NavMeshSurface : public Component {
public:
    KS_COMPONENT(NavMeshSurface)

    /// Corner points, metres, in the object's local space.
    std::vector<Vec3> vertices;
    /// Three indices into `vertices` per triangle.
    std::vector<int> indices;

    /// Adds a flat rectangle centred at `centre`, `size.x` along local x and `size.y` along local z.
    void addRectangle(Vec3 centre, Vec2 size);

    void onEnable() override;
    void onDisable() override;

private:
    void changed();
};

} // namespace ks
