#pragma once
// A small rig to animate: "rig" with a child "arm" and a grandchild "arm/hand", and a test clip.
#include <memory>

#include "engine/anim/clip_builder.h"
#include "engine/core/world.h"

namespace ks::test {

/// Over 2 s: the rig's x goes 0 -> 2 -> 4, "arm" turns 0 -> 90 degrees about z, "arm/hand" scales 1 -> 3.
inline std::shared_ptr<const AnimationClip> rigClip(const char* name = "Sweep",
                                                    WrapMode wrap = WrapMode::Loop) {
    return ClipBuilder(name)
        .wrap(wrap)
        .position("", 0.0f, {0, 0, 0})
        .position("", 1.0f, {2, 0, 0})
        .position("", 2.0f, {4, 0, 0})
        .euler("arm", 0.0f, {0, 0, 0})
        .euler("arm", 2.0f, {0, 0, 90})
        .scale("arm/hand", 0.0f, {1, 1, 1})
        .scale("arm/hand", 2.0f, {3, 3, 3})
        .build();
}

struct AnimScene {
    World world;
    Object* rig = nullptr;
    Object* arm = nullptr;
    Object* hand = nullptr;

    AnimScene() {
        rig = &world.create("rig");
        arm = &world.create("arm", &rig->transform());
        hand = &world.create("hand", &arm->transform());
    }
    /// Adds a component T to the rig, set up by `setUp(T&)` before it wakes.
    template <class T, class F> T& add(F&& setUp) {
        T* out = nullptr;
        world.build([&] {
            out = &rig->addComponent<T>();
            setUp(*out);
        });
        return *out;
    }
    float x() const { return rig->transform().localPosition().x; }
    float armDegrees() const { return arm->transform().localEulerAngles().z; }
    float handScale() const { return hand->transform().localScale().x; }
    /// Frames of 0.1 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.1f);
    }
};

} // namespace ks::test
