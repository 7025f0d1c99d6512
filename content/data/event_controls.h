#pragma once
// Which control of each scene reports which analytics event (an operation of the scene's "eventtracker").
// The report runs after the control's own calls, so the values it reads are the ones the control has just
// saved (the bike and track chosen).
#include <string_view>

namespace ks::content {

struct EventControl {
    /// The control's object.
    std::string_view control;
    /// The tracker's operation (the event's name).
    std::string_view operation;
};

inline constexpr EventControl kGarageEventControls[] = {
    // The ranking list: the Leaderboards button, and the name menu's Ranking button.
    {"rankingsbutton", "rankinglistaan"},
    {"savenameboardbutton", "rankinglistaan2"},
    {"openpartsmenu", "avaapartsmenun"},
    {"openpaintmenu", "avaapaintmenun"},
    {"graphicsbutton", "shadows"},
    {"savepartsbutton", "ostaapartsin"},
    {"savepaintbutton", "ostaapaintin"},
    // Every way from the garage onto a bike.
    {"gotoplay", "bikesiin"},
    {"gototestdrive", "bikesiin"},
    {"gototestdrive2", "bikesiin"},
    {"freeridebutton", "bikesiin"},
    {"dailyeventbutton", "bikesiin"},
    // A ride started is a day played: each start reports the count of days the daily bonus has kept.
    {"gotoplay", "playday"},
    {"gototestdrive", "playday"},
    {"gototestdrive2", "playday"},
    {"freeridebutton", "playday"},
    {"dailyeventbutton", "playday"},
};

/// The track buttons report "tracks" too: the scene builder binds every control carrying a track choice.
inline constexpr EventControl kRideEventControls[] = {
    {"graphicsbutton", "shadows"},
    {"restartbutton", "restart"},
    {"restartbutton2", "restart"},
    {"doublecoinsbutton", "doublecoins"},
    {"driftlevelpickerstart", "tracks"},
    {"lavalevelpickerstart", "tracks"},
    // Expert mode's switch (its face carries the toggle).
    {"Toggle", "experttiin"},
};

} // namespace ks::content
