/*
 * Keeps one shared copy of every sprite name, so that equal names have equal addresses.
 */
#include "platform/Sprite.h"

#include <mutex>
#include <unordered_set>

namespace ember {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

const std::string& Sprite::Name() const {
    static const std::string none;
    return name_ ? *name_ : none;
}

const std::string* Sprite::Keep(std::string_view name) {
    // The empty name becomes null, the same as a default sprite.
    if (name.empty()) return nullptr;
    // A set's elements stay where they are while others are added.
    static std::mutex guard;
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    const std::lock_guard lock(guard);
    // The transparent hash and comparison let a string_view be looked up without building a
    // string.
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    return &*found;
}

}  // namespace ember
