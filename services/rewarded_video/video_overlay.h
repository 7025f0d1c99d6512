#pragma once
// The local video service's player: a full-screen overlay that plays the generated clip with a
// countdown and a skip button, and remembers how the video ended for the service to answer.
#include <memory>

#include "engine/core/component.h"
#include "services/rewarded_video/rewarded_video.h"

namespace ks {

class Text;
class RawImage;
class AudioSource;
struct Texture;

class VideoOverlay : public Component {
public:
    KS_COMPONENT(VideoOverlay)

    /// Length of the clip, seconds of real time (the frames' own time when headless).
    float length = 5.0f;
    /// Seconds played so far.
    float played = 0.0f;
    /// When set (0 or more), the viewer skips at this many seconds: the service's injected skip.
    float skipAt = -1.0f;
    /// 0 while it plays, then 1 finished, 2 skipped.
    int ended = 0;

    /// The seconds left, the picture the clip is painted into and its sound; set in the template.
    Handle<Text> countdown;
    Handle<RawImage> picture;
    Handle<AudioSource> sound;

    void start() override;
    void update() override;

    /// The skip button.
    void skip();
    /// How the video ended; meaningful once `ended` is not 0.
    VideoResult result() const { return ended == 1 ? VideoResult::Finished : VideoResult::Skipped; }

private:
    void end(VideoResult how);
    void showCountdown();
    void showPicture();

    std::shared_ptr<Texture> frame_;
};

} // namespace ks
