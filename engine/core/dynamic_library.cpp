/*
 * Opens the first loadable library of a list and looks up its symbols.
 */
#include "engine/core/dynamic_library.h"

#include <dlfcn.h>

namespace ks {

bool DynamicLibrary::open(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names) {
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) {
            name_ = name;
            return true;
        }
        // Read once, since dlerror() clears its message; each failure overwrites error, leaving
        // the last name's reason.
        const char* why = dlerror();
        error = why ? why : std::string("cannot load ") + name;
    }
    return false;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace ks
