#pragma once
// Referees the drag heats of a league race day: the strip's scenery and the sky, the start light
// with its prompts, cones and beeps, the launch and the reaction time, the running clock, both
// finishes, the best times and the opponent's difficulty ladder.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"

namespace ks {

class Object;
class enemy;
class enemyspawn;

class gamelogic : public Component {
public:
    KS_COMPONENT(gamelogic)

    /// The heat clock reads this at the green light; a finish time is the clock minus it.
    static constexpr float kGreen = 6.0f;
    /// Skies of the ride.
    static constexpr int kSkies = 15;
    /// A drag-strip scenery: loaded by name and put at its world position.
    struct Scenery {
        const char* resource;
        Vec3 position;
    };
    /// By "saais"; any value outside 0 to 2 gives the last.
    static constexpr std::array<Scenery, 4> kSceneries{{
        {"rata1objektit", {358.4848f, -3.524002f, 58.50681f}},
        {"rata2objektit", {325.415f, 2.016539f, 68.0f}},
        {"rata3objektit", {364.0f, -5.2f, 91.0f}},
        {"rata4objektit", {325.415f, 2.016539f, 68.0f}},
    }};

    int playing = 0;
    float mytimer = 0.0f;
    Handle<Object> textt;
    ClipPtr startsound1;
    ClipPtr startsound2;
    std::shared_ptr<const Sprite> valo0;
    std::shared_ptr<const Sprite> valo1;
    std::shared_ptr<const Sprite> valo2;
    std::shared_ptr<const Sprite> valo3;
    Handle<Object> laptime;
    float bestreaction = 5.0f;
    float besttime8 = 50.0f;
    float besttime4 = 50.0f;
    float besttime1 = 50.0f;
    int liikkuuko = 0;
    Handle<Object> mopo;
    /// Template of the result banner: a pop-up whose second child is its text.
    std::string cointext;
    float mylaptime = 99.0f;
    int itsemaalissa = 0;
    int vihollinenmaalissa = 0;
    float myreaction = 4.0f;
    float enemyreaction = 1.0f;
    float enemylaptime = 20.0f;
    int totalwins = 0;
    int difficult = 0;
    int haviot = 0;
    int voitot0s = 0;
    int voitot1s = 0;
    int voitot2s = 0;
    int totalplays = 0;
    std::array<std::shared_ptr<Material>, kSkies> skyboxsun;
    int said = 0;
    int playerisin = 1;
    int run = 0;
    int saais = 0;
    int pituusis = 0;
    int weatheris = 0;
    /// The unlit warning lamp the green light puts on "warninglight"; set in the scene to the bike's
    /// own unlit lamp picture.
    std::shared_ptr<const Sprite> lightoff;

    void start() override;
    void fixedUpdate() override;

    /// Loads the drag-strip scenery of `saais` as "track" and removes the loading screen.
    void vaihagrafffaa();
    /// Draws a sky and switches the two lights under "Main Camera".
    void weatherss();
    /// Starts a heat: a fresh bike, the next opponent, the clock at the lead-in.
    void starttii();
    /// Restarts the current heat from its countdown.
    void resettii();
    /// The player's bike crossed the finish.
    void itsemaaliin();
    /// The opponent crossed the finish.
    void enemymaaliin();
    /// The player leaves the heat: a big win when the opponent was left far behind.
    void tarkastaenemy();
    /// Starts the routine that finds "mopo" 1 s later.
    void findparts2();

private:
    // Ride start.
    void readSave();
    // Heat start.
    void leadIn();
    void opponentOffset();
    void placeFinish();
    void nextHeatOpponent();
    // Every step.
    void startLight();
    void showLight(const char* prompt, Vec4 cone, const std::shared_ptr<const Sprite>& light,
                   const ClipPtr& sound);
    void clearReleasePrompt();
    void greenLight();
    void runningTime();
    void launch();
    void holdAtLine(Component& drive);
    void leaveLine(Component& drive);
    Routine findBike();
    // Finishes.
    void saveBestTime();
    void recordHeat(bool playerWon);
    void endRaceDay();
    void banner(const std::string& heading);
    void showPanel(std::string_view name, Vec3 at);
    void setText(std::string_view name, std::string text);
    // The ladder.
    void bigWin();
    void clearWin();
    void closeWin();
    void loss();
    void writeLadder();

    enemy& opponent() const;
    enemyspawn& raceDay() const;
    Component& drive() const;
};

} // namespace ks
