/*
 * Turns hook calls into text a test can compare: a hook appends the object's name, a colon and a
 * short tag to a vector the test owns. The fields and methods registered below let tests reach the
 * same component by string name.
 */
#pragma once
// A small component that records which hooks ran, for the engine tests.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ks::test {

struct Recorder : Component {
    KS_COMPONENT(Recorder)
    std::vector<std::string>* log = nullptr;
    int counter = 0;
    float speed = 0.0f;
    std::string label;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void bump() { ++counter; }
    void add(int n) { counter += n; }
    void fail() { throw std::runtime_error("boom"); }
    // With a null log the entry is dropped, so an awake that runs before the test sets the pointer
    // leaves no trace.
    void note(const std::string& s) {
        if (log)
            log->push_back(object().name() + ":" + s);
    }
};

inline void Recorder::describe(Describe<Recorder>& d) {
    d.name("Recorder")
        .field("counter", &Recorder::counter)
        .field("speed", &Recorder::speed)
        .field("label", &Recorder::label)
        .method("bump", &Recorder::bump)
        .method("add", &Recorder::add)
        .method("fail", &Recorder::fail);
}

} // namespace ks::test
