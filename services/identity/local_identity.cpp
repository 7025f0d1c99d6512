/*
 * Supplies the device's identity from memory, from its file or, failing both, from the system's
 * random source. id() keeps what load() returns; load() checks the file's text with wellFormed(),
 * moves a damaged file aside and has a new identity written by store(). If writing fails, the
 * identity is still used for this run.
 */
#include "services/identity/local_identity.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/random.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/prefs/save_game.h"

namespace ks {

namespace {

constexpr std::size_t kBytes = 16;
// A real file is a few bytes: anything far larger is not ours and is not read whole.
constexpr std::streamsize kMaxRead = 256;

// Returns 16 random bytes as 32 hex digits, or an empty text if the random source fails.
std::string fresh() {
    std::array<unsigned char, kBytes> bytes{};
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until all are there.
    while (got < bytes.size()) {
        ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        got += static_cast<std::size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // High half first: the byte 0x3f becomes "3f".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xf]);
    }
    return out;
}

// Written whole or not at all: a new file under a temporary name, readable by its owner only, then
// renamed over the final name.
bool store(const std::filesystem::path& file, const std::string& id) {
    std::filesystem::path temp = file.string() + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::string line = id + "\n";
    // Synced before the rename, so a crash cannot leave the final name on a file whose contents
    // never reached the disk.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

bool LocalIdentity::wellFormed(const std::string& text) {
    if (text.size() != kBytes * 2)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string LocalIdentity::id() {
    // An empty result is not remembered, so the next call tries again.
    if (id_.empty())
        id_ = load();
    return id_;
}

std::string LocalIdentity::load() {
    if (dataDir_.empty()) {
        log::warn("no data folder: the device has no identity");
        return {};
    }
    std::filesystem::path file = dataDir_ / kFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string text(static_cast<std::size_t>(kMaxRead), '\0');
        in.read(text.data(), kMaxRead);
        // A file over the limit leaves 256 bytes here, which fails the length check below.
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        if (wellFormed(text))
            return text;
        std::filesystem::path aside = moveAside(file);
        if (aside.empty()) {
            log::warn(
                "the device identity in '{}' is damaged and cannot be moved aside: a new identity holds "
                "for this run only",
                file.string());
            // Not stored, since the damaged file still holds the name.
            return fresh();
        }
        log::warn("the device identity in '{}' is damaged; it was kept as '{}' and a new identity was made",
                  file.string(), aside.string());
    }
    std::string id = fresh();
    if (id.empty()) {
        log::warn("no random source for the device identity: {}", std::strerror(errno));
        return {};
    }
    if (!store(file, id))
        log::warn("the device identity cannot be written to '{}': it holds for this run only", file.string());
    return id;
}

} // namespace ks
