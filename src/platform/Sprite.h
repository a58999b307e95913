#pragma once

#include <string>
#include <utility>

namespace ember {

/// A picture, by name. Holding one loads nothing; the empty sprite stands for no picture.
struct Sprite {
    std::string name;

    Sprite() = default;
    Sprite(const char* spriteName) : name(spriteName) {}
    explicit Sprite(std::string spriteName) : name(std::move(spriteName)) {}

    /// One of a numbered family: Numbered("hero", 12) is "hero12".
    static Sprite Numbered(const std::string& family, int number) {
        return Sprite(family + std::to_string(number));
    }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace ember
