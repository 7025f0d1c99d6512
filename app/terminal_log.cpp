/*
 * Routes spdlog's default logger to stderr through a formatter that escapes a message first and
 * then leaves the rest of the line to spdlog's own layout.
 */
#include "app/terminal_log.h"

#include <memory>
#include <utility>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/printable.h"

namespace ks::app {

namespace {

// Escapes the message of each line, then lays it out as spdlog's default pattern does.
class PrintableFormatter final : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
        std::string text = printable(std::string_view(msg.payload.data(), msg.payload.size()));
        // msg is const and its payload only a view, so a copy is pointed at the escaped text; text
        // must outlive the format call below.
        spdlog::details::log_msg line = msg;
        line.payload = text;
        layout_.format(line, dest);
    }
    std::unique_ptr<spdlog::formatter> clone() const override {
        return std::make_unique<PrintableFormatter>();
    }

private:
    spdlog::pattern_formatter layout_;
};

} // namespace

void logToTerminal() {
    // The _st sink takes no lock, so logging must stay on one thread.
    auto logger = std::make_shared<spdlog::logger>("kickstand",
                                                   std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger->set_formatter(std::make_unique<PrintableFormatter>());
    spdlog::set_default_logger(std::move(logger));
}

} // namespace ks::app
