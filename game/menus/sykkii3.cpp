#include "game/menus/sykkii3.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void sykkii3::describe(Describe<sykkii3>& d) {
    d.name("sykkii3").field("sykkiii", &sykkii3::sykkiii).field("suunta", &sykkii3::suunta);
    d.field("mytime", &sykkii3::mytime)
        .method("sykkiiny", &sykkii3::sykkiiny)
        .method("eisyki", &sykkii3::eisyki);
}

// Per rendered frame, so the pulse follows the frame rate. The turn to shrinking runs its first
// shrinking step in the same frame, which makes the peak hold for one frame.
void sykkii3::update() {
    if (sykkiii != 1)
        return;
    grow();
    shrink();
}

void sykkii3::sykkiiny() {
    sykkiii = 1;
}

void sykkii3::eisyki() {
    sykkiii = 0;
    mytime = 0.0f;
    suunta = 1;
    Vec3 s = transform().localScale();
    transform().setLocalScale(Vec3(1.0f, 1.0f, s.z));
}

void sykkii3::grow() {
    if (suunta != 1)
        return;
    mytime += 1.0f;
    scaleBy(kStep);
    if (mytime > kHalfPeriod) {
        mytime = 0.0f;
        suunta = 2;
    }
}

void sykkii3::shrink() {
    if (suunta != 2)
        return;
    mytime += 1.0f;
    scaleBy(-kStep);
    if (mytime > kHalfPeriod) {
        mytime = 0.0f;
        suunta = 1;
    }
}

void sykkii3::scaleBy(float delta) {
    Vec3 s = transform().localScale();
    transform().setLocalScale(Vec3(s.x + delta, s.y + delta, s.z));
}

} // namespace ks
