#pragma once
// A world system: an engine service (physics, rendering, audio, input) stepped by the frame loop.
namespace ks {

class World;
class Object;

/// Hooks the frame loop calls on each system, in the order they were added.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// Start of a frame, before any fixed step (input is read here).
    virtual void beginFrame(World&) {}
    /// After the fixed-step hooks of one step: the physics step and its contact hooks.
    virtual void fixedStep(World&) {}
    /// After the late hooks: draw the frame.
    virtual void render(World&) {}
    /// After the immediate-mode GUI hooks: draw what they asked for.
    virtual void afterGui(World&) {}
    /// Just before an object is freed at the end of a frame.
    virtual void objectDestroyed(World&, Object&) {}
    /// After the old scene is gone and before the new one is built.
    virtual void sceneUnloaded(World&) {}
    /// After a scene was built and woken.
    virtual void sceneLoaded(World&) {}
};

} // namespace ks
