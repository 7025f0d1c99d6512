/*
 * Places the camera at a fixed offset from the bike on every update and quits on Escape. The bike
 * is looked up by a routine begun in start, and following waits until that has set ready. The
 * erase calls all go through one confirmation object, which carries the state between asking and
 * erasing.
 */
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
    confirmation_.ask(world(), confirmpanel, "kameraseuraa");
}

void kameraseuraa::cancelremoveall() {
    confirmation_.cancel(world(), confirmpanel);
}

void kameraseuraa::removeall() {
    confirmation_.erase(world(), confirmpanel, "kameraseuraa");
}

Routine kameraseuraa::findparts() {
    co_await wait(1.0f);
    eturengas = world().find("eturengas");
    // Looked up once, so a bike that appears under this name later is not followed.
    mopomies = world().find("mopo");
    ready = 1;
}

// A bike that is gone (respawned or missing from the scene) leaves the camera where it is.
void kameraseuraa::follow() {
    if (ready != 1)
        return;
    // The offset ignores the bike's rotation: a bike at (10, 0, 0) puts the camera at (11, 2, -6).
    if (Object* bike = mopomies.peek())
        transform().setPosition(bike->transform().position() + kOffset);
}

void kameraseuraa::quitOnBackKey() {
    Input* input = world().system<Input>();
    if (input && input->getKeyDown(Key::Escape))
        world().quit();
}

} // namespace ks
