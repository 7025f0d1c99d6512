#pragma once
// Stands in for the rider's crash entry in fixtures that reach the rider by name: counts the falls.
#include "engine/core/component.h"

namespace ks::test {

class FallCounter : public Component {
public:
    KS_COMPONENT(FallCounter)
    int falls = 0;
    void kaatuunytt() { ++falls; }
};

inline void FallCounter::describe(Describe<FallCounter>& d) {
    d.name("BikeAnimation").method("kaatuunytt", &FallCounter::kaatuunytt);
}

} // namespace ks::test
