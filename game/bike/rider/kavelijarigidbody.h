#pragma once
// A walker knocked over by the bike: its body is pushed down by the bike's speed,
// its limbs fall 0.2 s later.
#include "game/bike/rider/KnockOverRagdoll.h"

namespace ks {

class kavelijarigidbody : public KnockOverRagdoll {
public:
    KS_COMPONENT(kavelijarigidbody)

protected:
    const KnockOverRule& rule() const override;
    std::string_view routineName() const override { return "findparts"; }
};

} // namespace ks
