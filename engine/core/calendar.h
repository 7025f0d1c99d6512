#pragma once
// The local calendar date the game counts its days by: the device's, unless a date was set on the
// world's Calendar (tests set one to cross midnight at will).
#include <optional>
#include <string>

#include "engine/core/system.h"

namespace ks {

/// A day of the local calendar.
struct LocalDate {
    int year = 1970;
    /// 1 to 12.
    int month = 1;
    /// 1 to 31.
    int day = 1;

    /// "YYYY-MM-DD", zero-padded.
    std::string iso() const;
};

/// The world's calendar: the system clock's local date, or the date set on it.
class Calendar : public WorldSystem {
public:
    LocalDate today() const;
    /// From now on today() answers `date`.
    void set(LocalDate date) { fixed_ = date; }
    /// Back to the system clock.
    void useSystemClock() { fixed_.reset(); }

private:
    std::optional<LocalDate> fixed_;
};

/// Today's local date: the world's Calendar's when it has one, otherwise the system clock's.
LocalDate localToday(const World& world);

} // namespace ks
