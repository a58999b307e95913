#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace ember {

/// An object in standard JSON, on one line. The game's own JSON will not do: it has only texts.
class Answer {
public:
    Answer& Flag(std::string_view name, bool bValue) { return Raw(name, bValue ? "true" : "false"); }
    Answer& Number(std::string_view name, double value);
    /// No text is null.
    Answer& Text(std::string_view name, const std::optional<std::string>& text);
    Answer& Rectangle(std::string_view name, const Rect& rect);
    Answer& List(std::string_view name, const std::vector<Answer>& answers);

    std::string Json() const { return "{" + members_ + "}"; }

private:
    Answer& Raw(std::string_view name, const std::string& json);

    std::string members_;
};

}  // namespace ember
