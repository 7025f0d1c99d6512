#pragma once
// A field or method one folder reaches on another's component by name: the object it sits on, the
// component's class name and the member's name. Each folder's names.h lists those it uses or offers, and
// a test finds every one in the built scenes.
#include <string_view>

namespace ks {

struct NamedMember {
    std::string_view object;
    std::string_view className;
    std::string_view member;
};

} // namespace ks
