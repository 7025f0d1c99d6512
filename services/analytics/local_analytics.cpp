/*
 * Writes each event as one JSON line at the end of a local file. An event is turned into its line,
 * the file is opened if it is not open yet, and the line is appended; the descriptor then stays
 * open until the destructor. The length of the whole lines is kept in size_ so that append can cut
 * a partial one off, and failing_ limits a run of losses to one warning.
 */
#include "services/analytics/local_analytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/prefs/save_game.h"

namespace ks {

namespace {

using Json = nlohmann::ordered_json;

// "2026-12-27T01:02:03.456Z"
std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps only the part below a second: 1500 ms gives 500.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills the caller's own struct, where gmtime would use a shared buffer.
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string eventLine(const std::string& name, const AnalyticsDictionary& data) {
    Json values = Json::object();
    // A key that occurs twice keeps its first place and takes the later value.
    for (const auto& [key, value] : data)
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    Json line = {{"time", utcNow()}, {"event", name}, {"data", std::move(values)}};
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool isEventLine(const std::string& text) {
    // With exceptions off, a text that does not parse gives a discarded value, which is not an
    // object, so the result is false.
    Json line = Json::parse(text, nullptr, false);
    return line.is_object() && line.contains("event") && line["event"].is_string() && line.contains("data") &&
           line["data"].is_object();
}

// Whole event lines only, the last one ended; a device or pipe in the file's place is not read.
bool holdsWholeEventLines(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return true;
    std::ifstream in(file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    // Appending after an unfinished line would join the next event to it.
    if (!text.empty() && text.back() != '\n')
        return false;
    std::istringstream lines(text);
    // A blank line does not parse either, so it marks the file as damaged; an empty file passes.
    for (std::string line; std::getline(lines, line);)
        if (!isEventLine(line))
            return false;
    return true;
}

} // namespace

LocalAnalytics::~LocalAnalytics() {
    if (fd_ >= 0)
        ::close(fd_);
}

void LocalAnalytics::customEvent(const std::string& name, const AnalyticsDictionary& data) {
    std::string line = eventLine(name, data);
    // Opening is tried again at each event while there is no descriptor, so a path that becomes
    // usable later is picked up.
    if (fd_ < 0 && !open())
        return lost("the file cannot be opened");
    if (!append(line))
        return lost(std::strerror(errno));
    if (failing_)
        log::info("analytics: events are written to '{}' again", config_.file.string());
    failing_ = false;
}

bool LocalAnalytics::open() {
    if (config_.file.empty())
        return false;
    std::error_code ec;
    if (std::filesystem::exists(config_.file, ec) && !holdsWholeEventLines(config_.file)) {
        std::filesystem::path aside = moveAside(config_.file);
        // If the damaged file cannot be moved, it is left as it is and the event is lost.
        if (aside.empty())
            return false;
        log::warn("analytics: '{}' is damaged; it was kept as '{}' and a fresh file was started",
                  config_.file.string(), aside.string());
    }
    fd_ = ::open(config_.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return false;
    struct stat st {};
    // This is the length append cuts back to; anything but a regular file counts from 0.
    size_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
    return true;
}

// The whole line or nothing: a line cut short (a full disk) is cut off again, so the file stays whole lines.
bool LocalAnalytics::append(const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        // A write may take only part of the line: after 60 of 100 bytes the next round sends the
        // other 40.
        ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done == line.size()) {
        size_ += static_cast<std::int64_t>(done);
        return true;
    }
    // Saved because ftruncate and the logging may change errno, which customEvent reads after the
    // return.
    int why = errno;
    if (done > 0 && ::ftruncate(fd_, size_) != 0)
        log::debug("analytics: the cut-short line stays: {}", std::strerror(errno));
    errno = why == 0 ? EIO : why;
    return false;
}

void LocalAnalytics::lost(const char* why) {
    if (!failing_)
        log::warn(
            "analytics: an event was lost ('{}': {}); further losses are not logged until one is written",
            config_.file.string(), why);
    failing_ = true;
}

} // namespace ks
