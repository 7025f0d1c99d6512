/*
 * Runs the ride's spawner directly, without riding, and checks what it leaves in the world:
 * pop-ups, explosions and the loose ragdoll. Each test builds its own scene, prepares spawner
 * fields or scene objects, starts operations by method or by name, and reads the outcome back from
 * the object tree. Results are found by object name and place in the hierarchy, so renaming or
 * reparenting a spawned object breaks these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/ride_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// The pop-ups under "Canvas", oldest first.
std::vector<Object*> popups(World& world) {
    std::vector<Object*> out;
    // Doomed objects can still hang under their parent, so they are skipped here; otherwise an
    // expired pop-up would still be counted.
    for (Transform* t : world.require("Canvas").transform().children())
        if (t->object().name() == "coinprefab" && !t->object().doomed())
            out.push_back(&t->object());
    return out;
}

std::string popupText(Object& popup) {
    // The text sits on the pop-up's first child, not on the pop-up itself, so that child must stay
    // at index 0.
    return popup.transform().child(0).object().requireComponent<Text>().text;
}

TEST(BikespawnTest, EveryPopupShowsItsText) {
    struct Case {
        const char* operation;
        float coins;
        float laptime;
        int expkerroin;
        const char* text;
    };
    // The rows pin the number formats: 99.5 rounds up to 100, 99.49 down to 99, and a zero amount
    // or lap time prints no digit at all. The two spawnexp3 rows show the multiplier: 5 times 1
    // gives 5, 5 times 4 gives 20.
    const Case cases[] = {
        {"spawncoins", 0.0f, 0, 1, "+ Coins"},
        {"spawncoins", 99.5f, 0, 1, "+100 Coins"},
        {"spawncoins", 99.49f, 0, 1, "+99 Coins"},
        {"spawncoins", 12345.0f, 0, 1, "+12345 Coins"},
        {"spawncoinspoltto", 250.0f, 0, 1, "+250 Coins"},
        {"spawnstuntcoins5", 200.0f, 0, 1, "200+ Tail to ground!"},
        {"spawnexp", 0, 0, 1, "+1 exp"},
        {"spawnexp2", 0, 0, 1, "+3 exp"},
        {"spawnexp3", 0, 0, 1, "+5 exp"},
        {"spawnexp3", 0, 0, 4, "+20 exp"},
        {"spawncoinslap", 0, 0.0f, 1, "Laptime:  S.\n+20k coins"},
        {"spawncoinslap", 0, 41.6f, 1, "Laptime: 42 S.\n+20k coins"},
        {"spawncoinswheelie", 0, 0, 1, "+200 Near wheelie Coins"},
        {"spawnstuntcoins3", 0, 0, 1, "+50 Clutch bomb!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.operation << " " << c.coins << " " << c.laptime);
        // A new scene for each row keeps earlier pop-ups out of the count of one below.
        RideScene ride;
        ride.spawn->coins = c.coins;
        ride.spawn->laptime = c.laptime;
        ride.spawn->expkerroin = c.expkerroin;
        ASSERT_TRUE(ride.spawn->call(c.operation));
        auto shown = popups(ride.world);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(popupText(*shown[0]), c.text);
        EXPECT_EQ(shown[0]->transform().localPosition(), Vec3(0, 120, 0));
    }
}

// The lap pop-up is made first yet must outlive both coin pop-ups. After 51 steps it alone is
// left, after 51 + 149 = 200 it still stands, and step 201 removes it.
TEST(BikespawnTest, PopupsLiveTheirStepsAndStack) {
    RideScene ride;
    ride.frame();
    ride.spawn->spawncoinslap();
    ride.spawn->spawncoins();
    ride.spawn->spawncoins();
    EXPECT_EQ(popups(ride.world).size(), 3u);
    ride.steps(51);
    ASSERT_EQ(popups(ride.world).size(), 1u);
    EXPECT_EQ(popupText(*popups(ride.world)[0]), "Laptime:  S.\n+20k coins");
    ride.steps(149);
    EXPECT_EQ(popups(ride.world).size(), 1u);
    ride.steps(1);
    EXPECT_TRUE(popups(ride.world).empty());
}

TEST(BikespawnTest, ExplosionsAppearAtTheBikeAndTravelWithTheOpponent) {
    RideScene ride;
    ride.world.build([&] {
        Object& enemy = ride.world.create("enemy");
        enemy.transform().setPosition({50, 0, 2});
        enemy.transform().setEulerAngles({0, 90, 10});
        Object& place = ride.world.create("enemyplacee", &enemy.transform());
        place.transform().setLocalPosition({0, 1, 0});
    });
    ride.world.require("mopo").transform().setPosition({12, 1, 0});
    ride.world.require("mopo").transform().setEulerAngles({0, 90, 25});

    ride.spawn->createexplosion();
    Object* blast = ride.world.find("explosion");
    ASSERT_NE(blast, nullptr);
    // The blast takes the bike's position but not its rotation: the bike is turned by 90 and 25
    // degrees, the blast keeps zero angles.
    EXPECT_EQ(blast->transform().position(), Vec3(12, 1, 0));
    EXPECT_EQ(blast->transform().parent(), nullptr);
    EXPECT_EQ(blast->transform().localEulerAngles(), Vec3(0));

    ride.spawn->createenemyexplosion();
    Transform& enemy = ride.world.require("enemy").transform();
    Vec3 placee = ride.world.require("enemyplacee").transform().position();
    // Child 0 is "enemyplacee", so the new blast is child 1. A search by name could return the
    // first blast, which has the same name.
    Transform& onEnemy = enemy.child(1);
    EXPECT_EQ(onEnemy.object().name(), "explosion");
    EXPECT_LT(glm::length(onEnemy.position() - placee), 1e-4f);
    enemy.setPosition(enemy.position() + Vec3(30, 0, 0));
    EXPECT_LT(glm::length(onEnemy.position() - (placee + Vec3(30, 0, 0))), 1e-4f);
}

TEST(BikespawnTest, RagdollTakesTheRidersPlaceAndAnglesRelativeToTheBike) {
    RideScene ride;
    // A wheelie: the rider sits on a body pitched up by 30 degrees, turned a little on the seat.
    Transform& mainBody = ride.world.require("MainBody").transform();
    mainBody.setLocalEulerAngles({-30, 0, 0});
    Transform& rider = ride.world.require("Player").transform();
    rider.setLocalEulerAngles({5, 10, 0});
    // Seat and angles are read before the swap, because createrigid moves the old rider far away
    // and takes it off the bike.
    Vec3 seat = rider.position();
    Vec3 onBike = rider.localEulerAngles();

    ride.spawn->createrigid();
    Object& ragdoll = ride.world.require("Player");
    EXPECT_EQ(ragdoll.transform().parent(), nullptr);
    EXPECT_EQ(ragdoll.transform().position(), seat);
    // The ragdoll's world angles equal the rider's former local ones, about (5, 10, 0); the body's
    // pitch of -30 is not added.
    EXPECT_LT(glm::length(ragdoll.transform().eulerAngles() - onBike), 1e-3f);
    Object& old = ride.world.require("Player69");
    EXPECT_EQ(&old, &rider.object());
    EXPECT_EQ(old.transform().parent(), nullptr);
    EXPECT_EQ(old.transform().position(), Vec3(9990, 99990, 99990));
}

TEST(BikespawnTest, AMissingSceneObjectEndsTheOperationQuietly) {
    RideScene ride;
    ride.frame();
    ride.world.destroy(ride.world.require("coinprefabplace2"));
    ride.world.destroy(ride.world.require("mopo"));
    ride.frame();
    Object& spawner = ride.spawn->object();
    for (const char* op : {"spawncoins", "createexplosion", "createenemyexplosion"})
        EXPECT_TRUE(spawner.sendMessage(op)) << op;
    ride.frame();
}

} // namespace
