#pragma once
// Opening the game's web pages (its store page, its social page) in the player's browser.
#include <string>

#include "engine/core/system.h"

namespace ks {

/// The addresses of the game's own pages.
struct WebAddresses {
    std::string storePage = "https://kickstand.example.com/rate";
    std::string socialPage = "https://kickstand.example.com/community";
};

class WebPages : public WorldSystem {
public:
    /// The pages the game links to.
    virtual const WebAddresses& addresses() const = 0;
    /// Asks the browser to show `address` (an http:// or https:// address); returns at once. A failure
    /// is only logged.
    virtual void open(const std::string& address) = 0;
};

} // namespace ks
