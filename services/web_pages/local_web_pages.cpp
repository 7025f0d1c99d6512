#include "services/web_pages/local_web_pages.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"
#include "engine/core/printable.h"

extern char** environ;

namespace ks {

LocalWebPages::LocalWebPages(Config config) : config_(std::move(config)) {}

LocalWebPages::~LocalWebPages() {
    // Collect what has ended; an opener still running is adopted by init when the game exits.
    for (pid_t pid : running_)
        waitpid(pid, nullptr, WNOHANG);
}

void LocalWebPages::open(const std::string& address) {
    // Only a web address: the opener would read "-..." as an option and open local files and programs too.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        log::warn("web pages: not a web address, not opened: \"{}\"", printable(address));
        return;
    }
    // The address is one element of the argument vector: spaces, quotes or ';' in it stay part of it.
    std::vector<char*> argv{const_cast<char*>(config_.opener.c_str()), const_cast<char*>(address.c_str()),
                            nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, config_.opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        log::warn("web pages: cannot start {}: {}", printable(config_.opener), std::strerror(error));
        return;
    }
    running_.push_back(pid);
}

void LocalWebPages::beginFrame(World&) {
    auto ended = [&](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0)
            return false;
        if (done < 0)
            return true;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            log::warn("web pages: {} could not open the page (exit status {})", printable(config_.opener),
                      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        return true;
    };
    running_.erase(std::remove_if(running_.begin(), running_.end(), ended), running_.end());
}

} // namespace ks
