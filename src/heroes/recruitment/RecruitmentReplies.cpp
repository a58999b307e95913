/*
 * Turns the server's replies on the recruitment screen into changes of the state in MainThread.
 * The small structs split the work: their constructors parse, and their Apply() methods store.
 * Each public function builds all it needs from the reply first, then applies it, saves, and
 * returns what the screen has to show. New fields should be read in that first part, because
 * parsing can throw.
 */
#include "heroes/recruitment/RecruitmentReplies.h"

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "data/MathLibrary.h"
#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "data/items/MiniEventYields.h"
#include "data/protocol/Recruitment.h"
#include "heroes/FreeResource.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember::recruitment {
namespace {

struct Balances {
    int gems, eliteTokens, superTokens, friendPoints;

    explicit Balances(const ServerReply& reply)
        : gems(reply.Int("g")),
          eliteTokens(reply.Int("et")),
          superTokens(reply.Int("st")),
          friendPoints(reply.Int("fp")) {}

    void Apply() const {
        MainThread::GetInstance().SetGems(gems);
        // The friend points go first here, although they are the last member.
        MainThread::GetInstance().SetWallet(friendPoints, eliteTokens, superTokens);
    }
};

// The reply tells how many seconds are left, and the constructor adds the present time to get a
// fixed end. With 3600 left, the offer ends an hour from now, however often the countdown is
// redrawn.
struct HireOffer {
    int heroID, copiesBought;
    double endTime;

    explicit HireOffer(const ServerReply& reply)
        : heroID(reply.Int("hid")),
          copiesBought(reply.Int("c")),
          endTime(MathLibrary::GetNowInSeconds() + reply.Number("sl")) {}

    void Apply() const { MainThread::GetInstance().SetHeroForHire(heroID, endTime, copiesBought); }
};

struct CollectTimer {
    double lastCollect, wait;

    explicit CollectTimer(const ServerReply& reply)
        : lastCollect(reply.LocalTime("fplr", "syt")), wait(reply.Number("fpt")) {}

    void Apply() const { MainThread::GetInstance().SetFPCollectData(lastCollect, wait); }
};

struct Draw {
    int heroID;
    double copies;
};

template <class Number>
Number Required(std::optional<Number> entry) {
    // Thrown while the reply is still being read, and so ahead of the first change to the player's
    // state.
    if (!entry) throw MalformedReply("a pack's list holds something other than a number");
    return *entry;
}

std::vector<int> ReadResources(const ServerReply& reply) {
    std::vector<int> ids;
    for (const std::string& entry : Split(reply.Text("rid"), ':')) {
        // Empty entries are passed over: 3::7 gives the IDs 3 and 7.
        if (!entry.empty()) ids.push_back(Required(ParseInt(entry)));
    }
    return ids;
}

// Pairs two lists by position: heroes 5:9 with copies 1:2 give one copy of hero 5 and two of hero
// 9.
std::vector<Draw> ReadDraws(const ServerReply& reply) {
    const auto ids = Split(reply.Text("hid"), ':');
    auto copies = Split(reply.Text("xp"), ':');
    // Makes the lists equally long; otherwise a short list of copies would be read past its end.
    // Surplus copies are dropped.
    copies.resize(ids.size());
    std::vector<Draw> draws;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].empty()) draws.push_back({Required(ParseInt(ids[i])), Required(ParseNumber(copies[i]))});
    }
    return draws;
}

double DogTagsFor(const std::vector<NewHeroData>& gains) {
    if (!MainThread::GetInstance().IsMiniEventCollecting(ItemDB::ITEM_ID_EVENT_ITEM_DOG_TAGS)) return 0;
    double tags = 0;
    for (const NewHeroData& gain : gains) {
        // Gains also hold free resources, which have no entry among the heroes to take a rarity
        // from.
        if (gain.heroID <= 0) continue;
        // Counted from common, so a common hero uses row 0 and an uncommon one row 1. Anything
        // below common earns no tags.
        const int grade = HeroDB::GetInstance().GetHeroData(gain.heroID).rarity - HeroData::RARITY_COMMON;
        if (grade >= 0) tags += RowOrFirst(MiniEventYields::DOG_TAGS_PER_HERO, grade);
    }
    return tags;
}

}  // namespace

int ApplyView(const ServerReply& reply) {
    const HireOffer offer(reply);
    const Balances balances(reply);
    const CollectTimer timer(reply);
    const int friends = reply.Int("nof");

    offer.Apply();
    timer.Apply();
    balances.Apply();
    MainThread::GetInstance().SaveData();
    return friends;
}

PackHaul ApplyPack(const ServerReply& reply) {
    const Balances balances(reply);
    const std::vector<int> resources = ReadResources(reply);
    const std::vector<Draw> draws = ReadDraws(reply);
    PackHaul haul;
    // Stays empty if the reply has no such entry, and the screen then keeps the number it had.
    if (reply["mtf"]) haul.moveTokens = reply.Int("mtf");

    balances.Apply();
    for (const int resourceID : resources) {
        haul.gains.push_back({resourceID, 1, 1});
        FreeResource::Credit(resourceID);
    }
    for (const Draw& draw : draws) haul.gains.push_back(NewHeroData::Grant(draw.heroID, draw.copies));
    // Has to wait until the draws are among the gains, as the tags are counted from them. The tags
    // thus come last in the reveal, after the resources and the heroes.
    if (const double tags = DogTagsFor(haul.gains); tags > 0) {
        haul.gains.push_back({protocol::RESOURCE_DOG_TAGS, 0, tags});
        MainThread::GetInstance().AddItem(ItemDB::ITEM_ID_EVENT_ITEM_DOG_TAGS, tags);
    }
    MainThread::GetInstance().SaveData();
    return haul;
}

NewHeroData ApplyHire(const ServerReply& reply) {
    const HireOffer offer(reply);
    const Balances balances(reply);

    // The offer in the reply serves twice: its hero is the one granted here, and its count of
    // copies becomes the stored one, from which the next price follows.
    const NewHeroData gain = NewHeroData::Grant(offer.heroID, 1);
    offer.Apply();
    balances.Apply();
    MainThread::GetInstance().SaveData();
    return gain;
}

int ApplyCollect(const ServerReply& reply) {
    // The first number is the whole new balance and replaces the stored one; the second is only
    // the gain, returned for display.
    const int balance = reply.Int("fp");
    const int earned = reply.Int("fpe");
    const CollectTimer timer(reply);

    MainThread::GetInstance().SetFP(balance);
    timer.Apply();
    MainThread::GetInstance().SaveData();
    return earned;
}

}  // namespace ember::recruitment
