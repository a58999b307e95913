#pragma once

#include <string>
#include <vector>

#include "data/protocol/Reward.h"

namespace ember {

class ServerReply;

/// A reward that waits on the server. It travels as "id;code;quantity;counter;description;time received".
struct InboxRecord {
    int unclaimedRewardID = 0;
    protocol::Reward reward;
    std::string description;
    double age = 0;  ///< in seconds, on the server's clock

    /// The records of a list reply. A broken one throws MalformedReply.
    static std::vector<InboxRecord> ReadAll(const ServerReply& reply);
};

}  // namespace ember
