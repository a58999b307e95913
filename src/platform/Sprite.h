#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace ember {

/// A picture, by name. Holding one loads nothing; the empty sprite stands for no picture.
/// Each name is kept once for the whole run, and a sprite points at it: the scene names its pictures anew in
/// every frame, which then copies and compares pointers rather than names.
class Sprite {
public:
    Sprite() = default;
    Sprite(const char* spriteName) : name_(Keep(spriteName)) {}
    explicit Sprite(std::string_view spriteName) : name_(Keep(spriteName)) {}

    /// One of a numbered family: Numbered("hero", 12) is "hero12".
    static Sprite Numbered(const std::string& family, int number) {
        return Sprite(family + std::to_string(number));
    }

    const std::string& Name() const;
    explicit operator bool() const { return name_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Not by name, but the same throughout the run.
    std::strong_ordering operator<=>(const Sprite& other) const {
        return std::compare_three_way{}(name_, other.name_);
    }
    std::size_t Hash() const { return std::hash<const std::string*>{}(name_); }

private:
    static const std::string* Keep(std::string_view name);

    const std::string* name_ = nullptr;
};

}  // namespace ember
