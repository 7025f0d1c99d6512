#pragma once
// The per-class registry of what may be reached by name: public fields (for --dump, --watch and
// the tests) and methods (for buttons, event triggers, invoke and send-message). A component class
// declares it once, in a static `describe(Describe<T>&)` beside the class.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/value.h"

namespace ks {

class Component;

/// A public field reachable by name.
struct FieldInfo {
    std::string name;
    Kind kind = Kind::None;
    /// What a string field names, so a test can resolve it against the registered templates.
    enum class Names { Nothing, Template, TemplateOrNothing } names = Names::Nothing;
    std::function<Value(const Component&)> get;
    std::function<void(Component&, const Value&)> set;
};

/// A method callable by name, with no argument or one argument of `arg` kind.
struct MethodInfo {
    std::string name;
    Kind arg = Kind::None;
    std::function<void(Component&, const Value&)> call;
};

/// The per-frame hooks a class defines itself (or takes from a base that does), as bits: the frame loop
/// calls each hook only on the components whose class has it.
enum FrameHook : unsigned {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kOnGuiHook = 1u << 3,
};

/// What a component class shows by name.
struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// FrameHook bits.
    unsigned frameHooks = 0;

    /// The field called `n`, or nullptr.
    const FieldInfo* field(std::string_view n) const;
    /// The method called `n`, or nullptr.
    const MethodInfo* method(std::string_view n) const;
};

/// The builder a class's `describe` fills.
template <class T> class Describe {
public:
    explicit Describe(ClassInfo& info) : info_(info) {}

    /// The class's name as the game knows it.
    Describe& name(std::string n) {
        info_.name = std::move(n);
        return *this;
    }

    /// Everything a base class registers.
    template <class B> Describe& inherit() {
        const ClassInfo& base = B::staticClassInfo();
        info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
        info_.methods.insert(info_.methods.end(), base.methods.begin(), base.methods.end());
        return *this;
    }

    /// A public data member of kind int, float, bool, string or vec3.
    template <class M> Describe& field(std::string n, M T::*member) {
        FieldInfo f;
        f.name = std::move(n);
        f.kind = kindFor<M>();
        f.get = [member](const Component& c) { return Value(static_cast<const T&>(c).*member); };
        f.set = [member](Component& c, const Value& v) {
            if (auto conv = convertValue(v, kindFor<M>()))
                static_cast<T&>(c).*member = std::get<M>(*conv);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A string member that holds the name of a template the component instantiates; `mayBeEmpty`
    /// when an empty name means "none".
    Describe& templateName(std::string n, std::string T::*member, bool mayBeEmpty = false) {
        field(std::move(n), member);
        info_.fields.back().names =
            mayBeEmpty ? FieldInfo::Names::TemplateOrNothing : FieldInfo::Names::Template;
        return *this;
    }
    template <class S>
    Describe& templateName(std::string n, S T::*outer, std::string S::*inner, bool mayBeEmpty) {
        field(std::move(n), outer, inner);
        info_.fields.back().names =
            mayBeEmpty ? FieldInfo::Names::TemplateOrNothing : FieldInfo::Names::Template;
        return *this;
    }

    /// A data member of a plain struct member (a settings block), shown under its own name.
    template <class S, class M> Describe& field(std::string n, S T::*outer, M S::*inner) {
        FieldInfo f;
        f.name = std::move(n);
        f.kind = kindFor<M>();
        f.get = [outer, inner](const Component& c) { return Value(static_cast<const T&>(c).*outer.*inner); };
        f.set = [outer, inner](Component& c, const Value& v) {
            if (auto conv = convertValue(v, kindFor<M>()))
                static_cast<T&>(c).*outer.*inner = std::get<M>(*conv);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A method without arguments.
    Describe& method(std::string n, void (T::*fn)()) {
        info_.methods.push_back(
            {std::move(n), Kind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    /// A method with one argument.
    template <class A> Describe& method(std::string n, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back({std::move(n), kindFor<Arg>(), [fn](Component& c, const Value& v) {
                                     auto conv = convertValue(v, kindFor<Arg>());
                                     (static_cast<T&>(c).*fn)(conv ? std::get<Arg>(*conv) : Arg{});
                                 }});
        return *this;
    }

private:
    ClassInfo& info_;
};

/// The FrameHook bits of T: a hook whose member pointer still names Component's is the empty default.
template <class T> constexpr unsigned frameHooksOf() {
    using Default = void (Component::*)();
    return (std::is_same_v<decltype(&T::fixedUpdate), Default> ? 0u : kFixedUpdateHook) |
           (std::is_same_v<decltype(&T::update), Default> ? 0u : kUpdateHook) |
           (std::is_same_v<decltype(&T::lateUpdate), Default> ? 0u : kLateUpdateHook) |
           (std::is_same_v<decltype(&T::onGui), Default> ? 0u : kOnGuiHook);
}

/// Builds a class's info once, from its `describe`.
template <class T> const ClassInfo& buildClassInfo() {
    static const ClassInfo info = [] {
        ClassInfo i;
        Describe<T> d(i);
        T::describe(d);
        i.frameHooks = frameHooksOf<T>();
        return i;
    }();
    return info;
}

} // namespace ks

/// Declares the class's registry hooks; put it in the public part of a component class and define
/// `void T::describe(ks::Describe<T>& d)` beside the class.
#define KS_COMPONENT(T)                                                                                      \
    static void describe(::ks::Describe<T>& d);                                                              \
    static const ::ks::ClassInfo& staticClassInfo() {                                                        \
        return ::ks::buildClassInfo<T>();                                                                    \
    }                                                                                                        \
    const ::ks::ClassInfo& classInfo() const override {                                                      \
        return staticClassInfo();                                                                            \
    }
