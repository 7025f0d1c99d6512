/*
 * Resolves each track's path to an object once, in bind(), so that apply() can pose by index
 * without looking paths up again. The two share targets_, which must stay parallel to the clip's
 * tracks.
 */
#include "engine/anim/clip_binding.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ks {

void ClipBinding::bind(std::shared_ptr<const AnimationClip> clip, Object& root) {
    clip_ = std::move(clip);
    targets_.clear();
    if (!clip_)
        return;
    for (const ClipTrack& track : clip_->tracks()) {
        Transform* t = track.path.empty() ? &root.transform() : root.transform().find(track.path);
        if (!t)
            log::warn("clip '{}' animates '{}', which '{}' does not have; that part stays still",
                      clip_->name(), track.path, root.name());
        // A missing path still gets an entry, since skipping it would shift every later track onto
        // the wrong object.
        targets_.emplace_back(t ? &t->object() : nullptr);
    }
}

void ClipBinding::apply(float time) const {
    if (!clip_)
        return;
    float t = clip_->wrapTime(time);
    const auto& tracks = clip_->tracks();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (Object* o = targets_[i].peek())
            clip_->apply(tracks[i], t, o->transform());
}

} // namespace ks
