/*
 * Signing in is queued, and the login name and device identity are looked up only when beginFrame
 * delivers the answer. Both must be non-empty before name_ and id_ are set, and they are set
 * before done runs, so the callback can already read them; a failed attempt leaves an earlier
 * sign-in's values in place.
 */
#include "services/social/local_social.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "engine/core/log.h"
#include "services/identity/identity.h"

namespace ks {

namespace {

// FNV-1a over a fixed prefix and the identity: 64 bits of a 128-bit secret cannot give it back.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // unsigned char keeps bytes from 0x80 up from being sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

} // namespace

LocalSocial::LocalSocial(DeviceIdentity& identity, Config c) : config(c), identity_(identity) {}

std::string LocalSocial::identifierOf(const std::string& deviceId) {
    std::uint64_t h = fnv1a("kickstand social sign-in " + deviceId);
    static constexpr char kHex[] = "0123456789abcdef";
    // Filled from the last digit back, so small hashes keep their leading zeros: 0x1f gives
    // 000000000000001f.
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = kHex[h & 0xf];
    return out;
}

std::string LocalSocial::loginName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, with found left null, so both are
    // checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

void LocalSocial::authenticate(std::function<void(bool)> done) {
    answers_.post(config.delayFrames, [this, done = std::move(done)] {
        std::string name = config.failing ? std::string() : loginName();
        std::string device = name.empty() ? std::string() : identity_.id();
        if (name.empty() || device.empty()) {
            log::warn("the social sign-in failed: {}", config.failing ? "refused for a test"
                                                       : name.empty() ? "the desktop user has no login name"
                                                                      : "the device has no identity");
            done(false);
            return;
        }
        name_ = name;
        id_ = identifierOf(device);
        done(true);
    });
}

} // namespace ks
