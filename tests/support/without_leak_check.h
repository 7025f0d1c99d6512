#pragma once
// Child runs that open the GL stack: its system libraries (D-Bus, the software rasteriser) keep
// buffers at exit that no symbol names, so a sanitizer build's leak check is left to the runs
// without a display. Everything else the sanitizers check stays on.
#include <cstdlib>
#include <optional>
#include <string>

namespace ks::test {

class WithoutLeakCheck {
public:
    WithoutLeakCheck() {
        if (const char* old = std::getenv("ASAN_OPTIONS"))
            saved_ = old;
        std::string options = saved_ ? *saved_ + ":detect_leaks=0" : "detect_leaks=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
    ~WithoutLeakCheck() {
        if (saved_)
            setenv("ASAN_OPTIONS", saved_->c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }
    WithoutLeakCheck(const WithoutLeakCheck&) = delete;
    WithoutLeakCheck& operator=(const WithoutLeakCheck&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace ks::test
