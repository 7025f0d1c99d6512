#include "engine/core/log.h"

namespace ks::log {

void setLevel(const std::string& level) {
    spdlog::set_level(spdlog::level::from_str(level));
}

} // namespace ks::log
