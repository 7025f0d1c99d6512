#pragma once
// Input: this frame's touches (the mouse is touch 0), keys, motion sensors and screen size.
// Front ends and the script runner feed events; game code reads the frame's state.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace ks {

class World;

/// Where a touch is in its life this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen; positions in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// The keys the game and its shortcuts use, named as SDL names them.
enum class Key {
    Unknown,
    Right,
    Left,
    Up,
    Down,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

/// The key of an SDL key name ("Right", "Escape", "D", "Space", "Return", "1"); case does not matter.
std::optional<Key> keyFromName(std::string_view name);
/// The SDL name of a key.
std::string_view keyName(Key key);

class Input : public WorldSystem {
public:
    // Reading (game code).
    /// Touches this frame, in finger-id order.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch with index `i` this frame; an empty Began touch when out of range.
    Touch touch(int i) const;
    /// Went down this frame (and the scene still takes input: see World::acceptsInput).
    bool getKeyDown(Key k) const { return down_[index(k)] && open(); }
    /// Went up this frame.
    bool getKeyUp(Key k) const { return up_[index(k)]; }
    /// Notches the mouse wheel turned this frame, away from the player positive (zero on a phone).
    float wheelDelta() const { return wheel_; }
    /// Accelerometer in g (zero on a desktop).
    Vec3 acceleration() const { return acceleration_; }
    /// Screen size in pixels and density in dots per inch.
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float dpi() const { return dpi_; }

    // Feeding (front ends and the script runner); takes effect at the start of the next frame in
    // which the scene takes input. Until then new events wait, in order, and held keys and touches
    // stay as they were.
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id);
    void keyDown(Key k);
    void keyUp(Key k);
    void setScreen(int width, int height, float dpi);
    void wheel(float notches) { pendingWheel_ += notches; }
    void setMotion(Vec3 acceleration);

    /// Turns the events fed since the last frame into this frame's state.
    void beginFrame(World&) override;

private:
    struct Event {
        enum Type { Down, Move, Up, KeyDown, KeyUp } type;
        int id;
        Vec2 position;
        Key key;
    };
    static size_t index(Key k) { return static_cast<size_t>(k); }
    // Whether the world takes input right now: a press this frame may have started a respawn.
    bool open() const;

    const World* world_ = nullptr;
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    bool held_[static_cast<size_t>(Key::Count)] = {};
    bool down_[static_cast<size_t>(Key::Count)] = {};
    bool up_[static_cast<size_t>(Key::Count)] = {};
    float wheel_ = 0.0f;
    float pendingWheel_ = 0.0f;
    Vec3 acceleration_{0, 0, 0};
    int width_ = 1280;
    int height_ = 720;
    float dpi_ = 96.0f;
};

} // namespace ks
