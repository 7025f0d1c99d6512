#pragma once
// Weak handles: references held across frames that know when their object is gone.
#include <memory>
#include <stdexcept>
#include <string>

namespace ks {

/// Thrown when code uses a dead or empty handle, or looks for an object that is not there.
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

/// Base of everything a handle can point at; the token dies with the thing.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    /// A token that expires when this object is freed.
    std::weak_ptr<const char> lifetimeToken() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

/// A weak reference to an object or a component; using it after its target died throws MissingObject.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target) : ptr_(target) {
        if (target)
            token_ = target->lifetimeToken();
    }
    Handle(T& target) : Handle(&target) {}

    /// True while the target has not been freed (it may be marked for destruction).
    bool alive() const { return ptr_ != nullptr && !token_.expired(); }
    explicit operator bool() const { return alive(); }
    /// The target; throws MissingObject when it is gone or the handle is empty.
    T& get() const {
        if (!alive())
            throw MissingObject("the object behind a handle is gone");
        return *ptr_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    /// The target, or nullptr when it is gone.
    T* peek() const { return alive() ? ptr_ : nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    bool operator==(const Handle& o) const { return peek() == o.peek(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

} // namespace ks
