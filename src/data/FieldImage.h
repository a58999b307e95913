#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ember {

/// The fields that a stored text is made of, byte for byte. Two images are equal only when every field is,
/// to the bit, so a caller can tell that a text would come out as it did without making it again.
class FieldImage {
public:
    template <class Value>
    requires std::is_arithmetic_v<Value> FieldImage& operator<<(Value value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    /// In one go, which is quicker for a record's many numbers.
    template <class Value>
    requires std::is_arithmetic_v<Value> FieldImage& operator<<(std::span<const Value> values) {
        *this << values.size();
        bytes_.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
        return *this;
    }
    /// With its length, so that two texts cannot read as two others run together.
    FieldImage& operator<<(std::string_view text) {
        *this << text.size();
        bytes_.append(text);
        return *this;
    }

    void Clear() { bytes_.clear(); }
    bool operator==(const FieldImage&) const = default;

private:
    std::string bytes_;
};

}  // namespace ember
