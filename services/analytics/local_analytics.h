#pragma once
// The analytics service of this machine: each event is one JSON line appended to a file in the data
// folder, {"time": UTC ISO 8601, "event": name, "data": {key: value, ...}}, written out as it is sent.
#include <cstdint>
#include <filesystem>

#include "services/analytics/analytics.h"

namespace ks {

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    struct Config {
        /// The events' file; empty: every event is dropped.
        std::filesystem::path file;
    };

    explicit LocalAnalytics(Config config) : config_(std::move(config)) {}
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    /// Opens the file at the first event, once the run holds the data folder: a file holding anything but
    /// whole event lines is kept aside (file.damaged-<UTC time>) and a fresh one started. A line that
    /// cannot be written whole is taken back and that event lost; the first loss of a run of failures is
    /// logged, later ones are not until a line is written again.
    void customEvent(const std::string& name, const AnalyticsDictionary& data) override;

private:
    bool open();
    bool append(const std::string& line);
    void lost(const char* why);

    Config config_;
    int fd_ = -1;
    // Bytes of whole lines in the file: a torn line is cut back to here.
    std::int64_t size_ = 0;
    bool failing_ = false;
};

} // namespace ks
