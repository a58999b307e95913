/*
 * Reads a leaderboard record through the target parser and fills a row from it. Nothing on the row
 * is touched until the parse has succeeded.
 */
#include "pvp/lists/PvpLeaderboardItem.h"

#include <cstdint>

#include "data/protocol/Accounts.h"
#include "data/pvp/PvpTarget.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"

namespace ember {
namespace {

constexpr std::size_t SHORT_FORM_FIELDS = 5;
constexpr const char* DEFAULT_TEAM = "1000:1000:1:1:2:1:3:1:4:1";
constexpr int PODIUM_PLACES = 3;
/// Around the name, so that it reads in its own direction and the rank stays before it.
constexpr const char* FIRST_STRONG_ISOLATE = "\u2068";
constexpr const char* POP_DIRECTIONAL_ISOLATE = "\u2069";

}  // namespace

bool PvpLeaderboardItem::SetData(const std::string& data, const Json& progressRanks) {
    const bool bShortForm = Split(data, ':').size() == SHORT_FORM_FIELDS;
    const std::optional<PvpTarget> camp = PvpTarget::Parse(bShortForm ? DEFAULT_TEAM + data : data);
    if (!camp) return false;

    // Widened before the addition, so that even the largest int cannot overflow. A stored place of
    // 0 reads as #1, and places 0 to 2 get the trophy.
    const std::int64_t rank = std::int64_t{camp->winsAgainstTarget} + 1;
    const std::string name(camp->targetUsername.empty() ? protocol::NO_NICKNAME : camp->targetUsername);
    ShowCamp(*camp, "#" + std::to_string(rank) + ". " + FIRST_STRONG_ISOLATE + name + POP_DIRECTIONAL_ISOLATE,
             progressRanks);
    trophy_->SetActive(rank <= PODIUM_PLACES);
    return true;
}

}  // namespace ember
