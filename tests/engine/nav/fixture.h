#pragma once
// A 40 x 40 m yard with a wall across its middle that leaves a gap only at the bottom (z < -15), and an
// agent standing at (-10, 0, 0). And a switchback road of 200 x 116 m, wide enough that its mesh is
// many tiles: three long roads joined at alternate ends.
#include <array>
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
            layGround(w.create("ground").addComponent<NavMeshSurface>());
            Object& car = w.create("police");
            car.transform().setPosition({-10.0f, 0.0f, 0.0f});
            agent = &car.addComponent<NavMeshAgent>();
            agent->speed = 10.0f;
            agent->acceleration = 20.0f;
            agent->angularSpeed = 360.0f;
        });
        world.loadSceneNow(1);
    }
    /// The yard's two halves and the gap between them.
    static void layGround(NavMeshSurface& ground) {
        ground.addRectangle({-11.5f, 0.0f, 0.0f}, {17.0f, 40.0f});
        ground.addRectangle({11.5f, 0.0f, 0.0f}, {17.0f, 40.0f});
        ground.addRectangle({0.0f, 0.0f, -17.5f}, {6.0f, 5.0f});
    }
    Vec3 at() const { return agent->transform().position(); }
    /// Runs frames of 1/60 s for `seconds`.
    void run(float seconds) { world.advance(seconds); }
    /// True when `p` lies inside the wall.
    static bool inWall(Vec3 p) { return std::fabs(p.x) < 3.0f && p.z > -15.0f; }
};

/// A rectangle of road on the ground: x from `minX` to `maxX`, z from `minZ` to `maxZ`.
struct RoadPiece {
    float minX, minZ, maxX, maxZ;
};

struct Switchback {
    /// Along x at z 0-8, up the right end, back along x at z 58-66, up the left end, along x at z 108-116.
    static constexpr std::array<RoadPiece, 5> kRoad{{{0.0f, 0.0f, 200.0f, 8.0f},
                                                     {192.0f, 0.0f, 200.0f, 66.0f},
                                                     {0.0f, 58.0f, 200.0f, 66.0f},
                                                     {0.0f, 58.0f, 8.0f, 116.0f},
                                                     {0.0f, 108.0f, 200.0f, 116.0f}}};
    /// The shortest way from the start of the first road to the end of the last: it turns at the
    /// inner corners of the four bends, half a metre (the agents' radius) out into the road.
    static constexpr std::array<Vec3, 6> kShortest{{{5.0f, 0.0f, 4.0f},
                                                    {192.5f, 0.0f, 7.5f},
                                                    {192.5f, 0.0f, 58.5f},
                                                    {7.5f, 0.0f, 65.5f},
                                                    {7.5f, 0.0f, 108.5f},
                                                    {195.0f, 0.0f, 112.0f}}};

    World world;
    NavMeshWorld& nav = world.addSystem(std::make_unique<NavMeshWorld>());
    NavMeshAgent* agent = nullptr;

    Switchback() {
        world.registerScene(1, "switchback", [this](World& w) {
            auto& ground = w.create("road").addComponent<NavMeshSurface>();
            for (RoadPiece p : kRoad)
                ground.addRectangle({0.5f * (p.minX + p.maxX), 0.0f, 0.5f * (p.minZ + p.maxZ)},
                                    {p.maxX - p.minX, p.maxZ - p.minZ});
            Object& car = w.create("police");
            car.transform().setPosition(kShortest.front());
            agent = &car.addComponent<NavMeshAgent>();
            agent->speed = 40.0f;
            agent->acceleration = 160.0f;
            agent->angularSpeed = 540.0f;
        });
        world.loadSceneNow(1);
    }
    /// True when `p` lies on the road (its edges included).
    static bool onRoad(Vec3 p) {
        for (RoadPiece r : kRoad)
            if (p.x >= r.minX && p.x <= r.maxX && p.z >= r.minZ && p.z <= r.maxZ)
                return true;
        return false;
    }
};

} // namespace ks::test
