#pragma once
// EventTrigger: calls bindings when a touch goes down on its object and when it comes up again
// (the ride's pedals: down gives gas 1, up gives gas 0), wherever the finger is by then.
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/ui_call.h"

namespace ks {

class EventTrigger : public Control {
public:
    KS_COMPONENT(EventTrigger)
    enum class When { PointerDown, PointerUp, PointerClick };
    struct Entry {
        When when = When::PointerDown;
        UiCall call;
    };
    std::vector<Entry> triggers;

    /// Adds an entry (content builders).
    EventTrigger& add(When when, UiCall call);

    void press(const PointerEvent& e) override;
    void release(const PointerEvent& e, bool click) override;

private:
    void fire(When when);
};

} // namespace ks
