/*
 * Makes the ride's clips as one shared set and builds the scene objects that play them.
 * RideClips::make() has to finish first, since buildRideSounds() hands its clips to the sources
 * and components it creates. The board clips travel by index, the others by name.
 */
#include "content/ride/ride_sounds.h"

#include "content/data/board_clips.h"
#include "engine/audio/audio_source.h"
#include "game/bike/sound/sound5.h"
#include "game/bike/sound/turbosound.h"

namespace ks::content {

namespace {

AudioSource& source(World& world, const char* name, ClipPtr clip, float volume, bool loop) {
    auto& s = world.create(name).addComponent<AudioSource>();
    s.setClip(std::move(clip));
    s.setVolume(volume);
    s.setLoop(loop);
    return s;
}

void board(World& world, const char* name, const RideClips& clips) {
    auto& b = source(world, name, clips.burnout, 1.0f, false).object().addComponent<sound1>();
    // Row i of the table names a member of sound1 through a pointer to member, and make() filled
    // clips.board from the same rows in the same order; fewer clips than rows would read past the
    // end.
    for (size_t i = 0; i < boardClips().size(); ++i)
        b.*(boardClips()[i].clip) = clips.board[i];
}

} // namespace

std::shared_ptr<const RideClips> RideClips::make() {
    auto c = std::make_shared<RideClips>();
    for (const BoardClip& b : boardClips())
        c->board.push_back(makeClip(b.name, b.recipe));
    c->burnout = makeClip("kumenpoltto", hiss(1300.0f, 0.9f, 0.5f));
    c->turbo = makeClip("turbo", hiss(3200.0f, 0.2f, 0.4f));
    c->fire = makeClip("fire", burst(0.8f, 3.0f, 0.5f, 0.6f));
    c->crash = makeClip("lowcrashsound", burst(0.5f, 8.0f, 0.2f, 0.9f, 0.9f, 3));
    return c;
}

void buildRideSounds(World& world, const RideClips& clips) {
    board(world, "sound1", clips);
    board(world, "sound3", clips);
    // The whistle loops from its start; the turbo sound removes it on a bike without turbo.
    source(world, "sound4", clips.turbo, 0.2f, true).object().addComponent<turbosound>();
    // The source starts without a clip; the component holds the fire clip instead.
    source(world, "sound5", nullptr, 1.0f, false).object().addComponent<sound5>().fire = clips.fire;
    // Silent until the bike's look-up turns it up, one second into the ride.
    source(world, "LowCrashSound", clips.crash, 0.0f, false);
}

} // namespace ks::content
