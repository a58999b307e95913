/*
 * Builds one JSON object piece by piece. Each adder turns its value into JSON text and hands it to
 * Raw, which joins it to the members gathered so far and returns the same Answer, so calls can be
 * chained. Members keep the order in which they were added.
 */
#include "app/drive/Answer.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

/// Bytes that are not UTF-8 become the replacement character.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char32_t character : DecodeUtf8(text)) {
        if (character == '\n') {
            quoted += "\\n";
        } else if (character < ' ') {
            // JSON wants four hex digits. A character below a space fits in one byte, so the first
            // two are 00.
            quoted += "\\u00" + ToHex(std::string(1, static_cast<char>(character)));
        } else {
            if (character == '"' || character == '\\') quoted += '\\';
            AppendUtf8(quoted, character);
        }
    }
    return quoted + '"';
}

// Widened to double before scaling: 12.3456 becomes 1234.56, then 1235, then 12.35.
std::string ToHundredths(float value) {
    return NumberText(std::round(double{value} * 100) / 100);
}

}  // namespace

Answer& Answer::Number(std::string_view name, double value) {
    return Raw(name, NumberText(value));
}

Answer& Answer::Text(std::string_view name, const std::optional<std::string>& text) {
    return Raw(name, text ? Quoted(*text) : "null");
}

Answer& Answer::Rectangle(std::string_view name, const Rect& rect) {
    return Raw(name, "[" +
                         Join({ToHundredths(rect.x), ToHundredths(rect.y), ToHundredths(rect.width),
                               ToHundredths(rect.height)},
                              ",") +
                         "]");
}

Answer& Answer::List(std::string_view name, const std::vector<Answer>& answers) {
    std::vector<std::string> items;
    for (const Answer& answer : answers) items.push_back(answer.Json());
    return Raw(name, "[" + Join(items, ",") + "]");
}

// `json` goes in unescaped, so it must already be valid JSON. A name added twice appears twice.
Answer& Answer::Raw(std::string_view name, const std::string& json) {
    members_ += (members_.empty() ? "" : ",") + Quoted(name) + ":" + json;
    return *this;
}

}  // namespace ember
