#pragma once
// A general remover: the object it sits on goes on its 201st fixed step.
#include "engine/core/component.h"

namespace ks {

class poistaja : public Component {
public:
    KS_COMPONENT(poistaja)

    /// Fixed steps since the object appeared.
    int mytime = 0;

    /// The object goes once the count passes this.
    static constexpr int kLife = 200;

    void fixedUpdate() override;
};

} // namespace ks
