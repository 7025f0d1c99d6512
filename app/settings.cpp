/*
 * Drives everything from the rows settingKeys() returns: the same row gives a member its default,
 * judges the value read for it and prints its line of help. readSettings starts with the defaults,
 * parses the whole file, then hands each section to applySection, which finds the row of each key
 * and passes both to apply. A member is written only after its value has passed the row's checks,
 * so a refused value leaves the default in place. Each problem costs a warning, and the remaining
 * keys are still read.
 */
#include "app/settings.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <toml.hpp>
#include <vector>

#include "app/setting_key.h"
#include "engine/core/log.h"

namespace ks::app {

namespace {

// Sections and keys in name order, so the warnings come in a fixed order.
using Value = toml::basic_value<toml::discard_comments, std::map, std::vector>;

// Inherits the call operator of each lambda, so std::visit picks one by the type a row holds. A
// new alternative in SettingKey::type fails to compile until each visit handles it.
template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

// Streamed rather than passed to std::to_string, so float limits read "0.5 to 60" without trailing
// zeros.
std::string range(auto min, auto max) {
    std::ostringstream text;
    text << min << " to " << max;
    return text.str();
}

std::string fallbackText(const SettingKey& key) {
    return std::visit(Overload{[](const FlagKey& k) { return std::string(k.fallback ? "true" : "false"); },
                               [](const WholeKey& k) { return std::to_string(k.fallback); },
                               [](const NumberKey& k) {
                                   std::ostringstream text;
                                   text << k.fallback;
                                   return text.str();
                               },
                               [](const TextKey& k) { return "\"" + std::string(k.fallback) + "\""; }},
                      key.type);
}

// Only logs. The message is true because apply returns right after it, before assigning the
// member.
void refuse(const SettingKey& key, std::string_view why) {
    log::warn("settings: {}.{} {}; the default {} stands", key.section, key.name, why, fallbackText(key));
}

// Takes `value` into its member when it has the key's type and range; else a warning.
void apply(const SettingKey& key, const Value& value, Settings& settings) {
    std::visit(Overload{[&](const FlagKey& k) {
                            if (!value.is_boolean())
                                return refuse(key, "must be true or false");
                            settings.*k.member = value.as_boolean();
                        },
                        [&](const WholeKey& k) {
                            if (!value.is_integer())
                                return refuse(key, "must be a whole number");
                            // Compared at TOML's 64-bit width before the cast to int: 4294968576
                            // is refused here, where narrowing first could turn it into 1280.
                            if (value.as_integer() < k.min || value.as_integer() > k.max)
                                return refuse(key, "must be from " + range(k.min, k.max));
                            settings.*k.member = static_cast<int>(value.as_integer());
                        },
                        [&](const NumberKey& k) {
                            if (!value.is_floating() && !value.is_integer())
                                return refuse(key, "must be a number");
                            // The parsed value gives out only the type it holds, so `volume = 1`
                            // has to be read as an integer and converted.
                            double number = value.is_floating() ? value.as_floating()
                                                                : static_cast<double>(value.as_integer());
                            // Written as a negation because TOML allows nan: both comparisons are
                            // then false, and the value is refused.
                            if (!(number >= k.min && number <= k.max))
                                return refuse(key, "must be from " + range(k.min, k.max));
                            settings.*k.member = static_cast<float>(number);
                        },
                        [&](const TextKey& k) {
                            if (!value.is_string())
                                return refuse(key, "must be a text in quotes");
                            const std::string& text = value.as_string().str;
                            if (std::string why = k.check(text); !why.empty())
                                return refuse(key, why);
                            settings.*k.member = text;
                        }},
               key.type);
}

// Null when no row matches both section and name; otherwise a pointer into the table itself, not
// to a copy.
const SettingKey* findKey(std::string_view section, std::string_view name) {
    for (const SettingKey& key : settingKeys())
        if (key.section == section && key.name == name)
            return &key;
    return nullptr;
}

bool knownSection(std::string_view section) {
    for (const SettingKey& key : settingKeys())
        if (key.section == section)
            return true;
    return false;
}

// The name is judged before the type, so a stray top-level `volume = 1` is reported as an unknown
// section, while `audio = 1` is told that audio must be a section.
void applySection(const std::string& section, const Value& table, Settings& settings) {
    if (!knownSection(section))
        return log::warn("settings: unknown section [{}] is ignored", section);
    if (!table.is_table())
        return log::warn("settings: {} must be a section [{}]; its keys keep their defaults", section,
                         section);
    for (const auto& [name, value] : table.as_table()) {
        if (const SettingKey* key = findKey(section, name))
            apply(*key, value, settings);
        else
            log::warn("settings: unknown key {}.{} is ignored", section, name);
    }
}

// toml11 explains a syntax error over several lines with the offending line drawn; one log line holds it.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

} // namespace

Settings::Settings() {
    for (const SettingKey& key : settingKeys())
        std::visit(Overload{[this](const FlagKey& k) { this->*k.member = k.fallback; },
                            [this](const WholeKey& k) { this->*k.member = k.fallback; },
                            [this](const NumberKey& k) { this->*k.member = k.fallback; },
                            [this](const TextKey& k) { this->*k.member = std::string(k.fallback); }},
                   key.type);
}

Settings readSettings(const std::filesystem::path& file) {
    Settings settings;
    std::error_code error;
    // The overload with an error code does not throw; a failed lookup counts as no file and yields
    // the defaults without a warning.
    if (!std::filesystem::exists(file, error))
        return settings;
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream and fails only when read, hence the separate
    // test.
    if (!in || std::filesystem::is_directory(file, error)) {
        log::warn("settings: {} cannot be read; every setting keeps its default", file.string());
        return settings;
    }
    // Filled completely before any key is applied, so a syntax error on the last line also
    // discards the good values above it.
    Value root;
    try {
        root = toml::parse<toml::discard_comments, std::map, std::vector>(in, file.string());
    } catch (const std::exception& e) {
        log::warn("settings: {} is not valid TOML, so every setting keeps its default: {}", file.string(),
                  oneLine(e.what()));
        return settings;
    }
    for (const auto& [section, table] : root.as_table())
        applySection(section, table, settings);
    log::info("settings: read {}", file.string());
    return settings;
}

std::string describeSettings() {
    std::ostringstream text;
    std::string_view section;
    // A heading is printed whenever the section changes, so the rows of one section must stay
    // adjacent in the table or its heading appears twice.
    for (const SettingKey& key : settingKeys()) {
        if (key.section != section) {
            section = key.section;
            text << "  [" << section << "]\n";
        }
        std::string line = "    " + std::string(key.name) + " = " + fallbackText(key);
        // Descriptions line up in one column; a long default pushes its description to the next line.
        constexpr size_t column = 44;
        // At least two spaces part default and description: "    width = 1280" has 16 characters
        // and gets 28 spaces, while a line over 42 wraps. That limit also keeps the unsigned
        // subtraction from going below zero.
        text << line
             << (line.size() + 2 > column ? "\n" + std::string(column, ' ')
                                          : std::string(column - line.size(), ' '))
             << key.description << '\n';
    }
    return text.str();
}

} // namespace ks::app
