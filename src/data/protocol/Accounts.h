#pragma once

#include <cstddef>
#include <string_view>

namespace ember::protocol {

/// The version of the protocol that this build speaks.
inline constexpr int VERSION_TAG = 26;

/// A retrieval code is the account's id, a colon and this many characters of its token.
inline constexpr std::size_t RETRIEVAL_CODE_LENGTH = 8;
inline constexpr std::size_t FRIEND_CODE_LENGTH = 8;
inline constexpr int MAX_FRIENDS = 50;

inline constexpr int MIN_NICKNAME_LENGTH = 4;
inline constexpr int MAX_NICKNAME_LENGTH = 12;
/// What a player without a nickname is called.
inline constexpr std::string_view NO_NICKNAME = "Incognito";

/// Whether a nickname, once trimmed of blanks of any kind, is neither too short nor too long, and holds more
/// than accents. It is measured in UTF-16 units, as it is stored.
bool HasNicknameLength(std::string_view nickname);

}  // namespace ember::protocol
