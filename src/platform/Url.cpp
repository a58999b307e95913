/*
 * Escapes and reads back the values of a URL's query, and cuts a URL into its last path segment
 * and its query. BuildQuery and ParseQuery apply Escape and Unescape to single parts, so
 * separators inside a value survive. EndpointOf and QueryOf return views into their argument,
 * which must outlive them.
 */
#include "platform/Url.h"

#include <charconv>
#include <optional>

namespace ember::Url {
namespace {

// '%' and '+' have to be here, because Unescape reads them as an escape and a space.
constexpr std::string_view RESERVED = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

/// The byte of the escape that `text` starts with.
std::optional<char> ReadEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* const end = text.data() + 3;
    // Both digits must be hexadecimal: "%4g" stops early and is no escape, so Unescape keeps its
    // '%' as it stands.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string_view After(std::string_view text, char separator) {
    const auto place = text.find(separator);
    return place == std::string_view::npos ? std::string_view() : text.substr(place + 1);
}

std::string_view Before(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || RESERVED.find(character) != std::string_view::npos) {
            escaped += {'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const auto escape = ReadEscape(text);
        plain += escape.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escape ? 3 : 1);
    }
    return plain;
}

std::string BuildQuery(const Parameters& parameters) {
    std::string query;
    // Only the value is escaped, so a name must need no escaping. The query ends in '&', which
    // ParseQuery accepts.
    for (const auto& [name, value] : parameters) query += name + "=" + Escape(value) + "&";
    return query;
}

Parameters ParseQuery(std::string_view query) {
    Parameters parameters;
    for (; !query.empty(); query = After(query, '&')) {
        const std::string_view pair = Before(query, '&');
        // Splits before unescaping, so a "%26" in a value does not end the pair. A name without
        // '=' gets an empty value.
        if (!pair.empty()) parameters.emplace_back(Unescape(Before(pair, '=')), Unescape(After(pair, '=')));
    }
    return parameters;
}

std::string_view EndpointOf(std::string_view url) {
    const std::string_view path = Before(url, '?');
    // The query is cut off first, so its slashes do not count: "/v1/login?next=/home" gives
    // "login". Without a slash, npos + 1 is 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

std::string_view QueryOf(std::string_view url) {
    return After(url, '?');
}

}  // namespace ember::Url
