#include "game/bike/camera/kameraseuraa.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace ks {

void kameraseuraa::describe(Describe<kameraseuraa>& d) {
    d.name("kameraseuraa")
        .field("ready", &kameraseuraa::ready)
        .field("confirmpanel", &kameraseuraa::confirmpanel)
        .method("askremoveall", &kameraseuraa::askremoveall)
        .method("cancelremoveall", &kameraseuraa::cancelremoveall)
        .method("removeall", &kameraseuraa::removeall);
}

void kameraseuraa::start() {
    startRoutine(findparts());
}

void kameraseuraa::update() {
    follow();
    quitOnBackKey();
}

void kameraseuraa::askremoveall() {
    confirming_ = placePanel({0.0f, 0.0f, 0.0f});
    if (!confirming_)
        log::warn("kameraseuraa: no confirmation panel '{}' in the scene; the saved game stays",
                  confirmpanel);
}

void kameraseuraa::cancelremoveall() {
    confirming_ = false;
    placePanel(kHiddenPanel);
}

// Erasing cannot be undone, so a control bound to it directly does nothing without the question first.
void kameraseuraa::removeall() {
    if (!confirming_) {
        log::warn("kameraseuraa: erasing the saved game needs its confirmation first");
        return;
    }
    world().prefs().deleteAll();
    log::info("the saved game was erased");
    cancelremoveall();
}

Routine kameraseuraa::findparts() {
    co_await wait(1.0f);
    eturengas = world().find("eturengas");
    mopomies = world().find("mopo");
    ready = 1;
}

// A bike that is gone (respawned or missing from the scene) leaves the camera where it is.
void kameraseuraa::follow() {
    if (ready != 1)
        return;
    if (Object* bike = mopomies.peek())
        transform().setPosition(bike->transform().position() + kOffset);
}

void kameraseuraa::quitOnBackKey() {
    Input* input = world().system<Input>();
    if (input && input->getKeyDown(Key::Escape))
        world().quit();
}

bool kameraseuraa::placePanel(Vec3 localPosition) {
    Object* panel = world().find(confirmpanel);
    if (!panel)
        return false;
    panel->transform().setLocalPosition(localPosition);
    return true;
}

} // namespace ks
