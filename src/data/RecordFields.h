#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {

/// Reads the fields of a saved record in order. One that is missing or malformed reads as empty or 0 and
/// marks the whole record as broken, so a parser checks once, at its end.
class RecordFields {
public:
    RecordFields(std::string_view record, char separator) : fields_(Split(record, separator)) {}

    bool IsBroken() const { return bBroken_; }
    bool HasMore() const { return next_ < fields_.size(); }

    std::string Text() {
        bBroken_ |= !HasMore();
        return HasMore() ? fields_[next_++] : "";
    }
    int Int() { return Checked(ParseInt(Text())); }
    double Number() { return Checked(ParseNumber(Text())); }
    /// A level or a counter: an int that is left with room to count on.
    int Count() { return std::clamp(Int(), -LARGEST_COUNT, LARGEST_COUNT); }

private:
    static constexpr int LARGEST_COUNT = 2'000'000'000;

    template <class T>
    T Checked(std::optional<T> value) {
        bBroken_ |= !value;
        return value.value_or(0);
    }

    std::vector<std::string> fields_;
    std::size_t next_ = 0;
    bool bBroken_ = false;
};

}  // namespace ember
