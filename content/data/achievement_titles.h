#pragma once
// The titles of the achievements list: one wording per counter, with the goal put in its place.
#include <string>
#include <string_view>

namespace ks::content {

/// The title of an achievement that tests `key` against `goal` ("Wheelie 5 000 m in one go").
std::string achievementTitle(std::string_view key, int goal);

} // namespace ks::content
