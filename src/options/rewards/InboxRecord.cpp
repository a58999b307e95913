#include "options/rewards/InboxRecord.h"

#include <algorithm>

#include "core/ServerReply.h"
#include "data/RecordFields.h"

namespace ember {

std::vector<InboxRecord> InboxRecord::ReadAll(const ServerReply& reply) {
    const double serverNow = reply.Number("syt");
    const Json texts = reply.Document("r");
    std::vector<InboxRecord> records;
    for (std::size_t i = 0; i < texts.Count(); ++i) {
        RecordFields fields(texts["r" + std::to_string(i)].Text(), ';');
        records.push_back({.unclaimedRewardID = fields.Int(),
                           .reward = {fields.Int(), fields.Int(), fields.Int()},
                           .description = fields.Text(),
                           // One sent on a clock that runs ahead of the server's is new, not from the future.
                           .age = std::max(0.0, serverNow - fields.Number())});
        if (fields.IsBroken()) throw MalformedReply("broken inbox record");
    }
    return records;
}

}  // namespace ember
