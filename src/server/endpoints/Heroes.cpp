/*
 * Opens hero packs, sells the rotating Hero For Hire and lists the experience of the heroes owned.
 * Both ways of buying check the offer, take the price and then pass each hero to one helper, which
 * credits it and counts it for the scavenge quests. A pack's rarity comes from its displayed odds,
 * and each draw may also find move tokens for the quest map. The hire offer is computed from the
 * local time alone, so nothing about it is stored but the copies an account has bought and when.
 */
#include "data/heroes/HeroDB.h"
#include "data/protocol/Recruitment.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

// The pack data is dereferenced unchecked, so each standing or limited pack id must have an entry
// in the hero database.
const HeroPackData& PackOnSale(int packID, Seconds now) {
    const bool bStanding = std::ranges::count(protocol::STANDING_PACKS, packID) > 0;
    if (!bStanding && packID != LimitedPackAt(now)) throw Refusal("This hero pack is not on sale.");
    return *HeroDB::GetInstance().GetPackData(packID);
}

int TopRarityOf(const HeroPackData& pack) {
    switch (pack.type) {
        case HeroPackData::TYPE_SUPER: return HeroData::RARITY_LEGENDARY;
        case HeroPackData::TYPE_ELITE: return HeroData::RARITY_RARE;
        default: return HeroData::RARITY_UNCOMMON;
    }
}

/// The 14 of "1:14".
int OneIn(std::string_view odds) {
    return ParseInt(odds.substr(odds.find(':') + 1)).value();
}

/// One roll decides between the pack's three rarities, so that both of the odds shown hold exactly.
int RollRarity(const HeroPackData& pack, Dice& dice) {
    // With odds of 1:10 and 1:5 the roll has 50 outcomes: 0 to 4 give the top rarity (5/50 =
    // 1/10), 5 to 14 the second (10/50 = 1/5), and the other 35 the lowest. Both numbers must be
    // at least 2, or the first two bands would not fit into the range.
    const int top = OneIn(pack.odds1);
    const int second = OneIn(pack.odds2);
    const int roll = dice.Below(top * second);
    if (roll < second) return TopRarityOf(pack);
    if (roll < second + top) return TopRarityOf(pack) - 1;
    return TopRarityOf(pack) - 2;
}

void Recruit(Call& call, int heroID, int rarity) {
    call.account.Receive(call.db, protocol::Hero(heroID));
    CountScavengeTask(call, ScavengeEventData::TASK_RECRUIT_HERO_ALL);
    // The task is found by its distance from the common one, so the task constants must follow the
    // order of the rarities.
    CountScavengeTask(call, ScavengeEventData::TASK_RECRUIT_HERO_COMMON + rarity - HeroData::RARITY_COMMON);
}

}  // namespace

Reply OpenPack(Call& call) {
    const HeroPackData& pack = PackOnSale(call.request.Number("pid", 0), call.now);
    const protocol::PackPayment* payment = protocol::FindPackPayment(call.request.Text("pt"));
    // The means of payment must belong to this type of pack, or the price of one type would open
    // another.
    if (!payment || payment->packType != pack.type)
        throw Refusal("This hero pack cannot be bought that way.");
    call.account.Pay(payment->price);

    std::vector<std::string> resources;
    std::vector<std::string> heroes;
    int moveTokens = 0;
    for (int draw = 0; draw < payment->draws; ++draw) {
        const int rarity = RollRarity(pack, call.dice);
        if (rarity == HeroData::RARITY_RESOURCE) {
            // A resource is only named in the reply; the account is not credited with it here.
            resources.push_back(std::to_string(call.dice.Pick(protocol::PACK_RESOURCES)));
        } else {
            const int heroID = call.dice.Pick(HeroDB::GetInstance().GetPackHeroes(pack.packID, rarity));
            Recruit(call, heroID, rarity);
            heroes.push_back(std::to_string(heroID));
        }
        moveTokens += FindMoveTokens(call, rules::MOVE_TOKENS_PER_DRAW);
    }
    // "xp" needs one entry for each hero in "hid": three heroes give "1:1:1".
    const std::vector<std::string> oneCopyEach(heroes.size(), "1");
    return WalletAnswer(call.account)
        .Set("rid", Join(resources, ":"))
        .Set("hid", Join(heroes, ":"))
        .Set("xp", Join(oneCopyEach, ":"))
        .Set("mtf", moveTokens);
}

Reply HeroForHire(Call& call) {
    Account& account = call.account;
    const auto& candidates =
        HeroDB::GetInstance().GetPackHeroes(rules::HERO_FOR_HIRE_PACK, HeroData::RARITY_LEGENDARY);
    // The offer changes at midnight, every third day.
    const auto offerAt = [](Seconds moment) { return LocalTimeAt(moment) / rules::HERO_FOR_HIRE_DURATION; };
    // This numbers the three-day periods: local day 7 falls in period 2, and with five candidates
    // that picks index 2.
    const Seconds offer = offerAt(call.now);
    const int heroID = candidates.at(offer % candidates.size());
    // Copies bought in an earlier period do not count. The stored number stays stale until the
    // next purchase overwrites it together with the time.
    int copies = offerAt(account.lastHireAt) == offer ? account.copiesHired : 0;

    const std::string& command = call.request.Text("c");
    if (command == "buy") {
        if (copies >= protocol::HERO_FOR_HIRE_MAX_BUY) throw Refusal("This Hero For Hire is sold out.");
        // The price depends on the copies already bought, so it must be worked out before the
        // count goes up.
        account.Pay(protocol::Gems(protocol::HeroForHireCost(copies)));
        Recruit(call, heroID, HeroData::RARITY_LEGENDARY);
        account.copiesHired = ++copies;
        account.lastHireAt = call.now;
    } else if (command != "view") {
        Request::RefuseParameter("c");
    }

    Answer answer = WalletAnswer(account);
    answer.Set("hid", heroID)
        .Set("c", copies)
        .Set("sl", MomentOf((offer + 1) * rules::HERO_FOR_HIRE_DURATION) - call.now);
    DescribeFriendPoints(call, answer);
    return answer;
}

Reply HeroExperience(Call& call) {
    Rows rows =
        call.db.Query("SELECT hero, experience FROM heroes WHERE account = ? ORDER BY hero", call.account.id);
    std::vector<std::string> records;
    while (rows.Next()) records.push_back(rows.Text(0) + "#" + rows.Text(1));
    return Answer().Set("r", ListText(records));
}

}  // namespace ember::server
