#pragma once

#include <string_view>

#include "server/Answer.h"
#include "server/Dice.h"
#include "server/Request.h"
#include "server/Secrets.h"
#include "server/state/Account.h"
#include "server/state/Database.h"

namespace ember::server {

/// Everything that an endpoint works with, for the length of one request.
struct Call {
    const Request& request;
    std::string_view peer;
    Seconds now;
    Database& db;
    const Secrets& secrets;
    Dice& dice;
    /// False where the database takes no change: what would be done by the way then waits for a request that
    /// can write (rank rewards and the daily reward fallen due, a first target list).
    bool bWritable = true;
    /// The player who asks. What an endpoint changes here is stored for it.
    Account account;
};

}  // namespace ember::server
