#pragma once
// The pop-up whose tap is reported to the analytics service before it goes; its close control removes it
// without a report.
#include "engine/core/component.h"

namespace ks {

class rewardd : public Component {
public:
    KS_COMPONENT(rewardd)

    /// A scene value; nothing depends on it.
    int number = 0;

    /// The pop-up's button: sends "avaatriplan" through the scene's "eventtracker", then removes the pop-up.
    void click();
    /// The pop-up's close control: removes it.
    void killme();
};

} // namespace ks
