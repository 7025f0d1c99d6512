// The gearbox: shift orders, lock-outs, the automatic rules and the manual buttons.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "game/bike/drive/gearchange.h"

namespace ks::test {
namespace {

// A bike whose own steps are switched off, so only the operations under test change the gear.
struct Gearbox : DriveScene {
    // The settings come from a static function because the base class needs them before this
    // object exists.
    explicit Gearbox(bool manual = false) : DriveScene(saved(manual), false) {
        // The bike gets one frame to start up before it is switched off. World time still runs
        // after that, which the lock-out test relies on.
        steps(1);
        bike->setEnabled(false);
    }
    static SavedBike saved(bool manual) {
        SavedBike s;
        s.manual = manual ? 1 : 0;
        return s;
    }
    bool gearSoundPlays() const { return bike->bikeSounds.switchGear->isPlaying(); }
};

TEST(Gearbox, ShiftOrdersOfBothGearboxes) {
    enum Op { Up, Down };
    struct Case {
        bool manual;
        int gear;
        bool neutral;
        Op op;
        int wantGear;
        bool wantNeutral;
        bool sounds;
    };
    // Neutral has no gear number of its own: it is gear 0 with NeutralGear set, and gear 0 without
    // it is reverse. Manual walks reverse, neutral, first, while the automatic skips neutral. A
    // refused order must leave the gear, the sound and shiftTime untouched.
    const Case cases[] = {
        {false, 0, false, Up, 1, false, true}, // automatic: reverse to first
        {false, 1, false, Down, 0, false, true},  {false, 4, false, Up, 5, false, true},
        {false, 5, false, Up, 5, false, false},   // top gear: nothing, no sound
        {false, 0, false, Down, 0, false, false}, // reverse: nothing, no sound
        {true, 0, false, Up, 0, true, true},      // manual: reverse to neutral
        {true, 0, true, Up, 1, false, true},      // neutral to first
        {true, 1, false, Up, 2, false, true},     {true, 1, false, Down, 0, true, true}, // first to neutral
        {true, 0, true, Down, 0, false, true},                                           // neutral to reverse
        {true, 0, false, Down, 0, false, false},  {true, 3, false, Down, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.manual ? "manual" : "automatic") << " gear " << c.gear
                                        << (c.neutral ? " neutral" : "") << (c.op == Up ? " up" : " down"));
        // A new scene per case, since a shift locks out the next one for a while.
        Gearbox g(c.manual);
        g.bike->currentGear = c.gear;
        g.bike->NeutralGear = c.neutral;
        c.op == Up ? g.bike->ShiftUp() : g.bike->ShiftDown();
        EXPECT_EQ(g.bike->currentGear, c.wantGear);
        EXPECT_EQ(g.bike->NeutralGear, c.wantNeutral);
        EXPECT_EQ(g.gearSoundPlays(), c.sounds);
        // The full 0.5 is still there because the bike's own steps, which run it down, are off.
        EXPECT_EQ(g.bike->shiftTime, c.sounds ? 0.5f : 0.0f);
    }
}

TEST(Gearbox, AShiftLocksOutTheNextOne) {
    Gearbox g;
    g.bike->currentGear = 2;
    g.bike->ShiftUp();
    // The lock-outs run on game time: 0.4 s refuses both directions, while 0.4 + 0.12 = 0.52 s is
    // past the 0.5.
    g.ride(0.4f);
    g.bike->ShiftUp();
    EXPECT_EQ(g.bike->currentGear, 3) << "within 0.5 s of an upshift";
    g.bike->ShiftDown();
    EXPECT_EQ(g.bike->currentGear, 3);
    g.ride(0.12f);
    g.bike->ShiftDown();
    EXPECT_EQ(g.bike->currentGear, 2);
    g.ride(0.06f);
    g.bike->ShiftDown();
    EXPECT_EQ(g.bike->currentGear, 2) << "within 0.1 s of a downshift";
    // 0.06 + 0.06 = 0.12 s after the downshift is past its 0.1, though the refused try was just
    // 0.06 s ago: a refused order does not restart the lock-out.
    g.ride(0.06f);
    g.bike->ShiftUp();
    EXPECT_EQ(g.bike->currentGear, 3);
}

TEST(Gearbox, AutomaticRulesTakeTheFirstThatHolds) {
    struct Case {
        const char* what;
        int gear;
        float gas, brakeButton, speed, rpm;
        bool bothButtons;
        int wantGear;
    };
    // Braking almost to a stop takes first gear to reverse, but low revs alone do not. The upshift
    // on high revs does not apply in reverse: at speed 8 with 4500 rpm and gas the gear stays 0.
    // In second the same revs shift at 20 but not at 8.
    const Case cases[] = {
        {"braking to a stop in first goes to reverse", 1, 0, -1, 0.5f, 700, false, 0},
        {"braking while rolling stays in first", 1, 0, -1, 3, 700, false, 1},
        {"gas in reverse at walking pace goes to first", 0, 1, 0, 3, 700, false, 1},
        {"gas in reverse above 5 stays, high revs or not", 0, 1, 0, 8, 4500, false, 0},
        {"high revs with gas above 10 go up", 2, 1, 0, 20, 4500, false, 3},
        {"not at 10 or below", 2, 1, 0, 8, 4500, false, 2},
        {"not in a burnout", 2, 1, 0, 20, 4500, true, 2},
        {"not without gas", 2, 0, 0, 20, 4500, false, 2},
        {"low revs go down", 3, 0, 0, 20, 1000, false, 2},
        {"but never below first", 1, 0, 0, 20, 1000, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriveScene s({}, false);
        s.bike->alko = 1; // the start line holds first gear
        s.steps(1);
        s.bike->currentGear = c.gear;
        s.bike->accelFwd = c.gas;
        s.bike->accelBack = c.brakeButton;
        s.bike->brake = c.bothButtons;
        s.bike->motorRPM = c.rpm;
        // Just the body's velocity is set here, so the step has to work out the speed before its
        // shift rules read it.
        s.body->setVelocity({c.speed / 4.7f, 0, 0});
        s.bike->fixedUpdate();
        EXPECT_EQ(s.bike->currentGear, c.wantGear);
    }
}

TEST(Gearbox, TheManualGearboxHasNoAutomaticRules) {
    SavedBike saved;
    saved.manual = 1;
    DriveScene s(saved, false);
    s.bike->alko = 1; // the start line holds first gear
    s.steps(1);
    s.bike->currentGear = 3;
    s.bike->motorRPM = 1000.0f;
    s.bike->fixedUpdate();
    EXPECT_EQ(s.bike->currentGear, 3);
}

TEST(Gearbox, ShiftUpButtonWantsTheGasReleased) {
    Gearbox g(true);
    g.bike->currentGear = 2;
    g.bike->Wheelie = 20.0f;
    g.bike->accelFwd = 1.0f;
    g.bike->changegearnow();
    EXPECT_EQ(g.bike->currentGear, 2);
    EXPECT_EQ(g.message->text, "Release Gas before change gear!");

    g.bike->accelFwd = 0.5f; // only a fully held gas counts
    g.bike->changegearnow();
    EXPECT_EQ(g.bike->currentGear, 3);
    EXPECT_EQ(g.bike->Wheelie, 15.0f) << "a shift takes 5 degrees off a wheelie above 10";
    EXPECT_EQ(g.plusGear->transform().position(), Vec3(7, 7, 0));
}

TEST(Gearbox, ShiftUpButtonLeavesAtTheTopGear) {
    Gearbox g(true);
    g.bike->currentGear = 4;
    g.bike->Wheelie = 8.0f;
    // Fifth is the last gear, so the button is moved away to x 9999. A wheelie of 8 degrees is not
    // above 10 and keeps its angle.
    g.bike->changegearnow();
    EXPECT_EQ(g.bike->currentGear, 5);
    EXPECT_EQ(g.bike->Wheelie, 8.0f);
    EXPECT_EQ(g.plusGear->transform().position(), Vec3(9999, 0, 0));
}

TEST(Gearbox, ReleaseShowsTheShiftButtonOnlyInManual) {
    for (bool manual : {false, true}) {
        Gearbox g(manual);
        g.bike->alko1();
        // In manual the button jumps from where the fixture put it to the place of "brakepoint2";
        // in automatic it stays put.
        EXPECT_EQ(g.plusGear->transform().position(), manual ? Vec3(300, 40, 0) : Vec3(7, 7, 0));
    }
}

TEST(Gearbox, GearButtonsShiftTheRideBike) {
    Gearbox g(true);
    g.bike->currentGear = 2;
    auto& up = g.world.create("plus").addComponent<gearchange>();
    // isup picks the direction: 1 shifts up, and the second button, left at its default, shifts
    // down.
    up.isup = 1;
    auto& down = g.world.create("minus").addComponent<gearchange>();
    up.call("changegear");
    EXPECT_EQ(g.bike->currentGear, 3);
    // Waits out the 0.5 s lock-out of the upshift.
    g.ride(0.6f);
    down.call("changegear");
    EXPECT_EQ(g.bike->currentGear, 2);
}

} // namespace
} // namespace ks::test
