#pragma once
// Web pages through the desktop's URL opener: the opener runs as a program of its own with the address
// as its one argument (never through a shell), and the game goes on at once.
#include <string>
#include <sys/types.h>
#include <vector>

#include "services/web_pages/web_pages.h"

namespace ks {

class LocalWebPages : public WebPages {
public:
    struct Config {
        WebAddresses addresses;
        /// The opener program, looked up on PATH.
        std::string opener = "xdg-open";
    };

    explicit LocalWebPages(Config config);
    /// Openers still running are left to finish on their own.
    ~LocalWebPages() override;

    const WebAddresses& addresses() const override { return config_.addresses; }
    void open(const std::string& address) override;
    /// Collects openers that have ended and logs those that failed.
    void beginFrame(World&) override;

    /// Openers started and not yet collected.
    [[nodiscard]] std::size_t running() const { return running_.size(); }

private:
    Config config_;
    std::vector<pid_t> running_;
};

} // namespace ks
