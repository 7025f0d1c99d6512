#pragma once
// The OpenAL Soft device: OpenAL mixes in its own thread; clips are uploaded once as 16-bit
// buffers and voices play on a bounded pool of OpenAL sources.
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace ks {

/// Most voices sounding at once; a voice started beyond it is tracked but not heard.
inline constexpr int kMaxDeviceVoices = 64;

/// Opens the default sound device, or returns nullptr with `why` set when none opens.
std::unique_ptr<AudioDevice> openOpenAlDevice(std::string& why);

} // namespace ks
