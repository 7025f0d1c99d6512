#pragma once
// Collects the warnings and errors the engine logs while it lives, so a test can check a bad input was
// reported, or that a run logged no failure at all.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ks::test {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        sink_->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(sink_);
        spdlog::default_logger()->sinks().push_back(errors_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        sinks.erase(std::remove(sinks.begin(), sinks.end(), errors_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines logged so far contain `text`.
    int count(const std::string& text) const {
        auto lines = sink_->last_formatted();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    /// Every line logged at error level so far (failed hooks, failed routines, failed saves).
    std::vector<std::string> errors() const { return errors_->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> errors_ = [] {
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        sink->set_pattern("%v");
        sink->set_level(spdlog::level::err);
        return sink;
    }();
};

} // namespace ks::test
