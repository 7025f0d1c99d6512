/*
 * Keeps the garage's price and statistics table, where a row's position is its bike index.
 * Inserting or moving a row would therefore give the later indexes another bike's values. The
 * order is not by price: index 3 costs 25000 and index 4 costs 12000.
 */
#include "content/data/garage_bikes.h"

namespace ks::content {

namespace {

// name, price, speed, acceleration, wheelie, grip, durability, upgrade base price
const GarageBike kGarageBikes[] = {
    {"Scooter 50cc", 0, 53, 50, 50, 100, 100, 2000},
    {"Balloon 50cc", 2500, 57, 55, 55, 110, 100, 2000},
    {"Trail 125", 6000, 61, 60, 75, 95, 110, 2500},
    {"Sport 600", 25000, 182, 120, 60, 120, 90, 4000},
    {"Quad 250", 12000, 76, 70, 30, 140, 140, 3000},
    {"Motocross 250", 18000, 91, 90, 95, 110, 110, 3500},
    {"Fighter 900", 35000, 174, 130, 70, 120, 95, 5000},
    {"Roadster 750", 30000, 159, 115, 65, 115, 100, 4500},
    {"Quad 700", 28000, 83, 95, 35, 150, 150, 4500},
    {"Cruiser 1600", 40000, 121, 110, 20, 130, 160, 5000},
    {"Superbike 1000", 60000, 212, 150, 75, 130, 90, 6000},
    {"Muscle 1300", 70000, 205, 160, 55, 125, 110, 7000},
    {"Superbike 750R", 75000, 208, 155, 80, 130, 95, 7000},
    {"Hyper 1300", 90000, 227, 170, 60, 135, 100, 8000},
    {"Turbine", 150000, 288, 180, 45, 120, 80, 10000},
    {"Hyper 1000 SC", 200000, 265, 190, 70, 140, 95, 12000},
    {"Drag 1800", 300000, 303, 220, 30, 150, 85, 15000},
    {"Drag 2400 Pro", 500000, 318, 250, 25, 160, 80, 20000},
};

} // namespace

// The length follows the number of rows, so a row added here must go with a model of the same
// index in bikeModels().
std::span<const GarageBike> garageBikes() {
    return kGarageBikes;
}

} // namespace ks::content
