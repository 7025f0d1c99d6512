#include "engine/ui/text.h"

namespace ks {

void Text::describe(Describe<Text>& d) {
    d.name("Text").field("text", &Text::text).field("fontSize", &Text::fontSize);
}

} // namespace ks
