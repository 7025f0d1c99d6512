#pragma once
// The ride's hub "bikespawn": shows the coin and stunt pop-ups, the explosions of the player's and
// the opponent's engine, and swaps the falling rider for a ragdoll.
#include <string>

#include "engine/core/world.h"

namespace ks {

class bikespawn : public Component {
public:
    KS_COMPONENT(bikespawn)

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
    /// An explosion at the player's bike "mopo".
    void createexplosion();
    /// An explosion at "enemyplacee" that then travels with "enemy".
    void createenemyexplosion();
    /// Puts the ragdoll where the rider "Player" is and sends the rider far away as "Player69";
    /// from then on "Player" is the ragdoll.
    void createrigid();

private:
    Object& makeAtCanvas(const std::string& templateName);
    Object& popup(const std::string& message);
    Object& explosionAt(Vec3 position);
    std::string coinsText() const;
    std::string expText(int times) const;
};

} // namespace ks
