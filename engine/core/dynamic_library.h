#pragma once
// DynamicLibrary: a shared library opened when first needed rather than at program start, so a run that
// never opens a window or a sound device never loads them (nor everything they pull in).
#include <initializer_list>
#include <string>

namespace ks {

class DynamicLibrary {
public:
    /// Opens the first of `names` (sonames) that loads; false with `error` set when none does. Libraries
    /// stay loaded until the process ends.
    bool open(std::initializer_list<const char*> names, std::string& error);
    bool isOpen() const { return handle_ != nullptr; }

    /// Points `function` at the library's symbol `name`; false with `error` set when it has none.
    template <class F> bool bind(const char* name, F*& function, std::string& error) const {
        function = reinterpret_cast<F*>(symbol(name));
        if (!function)
            error = name_ + " has no " + name;
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string name_;
};

/// A table of a library's functions, loaded on the first call and kept for the process's life: `bind(library,
/// api, error)` fills every pointer of `Api` or returns false. nullptr, with `error` saying why (`what`
/// names the library), when the library or one of its functions is missing.
template <class Api, class Bind>
const Api* loadApi(std::initializer_list<const char*> names, const char* what, Bind bind,
                   std::string& error) {
    static std::string failure;
    static const Api* loaded = [&]() -> const Api* {
        static DynamicLibrary library;
        static Api api;
        if (!library.open(names, failure) || !bind(library, api, failure))
            return nullptr;
        return &api;
    }();
    if (!loaded)
        error = std::string(what) + " cannot be loaded: " + failure;
    return loaded;
}

} // namespace ks
