#pragma once

#include <optional>
#include <vector>

#include "heroes/NewHeroPopup.h"

namespace ember {

class ServerReply;

/// What the server's answers on the recruitment screen do to the player's state. Each reads the whole reply
/// before it changes anything, so one that is malformed changes nothing, and each saves.
namespace recruitment {

struct PackHaul {
    std::vector<NewHeroData> gains;  ///< in the order of their reveal
    std::optional<int> moveTokens;
};

/// Returns the number of friends.
int ApplyView(const ServerReply& reply);
PackHaul ApplyPack(const ServerReply& reply);
NewHeroData ApplyHire(const ServerReply& reply);
/// Returns the friend points earned.
int ApplyCollect(const ServerReply& reply);

}  // namespace recruitment
}  // namespace ember
