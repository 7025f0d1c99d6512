/*
 * Binds clip members of `sound1` to the recipes that make them, as plain data. A row holds a
 * pointer to member, so a caller needs a `sound1` object to reach the clip itself. tone, slide and
 * burst only fill in parameters here; no sound is synthesised until a recipe goes through
 * makeClip.
 */
#include "content/data/board_clips.h"

#include <vector>

namespace ks::content {

// The rows share the helpers' defaults unless they pass more: possu2 gives amplitude 0.9 only to
// reach the seed after it, 2 instead of 1.
std::span<const BoardClip> boardClips() {
    // Short and cheap to make: the board only ever plays them once.
    static const std::vector<BoardClip> clips = {
        {&sound1::startsound, "startsound", tone(660.0f, 0.3f)},
        {&sound1::record, "record", tone(988.0f, 0.35f)},
        {&sound1::record2, "record2", tone(1175.0f, 0.35f)},
        {&sound1::record3, "record3", tone(1319.0f, 0.35f)},
        {&sound1::record4, "record4", tone(784.0f, 0.5f)},
        {&sound1::blowoff, "blowoff", slide(2600.0f, 700.0f, 0.45f, 0.5f)},
        {&sound1::rengasalas, "rengasalas", tone(330.0f, 0.25f)},
        {&sound1::moottoriminus, "moottoriminus", tone(440.0f, 0.15f)},
        {&sound1::cash, "cash", tone(1568.0f, 0.2f)},
        {&sound1::licenceplate, "licenceplate", burst(0.3f, 4.0f, 0.9f, 0.0f)},
        {&sound1::licenceplate2, "licenceplate2", burst(0.25f, 2.0f, 0.95f, 0.0f, 0.6f)},
        {&sound1::explosion, "explosion", burst(0.7f, 5.0f, 0.35f, 0.9f)},
        {&sound1::tail, "tail", burst(0.2f, 12.0f, 0.8f, 0.3f)},
        {&sound1::spray, "spray", burst(0.5f, 1.5f, 1.0f, 0.0f)},
        {&sound1::buttonpush, "buttonpush", tone(880.0f, 0.06f)},
        {&sound1::kissa1, "kissa1", slide(900.0f, 600.0f, 0.4f, 0.1f)},
        {&sound1::kissa2, "kissa2", slide(1100.0f, 700.0f, 0.4f, 0.1f)},
        {&sound1::possu1, "possu1", burst(0.35f, 6.0f, 0.2f, 0.4f)},
        {&sound1::possu2, "possu2", burst(0.3f, 8.0f, 0.25f, 0.5f, 0.9f, 2)},
        {&sound1::stomp, "stomp", burst(0.3f, 10.0f, 0.1f, 1.0f)},
    };
    // The span points into the static vector, so it stays valid after the return.
    return clips;
}

} // namespace ks::content
