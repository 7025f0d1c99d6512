#pragma once
// The ride's pause and resume, shared by the pause menu's buttons and the back key: the pause shows
// "gamemenu", freezes and silences the bike and stops time; the resume undoes it.
namespace ks {

class World;

/// Shows "gamemenu", silences the turbo ("sound4", may be missing), keeps the wheelie angle on the
/// bike "mopo", switches the bike off and makes it kinematic, mutes "sound1" and sets time scale 0.
void pauseRide(World& world);
/// Hides "gamemenu", switches the bike back on with the kept wheelie angle, gives the sounds their
/// volumes back and sets time scale 1; writes fixed values, so it also runs without a pause.
void resumeRide(World& world);

} // namespace ks
