#pragma once
// One row of the settings table: where a key lives in settings.toml, what it may hold and which member of
// Settings takes it.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/settings.h"

namespace ks::app {

struct FlagKey {
    bool Settings::*member;
    bool fallback;
};

/// A whole number from `min` to `max`.
struct WholeKey {
    int Settings::*member;
    int fallback;
    int min;
    int max;
};

/// A number from `min` to `max`; a whole number is taken as well.
struct NumberKey {
    float Settings::*member;
    float fallback;
    float min;
    float max;
};

/// A text that `check` accepts: it answers why a value is refused, or an empty text.
struct TextKey {
    std::string Settings::*member;
    std::string_view fallback;
    std::string (*check)(std::string_view value);
};

struct SettingKey {
    /// The table of settings.toml the key sits in, named after the service or front end that reads it.
    std::string_view section;
    std::string_view name;
    std::variant<FlagKey, WholeKey, NumberKey, TextKey> type;
    /// One line for --help.
    std::string_view description;
};

/// Every key settings.toml may hold, section by section.
std::span<const SettingKey> settingKeys();

} // namespace ks::app
