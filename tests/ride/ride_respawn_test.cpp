// The spawner in the game's own ride scene: the first bike from the saved game, a respawn after the
// rider swap, and the camera on the new bike once its look-up has run.
#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "engine/ui/image.h"
#include "game/bike/camera/BikeCamera.h"
#include "game/ride/bikespawn.h"
#include "tests/support/headless_game.h"

namespace ks {
namespace {

// The preferences and the random seed go in before the scene loads, so the first build already
// finds them. The frame of zero length then runs the starts without moving the clock.
struct Ride : test::HeadlessGame {
    explicit Ride(int bike) {
        world.prefs().setInt("arvospeed", 100);
        world.prefs().setInt("arvoacc", 60);
        world.prefs().setInt("mopo", bike);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }
    bikespawn& spawner() { return world.require("bikespawn").requireComponent<bikespawn>(); }
    int count(const char* name) {
        int n = 0;
        // An object waiting to be destroyed may still be listed, so doomed ones are left out and a
        // replaced bike is not counted twice.
        for (Object* o : world.objects())
            n += o->name() == name && !o->doomed();
        return n;
    }
};

TEST(RideRespawn, TheSceneBuildsTheSavedBikeAndRebuildsItAfterAFall) {
    Ride r(4);
    ASSERT_NE(r.world.find("mopo"), nullptr);
    EXPECT_EQ(r.world.require("Tachometer").requireComponent<Image>().sprite, r.spawner().mittarihidas);
    r.world.advance(1.2f);
    // Plays the part of the fall: it leaves an object named Player69, which the respawn below has
    // to clear away again.
    r.spawner().createrigid();
    EXPECT_NE(r.world.find("Player69"), nullptr);
    r.spawner().restartmopo();
    r.world.frame(1.0f / 60.0f);
    EXPECT_EQ(r.count("mopo"), 1);
    EXPECT_EQ(r.count("Player"), 1);
    EXPECT_EQ(r.count("Player69"), 0);
    EXPECT_EQ(r.count("endless"), 1) << "free ride";
    Object& bike = r.world.require("mopo");
    EXPECT_EQ(&r.world.require("Player").transform().root(), &bike.transform())
        << "the rider sits on the bike";
    // Read after the respawn, so wheel and marker both belong to the new bike.
    float marker = r.world.require("takarenkaanpaikka").transform().position().x;
    EXPECT_NEAR(r.world.require("WheelBack").transform().position().x, marker, 1e-4f);
    // The camera takes its target some time after the rebuild; 1.2 s is enough for that.
    r.world.advance(1.2f);
    EXPECT_EQ(r.world.require("Main Camera").requireComponent<BikeCamera>().target.peek(), &bike);
}

} // namespace
} // namespace ks
