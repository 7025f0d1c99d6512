#pragma once
// A cyclist knocked over by the bike: the bicycle's three loose parts come off at
// once and the rider's limbs fall 0.2 s later.
#include "game/bike/rider/KnockOverRagdoll.h"

namespace ks {

class polkijarigidbody : public KnockOverRagdoll {
public:
    KS_COMPONENT(polkijarigidbody)

protected:
    const KnockOverRule& rule() const override;
    std::string_view routineName() const override { return "findparts"; }
};

} // namespace ks
