/*
 * Gives today's date from the day set on a Calendar if there is one, otherwise from the device
 * clock in local time.
 */
#include "engine/core/calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/world.h"

namespace ks {

namespace {

LocalDate systemToday() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

} // namespace

std::string LocalDate::iso() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

LocalDate Calendar::today() const {
    return fixed_ ? *fixed_ : systemToday();
}

LocalDate localToday(const World& world) {
    const Calendar* calendar = world.system<Calendar>();
    return calendar ? calendar->today() : systemToday();
}

} // namespace ks
