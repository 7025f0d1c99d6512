#pragma once
// Deferred routines: coroutines that wait seconds of scaled time (`co_await wait(1.0f)`), owned by a
// component and ended with it.
#include <coroutine>
#include <exception>
#include <utility>

namespace ks {

/// A routine started with Component::startRoutine; runs up to its first wait at once.
class Routine {
public:
    struct promise_type {
        float wait = 0.0f;
        std::exception_ptr failure;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_)
                h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_)
            h_.destroy();
    }

    /// Gives up ownership of the coroutine (the world's scheduler takes it).
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

/// Awaitable: suspends the routine for `seconds` of scaled time (0: until the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = seconds; }
    void await_resume() const noexcept {}
};

/// `co_await wait(s)` inside a routine.
inline WaitSeconds wait(float seconds) {
    return WaitSeconds{seconds};
}

} // namespace ks
