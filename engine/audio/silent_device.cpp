/*
 * Keeps nothing but a set of voice ids, so starting or stopping the same id twice changes nothing;
 * as heard() is false, AudioSystem sends it starts and stops but no listener and no updates.
 */
#include "engine/audio/silent_device.h"

#include <unordered_set>

namespace ks {

namespace {

class SilentDevice : public AudioDevice {
public:
    std::string name() const override { return "silent"; }
    void start(VoiceId id, const ClipPtr&, float, const VoiceParams&) override { voices_.insert(id); }
    void update(VoiceId, const VoiceParams&) override {}
    void stop(VoiceId id) override { voices_.erase(id); }
    void setListener(Vec3, Quat) override {}
    int voiceCount() const override { return static_cast<int>(voices_.size()); }
    bool heard() const override { return false; }

private:
    std::unordered_set<VoiceId> voices_;
};

} // namespace

std::unique_ptr<AudioDevice> makeSilentDevice() {
    return std::make_unique<SilentDevice>();
}

} // namespace ks
