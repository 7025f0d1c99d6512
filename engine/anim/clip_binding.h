#pragma once
// ClipBinding: a clip's tracks tied to the objects below one animated object.
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"

namespace ks {

class Object;

/// Finds each track's object once (a missing path is logged once and skipped) and poses them.
class ClipBinding {
public:
    /// Ties `clip` to the objects below `root`; an empty clip binds nothing.
    void bind(std::shared_ptr<const AnimationClip> clip, Object& root);
    /// Poses the bound objects at `time` seconds of playing (wrapped by the clip's mode).
    void apply(float time) const;
    const AnimationClip* clip() const { return clip_.get(); }

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Handle<Object>> targets_; // one per track, empty when its path is missing
};

} // namespace ks
