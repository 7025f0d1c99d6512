#pragma once
// Web pages for tests: opens nothing and keeps every address it was asked to open.
#include <string>
#include <vector>

#include "services/web_pages/web_pages.h"

namespace ks {

class NullWebPages : public WebPages {
public:
    explicit NullWebPages(WebAddresses addresses = {}) : addresses_(std::move(addresses)) {}

    const WebAddresses& addresses() const override { return addresses_; }
    void open(const std::string& address) override { opened.push_back(address); }

    /// The addresses asked for, oldest first.
    std::vector<std::string> opened;

private:
    WebAddresses addresses_;
};

} // namespace ks
