#pragma once
// A pig knocked over by the bike: a small push by the bike's speed and a slow spin,
// then it falls 0.2 s later.
#include "game/bike/rider/KnockOverRagdoll.h"

namespace ks {

class possurigidbody : public KnockOverRagdoll {
public:
    KS_COMPONENT(possurigidbody)

protected:
    const KnockOverRule& rule() const override;
    std::string_view routineName() const override { return "Findpartss"; }
};

} // namespace ks
