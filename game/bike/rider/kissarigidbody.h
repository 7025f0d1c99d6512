#pragma once
// A cat knocked over by the bike: pushed by the bike's speed and sent spinning, it
// falls 0.2 s later.
#include "game/bike/rider/KnockOverRagdoll.h"

namespace ks {

class kissarigidbody : public KnockOverRagdoll {
public:
    KS_COMPONENT(kissarigidbody)

protected:
    const KnockOverRule& rule() const override;
    std::string_view routineName() const override { return "Findpartss"; }
};

} // namespace ks
