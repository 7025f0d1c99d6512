#pragma once
// A 40 x 40 m yard with a wall across its middle that leaves a gap only at the bottom (z < -15), and an
// agent standing at (-10, 0, 0).
#include <memory>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_world.h"

namespace ks::test {

struct Yard {
    World world;
    NavMeshWorld& nav = world.addSystem(std::make_unique<NavMeshWorld>());
    NavMeshAgent* agent = nullptr;

    Yard() {
        world.registerScene(1, "yard", [this](World& w) {
            auto& ground = w.create("ground").addComponent<NavMeshSurface>();
            ground.addRectangle({-11.5f, 0.0f, 0.0f}, {17.0f, 40.0f});
            ground.addRectangle({11.5f, 0.0f, 0.0f}, {17.0f, 40.0f});
            ground.addRectangle({0.0f, 0.0f, -17.5f}, {6.0f, 5.0f});
            Object& car = w.create("police");
            car.transform().setPosition({-10.0f, 0.0f, 0.0f});
            agent = &car.addComponent<NavMeshAgent>();
            agent->speed = 10.0f;
            agent->acceleration = 20.0f;
            agent->angularSpeed = 360.0f;
        });
        world.loadSceneNow(1);
    }
    Vec3 at() const { return agent->transform().position(); }
    /// Runs frames of 1/60 s for `seconds`.
    void run(float seconds) { world.advance(seconds); }
    /// True when `p` lies inside the wall.
    static bool inWall(Vec3 p) { return std::fabs(p.x) < 3.0f && p.z > -15.0f; }
};

} // namespace ks::test
