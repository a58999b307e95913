#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember::Url {

/// Names and values, in the order in which they travel.
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// A blank becomes "+"; control bytes, bytes beyond ASCII and reserved punctuation become "%2c" and the like.
std::string Escape(std::string_view text);
/// The inverse of Escape. A broken escape stays as it is.
std::string Unescape(std::string_view text);

/// "uid=a+b&p=2&": every parameter ends in "&", and names are not escaped.
std::string BuildQuery(const Parameters& parameters);
Parameters ParseQuery(std::string_view query);

/// The last step of an address's path: "check.php".
std::string_view EndpointOf(std::string_view url);
/// What follows an address's "?".
std::string_view QueryOf(std::string_view url);

}  // namespace ember::Url
