#pragma once
// The ride's hub "bikespawn": builds the player's bike with its saved look when the ride starts and
// rebuilds it in place on a respawn; shows the loading icon, the coin and stunt pop-ups, the
// explosions of the player's and the opponent's engine, and swaps the falling rider for a ragdoll.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "game/common/part_slots.h"

namespace ks {

class bikespawn : public Component {
public:
    KS_COMPONENT(bikespawn)

    /// Seconds between a build and its refit, scaled time.
    static constexpr float kRefitDelay = 0.4f;

    /// Index of the player's bike model, read from "mopo" when the ride starts and kept for the
    /// scene, so every respawn builds the same model.
    int moponumero = 0;
    /// 1 only in the ride scene: its start builds the player's bike. The garage's spawner keeps 0
    /// and only serves the loading icon and the first visit.
    int buildsbike = 0;
    /// Template of the loading icon, tagged "loading"; set in the scene.
    std::string loadingicon;
    /// The slow machines' tachometer face, set in the scene.
    std::shared_ptr<const Sprite> mittarihidas;
    /// Fitted variant of slot s in cell s - 1 (slots 1 to 17); the last cell is unused.
    std::array<int, kSlotCount + 1> paidparts{};
    /// The shared materials the bike models paint with; tinting one changes every bike using it.
    std::shared_ptr<Material> chassismaterial;
    std::shared_ptr<Material> vanne1material;
    std::shared_ptr<Material> vanne2material;
    std::shared_ptr<Material> bodymaterial;
    std::shared_ptr<Material> seatmaterial;
    /// Special paints 1 to 16 in cells 0 to 15; paint 13 is also the carbon of variant 5.
    std::array<std::shared_ptr<Material>, kSpecialPaintCount> specialpaint;
    /// The objects of the last search by tag.
    std::vector<Handle<Object>> respawns;

    /// The amount the next coin or tail pop-up shows; the caller writes it just before the call.
    float coins = 0.0f;
    /// The lap time the lap pop-up shows.
    float laptime = 0.0f;
    /// Base amount of the experience pop-ups.
    int expkerroin = 1;
    /// Templates set in the scene: the pop-up (text on its first child), the explosion, the rider's
    /// ragdoll.
    std::string coinprefab;
    std::string explosion;
    std::string playerrigid;
    /// Template of the welcome pop-up of the first garage visit; set in the scene.
    std::string coinprefab2;
    /// The gearbox mode after the last switch: 1 manual, 0 automatic.
    int ismanual = 0;
    /// 1 once a career reset has found manual mode; never set back.
    int olimanual = 0;

    void start() override;

    /// Rebuilds the bike in place: clears what a crash left behind, renews the free ride's road and
    /// builds the same model again at "spawnplace".
    void restartmopo();
    /// Puts a loading icon in the middle of "Canvas"; it stays until the scene changes or code
    /// removes the objects tagged "loading".
    void makeloading();
    /// Reads the 17 fitted variants of the bike and shows them with carbon, the rear wheel at its
    /// marker and the tinted shared materials.
    void changeparts();
    /// Tints the five shared materials from the saved colours.
    void colorize();
    /// Applies the whole look again 0.4 s later, once a replaced bike is gone.
    void tarratmyohas();

    /// Pop-ups: "+N Coins", "N+ Tail to ground!", "+N exp" (1, 3 or 5 times `expkerroin`), the lap
    /// time, and two fixed stunt texts.
    void spawncoins();
    void spawncoinspoltto();
    void spawnstuntcoins5();
    void spawnexp();
    void spawnexp2();
    void spawnexp3();
    void spawncoinslap();
    void spawncoinswheelie();
    void spawnstuntcoins3();
    /// The first garage visit: a generated "Gamer" name in the name menu and the saved game, and the
    /// welcome pop-up.
    void newplayergarage();
    /// Switches the gearbox between manual and automatic and names the new mode on "manualtext".
    void activatemanual();
    /// Erases the saved game (keeping a manual gearbox) and opens the garage as on a first run.
    void resetcareer();
    /// Setters of saved values that no control is bound to.
    void givemoney();
    void day100();

    /// An explosion at the player's bike "mopo".
    void createexplosion();
    /// An explosion at "enemyplacee" that then travels with "enemy".
    void createenemyexplosion();
    /// Puts the ragdoll where the rider "Player" is and sends the rider far away as "Player69";
    /// from then on "Player" is the ragdoll.
    void createrigid();

private:
    // Building and respawning.
    void showPlayerName();
    void buildBike();
    Object& placeModel(std::string_view resource);
    void showSlowFace();
    void handCameraOver();
    void restoreSounds();
    void wakeTurboSound();
    void renewEndlessRoad();
    void removeOldBike();
    void clearRideTexts();

    // The saved look.
    bool bikeInRange() const;
    void readParts();
    int savedVariant(int slot) const;
    int variantOf(int slot) const { return paidparts[static_cast<size_t>(slot - 1)]; }
    bool carbonAt(int slot) const { return isCarbon(slot, variantOf(slot)); }
    void showParts();
    void showFrontRim();
    void showChassisCarbon();
    void showFairingCarbon();
    void showRearRim();
    void showTurbo();
    void placeRearWheel();
    void paintSpecial();
    void showSticker();
    Routine refit();
    void switchVariant(std::string_view holder, int variant);
    void carbonChildren(std::string_view holder);
    void paintTagged(std::string_view tag, const std::shared_ptr<Material>& paint);
    const std::shared_ptr<Material>& carbon() const { return specialpaint[12]; }

    // Pop-ups.
    Object& makeAtCanvas(const std::string& templateName);
    Object& popup(const std::string& message);
    Object& explosionAt(Vec3 position);
    std::string coinsText() const;
    std::string expText(int times) const;
};

} // namespace ks
