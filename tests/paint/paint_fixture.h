#pragma once
// The garage scene seen from the paint shop: its colour editor, sliders, materials, pop-ups and the
// shown bike's pieces.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/coinprefab.h"
#include "game/paint/names.h"
#include "game/paint/sliderpaintchange.h"
#include "tests/garage/garage_fixture.h"

namespace ks::test {

struct PaintShop : GarageScene {
    explicit PaintShop(const std::function<void(PreferenceStore&)>& before = {}) : GarageScene(before) {
        click("openpaintmenu");
    }

    sliderpaintchange& editor() {
        return world.require("savepaintbutton").requireComponent<sliderpaintchange>();
    }
    /// The player moves the sliders to (red, blue, green); the editor hears of it as from the sliders.
    void setSliders(float red, float blue, float green) {
        const float values[] = {red, blue, green};
        for (int i = 0; i < 3; ++i) {
            auto& s = world.require(paint::kSliders[i]).requireComponent<Slider>();
            s.value = values[i];
            runCalls(world, s.onValueChanged, s.value);
        }
    }
    bool panelOn() { return world.require("Main Camera").transform().child(0).object().activeSelf(); }
    /// The texts of the pop-ups standing on the canvas.
    std::vector<std::string> popups() {
        std::vector<std::string> texts;
        for (coinprefab* p : world.findAllOfType<coinprefab>())
            if (p->transform().childCount() > 1)
                if (auto* t = p->transform().child(1).object().getComponent<Text>())
                    texts.push_back(t->text);
        return texts;
    }
    Vec4 tint(const std::string& button) { return world.require(button).requireComponent<Image>().colour; }
    bool interactable(const std::string& button) {
        return world.require(button).requireComponent<Button>().interactable;
    }
    /// The materials of the renderer on `object` of the shown bike.
    std::vector<const Material*> materialsOf(Object& o) {
        std::vector<const Material*> m;
        for (auto& p : o.requireComponent<MeshRenderer>().materials)
            m.push_back(p.get());
        return m;
    }
    const Material* firstMaterial(Object& o) { return o.requireComponent<MeshRenderer>().material().get(); }
    /// Which of the nine stickers are on, as a string of 0 and 1.
    std::string stickers() {
        std::string on;
        Transform& parent = world.require("stickerparent").transform();
        for (int i = 0; i < kStickerCount; ++i)
            on += parent.child(i).object().activeSelf() ? '1' : '0';
        return on;
    }
    float f(const std::string& key) { return world.prefs().getFloat(key); }
};

inline void expectColour(Vec4 actual, Vec4 expected) {
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "channel " << i;
}

} // namespace ks::test
