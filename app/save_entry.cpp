/*
 * Splits a KIND:KEY=VALUE text, converts the value as its kind demands and later writes it with
 * the matching setter. After parsing, the kind lives on only as the alternative held in the
 * variant. Parsing never touches the store.
 */
#include "app/save_entry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace ks::app {

namespace {

// The text must be a number from end to end: "12x" stops at the x and is refused, as is a number
// too large for T.
template <class T> std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::optional<PrefValue> parseValue(std::string_view kind, std::string_view text, std::string& error) {
    // Taken as it stands, so an empty value is fine for a string, while int and float refuse it.
    if (kind == "string")
        return PrefValue(std::string(text));
    if (kind == "int") {
        if (auto v = parseNumber<std::int32_t>(text))
            return PrefValue(*v);
        error = fmt::format("'{}' is not a whole number from -2147483648 to 2147483647", text);
        return std::nullopt;
    }
    if (kind == "float") {
        if (auto v = parseNumber<float>(text); v && std::isfinite(*v))
            return PrefValue(*v);
        error = fmt::format("'{}' is not a finite decimal number", text);
        return std::nullopt;
    }
    error = fmt::format("unknown kind '{}' (use int, float or string)", kind);
    return std::nullopt;
}

} // namespace

std::optional<SaveEntry> parseSaveEntry(std::string_view text, std::string& error) {
    size_t colon = text.find(':');
    // Searched from after the colon, so the value may hold either separator: "string:a=b:c=d"
    // gives key a and value "b:c=d". Without a colon this becomes npos too, and one test covers
    // both.
    size_t equals = colon == std::string_view::npos ? colon : text.find('=', colon + 1);
    if (equals == std::string_view::npos) {
        error = fmt::format("'{}' is not KIND:KEY=VALUE", text);
        return std::nullopt;
    }
    // In "int:coins=500" the colon is at 3 and the equals sign at 9, so the key is the 5
    // characters from 4.
    std::string_view key = text.substr(colon + 1, equals - colon - 1);
    if (key.empty()) {
        error = fmt::format("'{}' has an empty key", text);
        return std::nullopt;
    }
    auto value = parseValue(text.substr(0, colon), text.substr(equals + 1), error);
    if (!value)
        return std::nullopt;
    return SaveEntry{std::string(key), std::move(*value)};
}

void writeSaveEntry(PreferenceStore& store, const SaveEntry& entry) {
    if (auto* i = std::get_if<std::int32_t>(&entry.value))
        store.setInt(entry.key, *i);
    else if (auto* f = std::get_if<float>(&entry.value))
        store.setFloat(entry.key, *f);
    else
        store.setString(entry.key, std::get<std::string>(entry.value));
}

} // namespace ks::app
