// Every template and object name the content leaves in a component resolves: the templates named by
// the components of both scenes and of every template, and the targets and methods of every control's
// calls. A name that leads nowhere fails here, not in the middle of a ride.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/common/ranges.h"
#include "tests/support/headless_game.h"

namespace ks {
namespace {

/// Every object under `root`, itself included, active or not.
void collect(Transform& root, std::vector<Object*>& out) {
    out.push_back(&root.object());
    for (Transform* c : root.children())
        collect(*c, out);
}

/// The template names a component holds that lead nowhere, as "class.field = 'value'".
std::vector<std::string> brokenTemplateNames(const World& world, const Component& c) {
    std::vector<std::string> broken;
    for (const FieldInfo& f : c.classInfo().fields) {
        if (f.names == FieldInfo::Names::Nothing)
            continue;
        std::string value = std::get<std::string>(f.get(c));
        bool fine =
            world.hasTemplate(value) || (value.empty() && f.names == FieldInfo::Names::TemplateOrNothing);
        if (!fine)
            broken.push_back(c.classInfo().name + "." + f.name + " = '" + value + "'");
    }
    return broken;
}

/// A control's call that finds no object by name, or no component of it with the method.
std::vector<std::string> brokenCalls(const World& world, const std::vector<UiCall>& calls) {
    std::vector<std::string> broken;
    for (const UiCall& call : calls) {
        const Object* target = call.byHandle ? call.target.peek() : world.find(call.targetName);
        std::string what =
            "'" + (call.byHandle ? std::string("(bound object)") : call.targetName) + "'." + call.method;
        if (!target) {
            broken.push_back(what + ": no such object");
            continue;
        }
        bool found = call.method == kSetActive; // the engine's own, on every object
        for (const auto& comp : target->components())
            found = found || comp->classInfo().method(call.method) != nullptr;
        if (!found)
            broken.push_back(what + ": no component there has the method");
    }
    return broken;
}

std::vector<std::string> brokenNames(const World& world, Object& root) {
    std::vector<Object*> objects;
    collect(root.transform(), objects);
    std::vector<std::string> broken;
    auto add = [&](const Object& o, std::vector<std::string> found) {
        for (std::string& b : found)
            broken.push_back("on '" + o.name() + "': " + b);
    };
    for (Object* o : objects)
        for (const auto& comp : o->components()) {
            add(*o, brokenTemplateNames(world, *comp));
            if (auto* b = dynamic_cast<const Button*>(comp.get()))
                add(*o, brokenCalls(world, b->onClick));
            if (auto* s = dynamic_cast<const Slider*>(comp.get()))
                add(*o, brokenCalls(world, s->onValueChanged));
            if (auto* t = dynamic_cast<const Toggle*>(comp.get()))
                add(*o, brokenCalls(world, t->onValueChanged));
            if (auto* f = dynamic_cast<const InputField*>(comp.get()))
                add(*o, brokenCalls(world, f->onEndEdit));
            if (auto* e = dynamic_cast<const EventTrigger*>(comp.get()))
                for (const EventTrigger::Entry& entry : e->triggers)
                    add(*o, brokenCalls(world, {entry.call}));
        }
    return broken;
}

std::vector<Object*> roots(const World& world) {
    std::vector<Object*> out;
    for (Object* o : world.objects())
        if (!o->transform().parent())
            out.push_back(o);
    return out;
}

TEST(SceneNames, EveryNameTheScenesAndTemplatesHoldResolves) {
    for (int scene : {kGarageScene, kRideScene}) {
        test::HeadlessGame game;
        World& world = game.world;
        world.prefs().setInt("arvospeed", 100);
        world.loadSceneNow(scene);
        world.frame(0.0f);
        for (Object* root : roots(world))
            for (const std::string& b : brokenNames(world, *root))
                ADD_FAILURE() << "scene " << scene << ": " << b;
        if (scene != kRideScene)
            continue;
        // Each template as it is instantiated in the ride, where their names are looked for.
        for (const std::string& name : world.templateNames()) {
            Object& made = world.instantiate(name);
            for (const std::string& b : brokenNames(world, made))
                ADD_FAILURE() << "template '" << name << "' " << b;
            world.destroy(made);
            world.frame(0.0f);
        }
    }
}

} // namespace
} // namespace ks
