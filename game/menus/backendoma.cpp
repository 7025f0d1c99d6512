#include "game/menus/backendoma.h"

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/common/keys.h"

namespace ks {

namespace {

constexpr Vec3 kHidden{99990, 9990, 0};

} // namespace

void backendoma::describe(Describe<backendoma>& d) {
    d.name("backendoma")
        .method("savename", &backendoma::savename)
        .method("savename2", &backendoma::savename2);
}

void backendoma::savename() {
    storeName(false);
}

void backendoma::savename2() {
    storeName(true);
}

// An empty result keeps the old name.
bool backendoma::storeName(bool inLeague) {
    World& w = world();
    std::string name = cleanDisplayName(w.require("InputFieldname").requireComponent<InputField>().text);
    if (!name.empty()) {
        w.prefs().setString("myname", name);
        if (inLeague)
            w.prefs().setString(keys::rider(keys::Rider::Name, 30), name);
    }
    w.require("namemenu").transform().setLocalPosition(kHidden);
    w.require("nametext").requireComponent<Text>().text = w.prefs().getString("myname");
    return !name.empty();
}

std::string cleanDisplayName(const std::string& typed) {
    std::u32string kept;
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t c = utf8::next(typed, pos);
        if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0))
            kept.push_back(c);
    }
    auto blank = [](char32_t c) { return c == U' ' || c == 0xa0 || c == 0x3000; };
    while (!kept.empty() && blank(kept.front()))
        kept.erase(kept.begin());
    while (!kept.empty() && blank(kept.back()))
        kept.pop_back();
    if (kept.size() > static_cast<std::size_t>(backendoma::kNameLimit))
        kept.resize(backendoma::kNameLimit);
    while (!kept.empty() && blank(kept.back()))
        kept.pop_back();
    std::string out;
    for (char32_t c : kept)
        utf8::append(out, c);
    return out;
}

} // namespace ks
