#pragma once
// The daily event: one of its four course variants, chosen at random, and 30 s to ride it before the
// rider falls; then the event removes itself with its course.
#include "engine/core/component.h"

namespace ks {

class dailyevent : public Component {
public:
    KS_COMPONENT(dailyevent)

    static constexpr int kVariants = 4;

    float mytime = 30.0f;
    Handle<Object> timetext;
    int random = 0;

    void start() override;
    void fixedUpdate() override;

private:
    void showVariant();
    bool over_ = false;
};

} // namespace ks
