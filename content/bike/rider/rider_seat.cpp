/*
 * Puts an audio source with the crash clip on the rider and hands it, with both objects and the
 * coin bonus, to a new BikeAnimation.
 */
#include "content/bike/rider/rider_seat.h"

#include "engine/audio/audio_source.h"
#include "game/bike/rider/BikeAnimation.h"

namespace ks::content {

void seatRider(Object& bike, Object& player, ClipPtr crashClip) {
    auto& sound = player.addComponent<AudioSource>();
    sound.setClip(std::move(crashClip));
    auto& rider = player.addComponent<BikeAnimation>();
    rider.myBike = bike;
    rider.player = player;
    rider.crashSound = sound;
    rider.rewardcoins = kDoubleCoinsBonus;
}

} // namespace ks::content
