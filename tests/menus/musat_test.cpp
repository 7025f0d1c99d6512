/*
 * Starts the music object again and again on one saved game and checks which clip sounds and what
 * "musa" holds afterwards. MusicStart builds the object and steps once so that its start has run;
 * MusicWorld adds the audio system and keeps the world, and so the preferences, between starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "game/menus/musat.h"
#include "tests/support/fixed_steps.h"

using namespace ks;
using namespace ks::test;

namespace {

ClipPtr namedClip(std::string name) {
    // The tests tell clips apart by name alone; the samples are the same in each.
    return AudioClip::make(std::move(name), 8000, 1, std::vector<float>(8000, 0.01f));
}

// The music object as a scene has it, its source holding the scene's own clip; started once per call.
struct MusicStart {
    explicit MusicStart(World& world) {
        world.build([&] {
            auto& source = world.create("music").addComponent<AudioSource>();
            source.setClip(namedClip("scene"));
            source.setLoop(true);
            auto& m = source.object().addComponent<musat>();
            m.musa1 = namedClip("musa1");
            m.musa2 = namedClip("musa2");
            m.musa3 = namedClip("musa3");
            this->source = &source;
        });
        steps(world, 1);
    }
    std::string playing() const { return source->isPlaying() ? source->clip()->name() : "nothing"; }
    AudioSource* source = nullptr;
};

struct MusicWorld {
    MusicWorld() { world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice())); }
    /// One garage start on the saved game: what plays, and "musa" after it.
    std::pair<std::string, int> start() {
        MusicStart m(world);
        std::string clip = m.playing();
        // Only the object goes. The world stays, so the next start reads the number this one
        // stored.
        world.destroy(m.source->object());
        steps(world, 1);
        return {clip, world.prefs().getInt("musa")};
    }
    World world;
};

TEST(musat, PlaysTheScenesClipFirstThenTheThreeClipsInTurn) {
    // With no number stored the scene's own clip plays and 2 is kept, so musa1 is first heard on
    // the fourth start.
    const std::pair<std::string, int> expected[] = {
        {"scene", 2}, {"musa2", 3}, {"musa3", 1}, {"musa1", 2}, {"musa2", 3}, {"musa3", 1}, {"musa1", 2},
    };
    MusicWorld w;
    for (const auto& e : expected)
        EXPECT_EQ(w.start(), e);
}

TEST(musat, AStoredNumberOutsideTheRotationPlaysTheThirdClip) {
    struct Case {
        int stored;
        const char* clip;
        int next;
        int chosen;
    };
    // A stored 0 plays musa3, unlike a missing key, which plays the scene's clip. 7, 3 and 0 end
    // with 0 chosen and 1 stored, while -4 stays chosen and is just counted up to -3.
    const Case cases[] = {{7, "musa3", 1, 0},    {3, "musa3", 1, 0}, {0, "musa3", 1, 0},
                          {-4, "musa3", -3, -4}, {1, "musa1", 2, 1}, {2, "musa2", 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MusicWorld w;
        w.world.prefs().setInt("musa", c.stored);
        MusicStart m(w.world);
        EXPECT_EQ(m.playing(), c.clip);
        EXPECT_EQ(w.world.prefs().getInt("musa"), c.next);
        EXPECT_EQ(m.source->object().requireComponent<musat>().musanumero, c.chosen);
    }
}

} // namespace
