#include "data/protocol/Accounts.h"

#include "platform/Strings.h"

namespace ember::protocol {

bool HasNicknameLength(std::string_view nickname) {
    constexpr char32_t LAST_SINGLE_UNIT = 0xFFFF;
    // Accents on nothing are as good as no name.
    if (HoldsOnlyBlanks(nickname)) return false;
    int units = 0;
    for (char32_t character : DecodeUtf8(TrimAnyBlanks(nickname)))
        units += character > LAST_SINGLE_UNIT ? 2 : 1;
    return units >= MIN_NICKNAME_LENGTH && units <= MAX_NICKNAME_LENGTH;
}

}  // namespace ember::protocol
