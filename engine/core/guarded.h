#pragma once
// A guarded block: the code that expects an object to be missing runs inside one.
#include <exception>

#include "engine/core/log.h"

namespace ks {

/// Runs `block`; the first failure inside it ends the block, is logged at debug level and is swallowed.
/// Returns true when the block ran to its end.
template <class F> bool guarded(F&& block) {
    try {
        block();
        return true;
    } catch (const std::exception& e) {
        log::debug("guarded block ended: {}", e.what());
        return false;
    }
}

} // namespace ks
