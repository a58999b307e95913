#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The 16 bytes of the MD5 digest (RFC 1321).
std::string Md5(std::string_view bytes);

}  // namespace ember
