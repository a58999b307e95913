#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ember {

/// The base of whatever a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

    /// Empties every handle ahead of the destructors, so that none sees a half-destroyed object.
    void ExpireHandles() { life_.reset(); }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// A weak reference: it reads as empty once its object is gone. Using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }

    /// Refers to an interface that is not itself tracked, for as long as `owner` lives.
    Handle(T* target, const Tracked& owner) : target_(target), life_(owner.life_) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw std::logic_error("the object behind a handle is gone");
        return *target_;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

/// Ties a callback to its owner: the result does nothing once the owner is gone.
/// `callback` is a member of the owner, or a lambda (which may then safely capture `this`).
template <class Owner, class Callback>
auto Bind(Owner* owner, Callback callback) {
    return [handle = Handle<Owner>(owner), callback = std::move(callback)](auto&&... arguments) {
        Owner* const alive = handle.Get();
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            (alive->*callback)(std::forward<decltype(arguments)>(arguments)...);
        } else {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace ember
