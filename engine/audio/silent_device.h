#pragma once
// The silent device: used headless and when no sound device opens. It makes no sound but keeps the
// set of started voices, so everything above it behaves exactly as with a sound card.
#include <memory>

#include "engine/audio/audio_device.h"

namespace ks {

/// A device that is heard by no one.
std::unique_ptr<AudioDevice> makeSilentDevice();

} // namespace ks
