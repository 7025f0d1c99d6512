/*
 * Collects pointer and key events in a queue as they arrive and turns them into one steady state
 * per frame. beginFrame ages the touches of the last frame, clears the key edges and then replays
 * the queue in order, so it must run before the frame's code reads touches or keys. While the
 * world holds input back, the queue is kept for a later frame. Key names are matched without
 * regard to case, through a table laid out by Key value.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/world.h"

namespace ks {

namespace {

// The position in the table is the Key value, so a change to the order of the enum needs the same
// change here.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown", "Right", "Left", "Up", "Down", "Escape", "Space", "Return", "Backspace", "Tab", "A", "B",
    "C",       "D",     "E",    "F",  "G",    "H",      "I",     "J",      "K",         "L",   "M", "N",
    "O",       "P",     "Q",    "R",  "S",    "T",      "U",     "V",      "W",         "X",   "Y", "Z",
    "0",       "1",     "2",    "3",  "4",    "5",      "6",     "7",      "8",         "9"};

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // Starts at 1 so that "Unknown" is not accepted as a key; "escape" matches entry 5.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (sameName(kNames[i], name))
            return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view keyName(Key key) {
    size_t i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

Touch Input::touch(int i) const {
    if (i < 0 || i >= touchCount())
        return Touch{};
    return touches_[static_cast<size_t>(i)];
}

void Input::pointerDown(int id, Vec2 position) {
    queue_.push_back({Event::Down, id, position, Key::Unknown});
}
void Input::pointerMove(int id, Vec2 position) {
    queue_.push_back({Event::Move, id, position, Key::Unknown});
}
void Input::pointerUp(int id) {
    queue_.push_back({Event::Up, id, {}, Key::Unknown});
}
void Input::keyDown(Key k) {
    queue_.push_back({Event::KeyDown, 0, {}, k});
}
void Input::keyUp(Key k) {
    queue_.push_back({Event::KeyUp, 0, {}, k});
}

// Sizes below 1 become 1 and a dpi that is not positive becomes 96, so all three stay above zero.
void Input::setScreen(int width, int height, float dpi) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    dpi_ = dpi > 0.0f ? dpi : 96.0f;
}

void Input::setMotion(Vec3 acceleration) {
    acceleration_ = acceleration;
}

// Before the first beginFrame there is no world to ask, and input counts as open.
bool Input::open() const {
    return !world_ || world_->acceptsInput();
}

void Input::beginFrame(World& world) {
    world_ = &world;
    // Touches that ended last frame are gone; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    // Queued events and the pending wheel are left for a later frame; the key edges are already
    // cleared.
    if (!world.acceptsInput()) {
        wheel_ = 0.0f;
        return;
    }
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.0f;

    auto find = [&](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id)
                return &t;
        return nullptr;
    };
    std::vector<Event> events;
    events.swap(queue_);
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        switch (e.type) {
        case Event::Down:
            if (Touch* t = find(e.id)) {
                if (t->phase ==
                    TouchPhase::Ended) { // down and up and down again: keep the rest for next frame
                    // Everything from this event on goes back, keys included, so the order is
                    // kept. After down, up, down the finger reads Ended now and Began when the
                    // rest is replayed.
                    queue_.assign(events.begin() + static_cast<long>(i), events.end());
                    i = events.size();
                    break;
                }
                t->position = e.position;
            } else {
                touches_.push_back(Touch{e.id, e.position, {0, 0}, TouchPhase::Began});
            }
            break;
        case Event::Move:
            if (Touch* t = find(e.id)) {
                // Several moves in a frame add up: x going from 10 to 14 to 20 gives 4 + 6 = 10.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame keeps Began even if it moved.
                if (t->phase == TouchPhase::Stationary)
                    t->phase = TouchPhase::Moved;
            }
            break;
        case Event::Up:
            if (Touch* t = find(e.id))
                t->phase = TouchPhase::Ended;
            break;
        case Event::KeyDown:
            // A repeated key down while held makes no new press edge. A press and release in one
            // frame sets both edges and leaves the key up.
            if (!held_[index(e.key)])
                down_[index(e.key)] = true;
            held_[index(e.key)] = true;
            break;
        case Event::KeyUp:
            if (held_[index(e.key)])
                up_[index(e.key)] = true;
            held_[index(e.key)] = false;
            break;
        }
    }
    // Makes touch(i) go by finger id, not by order of arrival.
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

} // namespace ks
