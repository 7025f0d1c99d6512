#pragma once
// World: the objects of the loaded scene, the frame loop, templates and scenes by name, time,
// invokes and routines, and the engine services (random, preference store, systems).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace ks {

/// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World&)>;
/// Builds one template instance and returns its root object.
using TemplateBuilder = std::function<Object&(World&)>;

class World {
public:
    /// Length of one fixed step, seconds.
    static constexpr float kFixedStep = 0.02f;
    /// The longest real frame time that counts, seconds.
    static constexpr float kMaxDelta = 0.1f;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    /// A new active object at the top of the scene or under `parent` (local values zero).
    Object& create(std::string name, Transform* parent = nullptr);
    /// Destroys an object and its children at the end of this frame, or at the end of the frame
    /// in which `delay` seconds of scaled time have passed.
    void destroy(Object& object, float delay = 0.0f);
    /// Removes one component at the end of this frame.
    void destroy(Component& component);
    /// The active object called `name`: one not marked for destruction first, then the oldest. nullptr when
    /// none.
    Object* find(std::string_view name) const;
    /// As find, but throws MissingObject when there is none.
    Object& require(std::string_view name) const;
    /// The first active object with `tag`, or nullptr.
    Object* findWithTag(std::string_view tag) const;
    /// Every active object with `tag`, in creation order.
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// Every live component of type T on an active object, in creation order.
    template <class T> std::vector<T*> findAllOfType() const {
        std::vector<T*> out;
        for (const TypedComponent& c : componentsOfType(typeid(T), &castTo<T>))
            if (!c.component->destroyed_ && c.component->object_->activeInHierarchy())
                out.push_back(static_cast<T*>(c.typed));
        return out;
    }
    /// The first live component of type T on an active object, or nullptr.
    template <class T> T* findOfType() const {
        for (const TypedComponent& c : componentsOfType(typeid(T), &castTo<T>))
            if (!c.component->destroyed_ && c.component->object_->activeInHierarchy())
                return static_cast<T*>(c.typed);
        return nullptr;
    }
    /// Every object, in creation order (including those marked for destruction); valid until the end of the
    /// frame.
    std::vector<Object*> objects() const;
    /// Every live component, in creation order.
    std::vector<Component*> components() const;
    /// Changes whenever a component is added, removed or marked for removal (so also when an object
    /// is freed): a cache of which objects carry which components stays valid while it holds.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Templates.
    /// Registers a template under a name (a later registration replaces it).
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    /// Every registered template's name, sorted.
    std::vector<std::string> templateNames() const;
    /// A new instance of a template, as authored; its components wake before this returns.
    /// Throws MissingObject for an unknown name.
    Object& instantiate(std::string_view name);
    /// A new instance at a world position and rotation, under `parent` when given.
    Object& instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent = nullptr);
    /// A new instance under `parent`, keeping the template's local values.
    Object& instantiate(std::string_view name, Transform& parent);
    /// Runs `build` with waking deferred until it returns (how scene and template builders run).
    template <class F> void build(F&& build) {
        BuildScope scope(*this);
        build();
    }

    // Scenes.
    /// Registers a scene builder under a build index and a name.
    void registerScene(int index, std::string name, SceneBuilder builder);
    bool hasScene(int index) const;
    /// The build index of a scene name, or -1.
    int sceneIndexOf(std::string_view name) const;
    /// Requests a scene: at the end of this frame the old one is destroyed and the new one built.
    void loadScene(int index);
    /// Loads a scene at once (start-up and tests).
    void loadSceneNow(int index);
    /// Build index of the loaded scene, -1 before any.
    int sceneIndex() const { return sceneIndex_; }

    // Time.
    /// Scaled seconds of the current frame (0.02 inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    /// Real seconds of the current frame.
    float unscaledDeltaTime() const { return unscaledDelta_; }
    /// Scaled seconds since the world started (inside a fixed step: the fixed clock).
    float time() const { return inFixedStep_ ? fixedTime_ : time_; }
    /// Scaled seconds since the current scene was loaded.
    float timeSinceSceneLoad() const { return sceneTime_; }
    /// Frames begun so far.
    int frameCount() const { return frameCount_; }
    /// Multiplier of scaled time; 0 freezes fixed steps and scaled timers.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Runs one frame of `realDelta` seconds.
    void frame(float realDelta);
    /// Runs frames of `frameDelta` until `seconds` of real time have passed (tests and headless runs).
    void advance(float seconds, float frameDelta = 1.0f / 60.0f);

    // Services.
    Random& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    /// Replaces the preference store (the front end sets the SQLite one).
    void setPrefs(std::unique_ptr<PreferenceStore> prefs);
    /// Adds a system; systems run in the order added.
    template <class S> S& addSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        systems_.push_back(std::move(system));
        systemCache_.clear();
        return ref;
    }
    /// The system of type S, or nullptr.
    template <class S> S* system() const {
        // Components ask every frame; the search (a cast per system) runs once per type.
        const std::type_info* type = &typeid(S);
        for (const CachedSystem& c : systemCache_)
            if (c.type == type)
                return static_cast<S*>(c.system);
        S* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<S*>(s.get())))
                break;
        systemCache_.push_back({type, found});
        return found;
    }
    /// True the first time a key is asked about in this scene (for warnings that would repeat).
    bool firstTime(const std::string& key) { return onceKeys_.insert(key).second; }
    /// Destroys every object and commits the preference store (also done by the destructor).
    void shutdown();
    /// False from a scene's build until every component it made (and what their starts made) has
    /// started: input is held back until then, so no control acts on objects that have not started.
    bool acceptsInput() const { return !sceneStarting_; }
    /// Asks the front end to end the run after the current frame (the game quitting itself).
    void quit() { quitRequested_ = true; }
    /// Whether quit() was called.
    bool quitRequested() const { return quitRequested_; }

    // Used by Object and Component.
    void reindexName(Object& o, const std::string& from, const std::string& to);
    void reindexTag(Object& o, const std::string& from, const std::string& to);
    void componentAdded(Component& c);
    void activityChanged(Object& o);
    void enabledChanged(Component& c);
    void scheduleInvoke(Component& c, const std::string& method, float delay, float period);
    void cancelInvokes(const Component& c, const std::string* method);
    bool hasInvoke(const Component& c, const std::string* method) const;
    void startRoutine(Component& c, Routine routine);
    void stopRoutines(const Component& c);
    /// Runs one hook call; an exception from it is logged and the loop goes on.
    template <class F> void guardedHook(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            hookFailed(c, hook, e.what());
        } catch (...) {
            hookFailed(c, hook, "unknown failure");
        }
    }

private:
    struct BuildScope {
        explicit BuildScope(World& w) : world(w) { ++world.buildDepth_; }
        ~BuildScope() { world.endBuild(); }
        World& world;
    };
    struct Invoke {
        Handle<Component> target;
        const Component* owner;
        std::string method;
        float due;
        float period;
        int frame;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Handle<Component> owner;
        const Component* raw;
        Routine::Handle coroutine;
        float due;
        int frame;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>>;

    // The live components of one type in creation order, found by a cast per component only when the
    // components changed: systems look their components up every frame.
    struct TypedComponent {
        Component* component;
        void* typed;
    };
    struct TypeIndex {
        const std::type_info* type;
        std::uint64_t version;
        std::vector<TypedComponent> components;
    };
    template <class T> static void* castTo(Component* c) { return dynamic_cast<T*>(c); }
    const std::vector<TypedComponent>& componentsOfType(const std::type_info& type,
                                                        void* (*cast)(Component*)) const;

    void endBuild();
    void wake(Component& c);
    void updateLive(Component& c);
    void runPendingStarts();
    bool anyStartPending() const;
    /// Runs `f` on each live, started component of `list` that was there when the pass began.
    template <class F> void eachLive(const char* hook, const std::vector<Component*>& list, F&& f);
    void runScheduler();
    bool resumeRoutine(RoutineEntry& r);
    void endFrame();
    void markDoomed(Object& o);
    void freeDoomed();
    void unloadAll();
    void hookFailed(Component& c, const char* hook, const char* what);
    static void indexAdd(Index& index, const std::string& key, Object& o);
    static void indexRemove(Index& index, const std::string& key, Object& o);
    static Object* indexFind(const Index& index, std::string_view key);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    /// The components whose class has each frame hook (by the bit's position), in creation order: the frame
    /// loop walks only these.
    std::vector<Component*> hooked_[4];
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    // Set when a component may have become ready to start (added, or live since the last pass): until
    // then the pending ones (mostly on hidden objects) need not be looked at again.
    bool startsMayRun_ = false;
    // The pass's own list, kept so that a pass every frame allocates nothing.
    std::vector<Component*> startPass_;
    std::vector<Component*> doomedComponents_;
    std::vector<std::pair<Handle<Object>, float>> delayedDestroys_;
    bool anyDoomed_ = false;
    Index byName_;
    Index byTag_;
    std::unordered_map<std::string, TemplateBuilder, NameHash, std::equal_to<>> templates_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::unordered_map<int, SceneEntry> scenes_;
    int sceneIndex_ = -1;
    // From a scene's build until every component it made has started.
    bool sceneStarting_ = false;
    int pendingScene_ = -1;
    int buildDepth_ = 0;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t componentsVersion_ = 0;

    float deltaTime_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float time_ = 0.0f;
    float fixedTime_ = 0.0f;
    float sceneTime_ = 0.0f;
    float accumulator_ = 0.0f;
    float timeScale_ = 1.0f;
    int frameCount_ = 0;
    bool inFixedStep_ = false;

    std::vector<Invoke> invokes_;
    std::vector<RoutineEntry> routines_;

    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    struct CachedSystem {
        const std::type_info* type;
        void* system;
    };
    mutable std::vector<CachedSystem> systemCache_;
    mutable std::vector<TypeIndex> typeIndex_;
    bool shutDown_ = false;
    std::unordered_set<std::string> onceKeys_;
    bool quitRequested_ = false;
};

} // namespace ks
