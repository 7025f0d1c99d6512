#pragma once
// The ride scene with the systems a headless run installs, where any of the 18 bike models can take
// the place of the scene's bike, standing where the spawner would put it.
#include <memory>
#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/bike/bike_model.h"
#include "content/content.h"
#include "content/data/bikes.h"
#include "engine/core/world.h"
#include "game/bike/camera/BikeCamera.h"
#include "game/bike/drive/BikeControl.h"
#include "tests/support/headless_game.h"

namespace ks::test {

/// Every object under `root`, itself included, active or not.
inline void collect(Transform& root, std::vector<Object*>& out) {
    out.push_back(&root.object());
    for (Transform* c : root.children())
        collect(*c, out);
}

inline std::vector<Object*> descendants(Object& root) {
    std::vector<Object*> out;
    collect(root.transform(), out);
    return out;
}

/// The first object called `name` under `root` (depth first), active or not; nullptr when absent.
inline Object* findIn(Object& root, std::string_view name) {
    for (Object* o : descendants(root))
        if (o->name() == name)
            return o;
    return nullptr;
}

struct BikeRide : test::HeadlessGame {
    BikeRide() {
        world.prefs().setInt("arvospeed", 100);
        world.prefs().setInt("arvoacc", 60);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
    }

    /// Replaces the scene's bike by model `index` at its resting height, as the spawner does, and lets
    /// the old one go at the end of the frame.
    BikeControl& ride(int index) {
        const content::BikeModel& model = content::bikeModels()[static_cast<size_t>(index)];
        for (const char* old : {"mopo", "Player"})
            if (Object* o = world.find(old))
                world.destroy(*o);
        Object& bike = world.instantiate(model.resource);
        bike.setName("mopo");
        bike.transform().setPosition(Vec3(0, content::restingHeight(model), 0));
        bike.transform().setLocalEulerAngles(Vec3(0, 90, 0));
        auto& drive = bike.requireComponent<BikeControl>();
        drive.alko = 1;
        world.require("Main Camera").requireComponent<BikeCamera>().newtarget();
        return drive;
    }
};

} // namespace ks::test
