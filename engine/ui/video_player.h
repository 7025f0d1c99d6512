#pragma once
// VideoPlayer: plays a clip into a RawImage on real time, looping.
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/video_clip.h"

namespace ks {

class RawImage;

class VideoPlayer : public Component {
public:
    KS_COMPONENT(VideoPlayer)

    /// The clip played; set by the content.
    VideoClip clip;
    /// Where the frames show; none: the RawImage on this object.
    Handle<RawImage> picture;
    /// Seconds into the clip of the frame shown.
    float time = 0.0f;
    /// Whether the clip is running.
    bool isPlaying = false;

    // Real time, not the game's: a clip behind a paused game plays all the same.
    void update() override;

    /// Starts the clip from where it stands, showing its frames in the picture.
    void play();
    /// Stops the clip and rewinds it; the picture keeps the frame it shows.
    void stop();

private:
    void show();

    std::shared_ptr<Texture> frame_;
};

} // namespace ks
