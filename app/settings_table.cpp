// The keys of settings.toml. A service's keys sit in a section named after it; app/ fills the service's
// Config from the members.
#include <algorithm>
#include <array>

#include "app/setting_key.h"
#include "services/analytics/local_analytics.h"

namespace ks::app {

namespace {

bool hasControlOrSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

// Handed to the desktop's URL opener: only a web address, never a local file or another program's scheme.
std::string webAddress(std::string_view value) {
    if (!value.starts_with("https://") && !value.starts_with("http://"))
        return "is not a web address (http:// or https://)";
    if (hasControlOrSpace(value))
        return "holds a space or a control character";
    return {};
}

// A name inside the data folder, so the setting cannot send a file elsewhere.
std::string plainFileName(std::string_view value) {
    if (value.empty() || value == "." || value == "..")
        return "is not a file name";
    if (value.find('/') != std::string_view::npos || value.find('\\') != std::string_view::npos)
        return "is not a plain file name (the file is always in the data folder)";
    if (hasControlOrSpace(value))
        return "holds a space or a control character";
    return {};
}

// Several data folders may share one backend file, as several devices share a hosted backend: any
// absolute path, or nothing for the data folder's own.
std::string backendPath(std::string_view value) {
    if (value.empty())
        return {};
    if (value.front() != '/')
        return "is not an absolute path";
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }))
        return "holds a control character";
    return {};
}

std::string identifier(std::string_view value) {
    if (value.empty() || value.size() > 64)
        return "must be 1 to 64 characters";
    if (hasControlOrSpace(value))
        return "holds a space or a control character";
    return {};
}

const std::array kKeys = {
    SettingKey{"window", "width", WholeKey{&Settings::windowWidth, 1280, 320, 16384},
               "Width of the game window, in screen pixels"},
    SettingKey{"window", "height", WholeKey{&Settings::windowHeight, 720, 240, 16384},
               "Height of the game window, in screen pixels"},
    SettingKey{"audio", "volume", NumberKey{&Settings::audioVolume, 1.0f, 0.0f, 1.0f},
               "Loudness of everything the game plays, 0 (silent) to 1"},
    SettingKey{"analytics", "file",
               TextKey{&Settings::analyticsFile, LocalAnalytics::kFileName, plainFileName},
               "File in the data folder that takes the analytics events, one JSON line each"},
    SettingKey{"web", "store_page",
               TextKey{&Settings::storePage, "https://kickstand.example.com/rate", webAddress},
               "Page the rating prompt opens"},
    SettingKey{"web", "social_page",
               TextKey{&Settings::socialPage, "https://kickstand.example.com/community", webAddress},
               "Page the social pop-up opens"},
    SettingKey{"backend", "title_id", TextKey{&Settings::backendTitleId, "kickstand", identifier},
               "The game's title identifier at the game backend"},
    SettingKey{"backend", "file", TextKey{&Settings::backendFile, "", backendPath},
               "The local game backend's file, an absolute path; empty: backend.db in the data folder"},
    SettingKey{"rewarded_video", "ready", FlagKey{&Settings::videoReady, true},
               "Whether the video service has a video to show"},
    SettingKey{"rewarded_video", "fail", FlagKey{&Settings::videoFail, false},
               "Every video fails to show, as when the service cannot reach its videos"},
    SettingKey{"rewarded_video", "skip", FlagKey{&Settings::videoSkip, false},
               "The viewer skips every video a second into it"},
    SettingKey{"rewarded_video", "seconds", NumberKey{&Settings::videoSeconds, 5.0f, 0.5f, 60.0f},
               "Length of a video, in seconds"},
    SettingKey{"rewarded_video", "answer_frames", WholeKey{&Settings::videoAnswerFrames, 2, 1, 600},
               "Frames from a video's end to the game hearing how it ended"},
};

} // namespace

std::span<const SettingKey> settingKeys() {
    return kKeys;
}

} // namespace ks::app
