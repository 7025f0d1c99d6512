#pragma once
// One opponent's bike as the opponent-bike tables hold it.

namespace ks::content {

/// Type (template "vastus" + type), special paint and part variants, nitro use and turbo.
struct OpponentBike {
    int biketype;
    int color;
    int rims;
    int motor;
    int chasis;
    int nitro;
    int turbo;
};

} // namespace ks::content
