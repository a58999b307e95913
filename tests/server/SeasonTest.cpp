/*
 * Plays the weekly season through requests against a clock that the tests move by hand: joining,
 * drawing targets, duels, battle tokens, the leaderboard and the rewards. Most steps depend on
 * those before, since points, tokens, timers and target lists build up on the server between
 * requests. The expected numbers are therefore running totals, and a step put in between shifts
 * those after it. Rivals are further devices on the same server, each with its own account.
 */
#include <set>

#include "server/ServerTest.h"
#include "support/Nicknames.h"

namespace ember::server {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class Season : public ServerTest {
protected:
    // The number decides the device, so a second call with the same number joins again as the same
    // player, with the new attack power.
    Client Rival(int number, double attackPower = 1000) {
        Client rival = Device("rival" + std::to_string(number));
        rival.JoinSeason("Rival " + std::to_string(number), attackPower);
        return rival;
    }

    Client ann = Device("ann");
};

/// In a leaderboard record, the place stands where a target record has the wins.
std::vector<int> Places(const std::vector<PvpTarget>& rows) {
    std::vector<int> places;
    for (const PvpTarget& row : rows) places.push_back(row.winsAgainstTarget);
    return places;
}

TEST_F(Season, JoiningNeedsANicknameAndATeamThatCannotBreakARecord) {
    const auto season = ann.EventID("pvp");
    const auto join = [&](const std::string& nickname, const std::string& team) {
        return ann.Error("pvp_join.php", {season, {"u", nickname}, {"d", team}, {"vt", "26"}});
    };
    // Leaves out the nickname altogether, which differs from sending an empty one.
    EXPECT_NE(ann.Error("pvp_join.php", {season, {"d", ann.team}, {"vt", "26"}}), "");
    // Length is counted in UTF-16 units. One emoji is 2 units and too short, seven are 14 and too
    // long, while two make 4 and are accepted below. "  Ann  " fails because only three letters
    // are left after trimming. Separators, angle brackets, control characters, line separators and
    // broken UTF-8 are refused at any length.
    for (const char* nickname :
         {"", "  Ann  ", "Thirteen char", "An:nie", "An;nie", "An#nie", "<b>Ann", "Annie>", "An\nnie",
          "An\x7fnie", "An\u0085nie", "An\u2028nie", "Ann\xc3", "Ann\xed\xa0\x80", "\U0001F600",
          "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"}) {
        EXPECT_NE(join(nickname, ann.team), "") << nickname;
    }
    // A team is ten numbers: nine or eleven are refused, and so are a negative number, NaN, one
    // too large for a double, and a word. The third may be at most 78 and the fourth at most 12,
    // values which the accepted team below uses.
    for (const char* team : {"1:1:1:1:0:0:0:0:0", "1:1:1:1:0:0:0:0:0:0:0", "-1:1:1:1:0:0:0:0:0:0",
                             "NaN:1:1:1:0:0:0:0:0:0", "1:1E+999:1:1:0:0:0:0:0:0", "1:1:79:1:0:0:0:0:0:0",
                             "1:1:1:13:0:0:0:0:0:0", "1:1:1:1:x:0:0:0:0:0"}) {
        EXPECT_NE(join("Annie", team), "") << team;
    }
    // None of the refusals above may have entered the player halfway.
    EXPECT_EQ(ann.Ask("pvp_status.php")["j"].Text(), "0");

    for (const std::string nickname : {"Zoë!", "ДвенадцатьЯя", R"(a"b\c{&+)", "\U0001F600\U0001F600"}) {
        // Joining again while already in the season replaces the nickname, so one player can try
        // them all.
        EXPECT_EQ(join("  " + nickname + " ", "9.99E+16:0:78:12:0:0:1:0:0:0"), "");
        EXPECT_EQ(ann.Ask("pvp_status.php")["u"].Text(), nickname);
        // The rival is made almost as strong, so that this player is among the nearest and appears
        // in the rival's list.
        EXPECT_THAT(Rival(1, 9e16).Targets(), Contains(Field(&PvpTarget::targetAP, 9.99e16)));
        EXPECT_THAT(Rival(1, 9e16).Targets(), Contains(Field(&PvpTarget::targetUsername, nickname)));
    }
}

TEST_F(Season, ANicknameIsTrimmedOfBlanksOfAnyKindAndOneOfNothingElseIsRefused) {
    const auto join = [&](const std::string& nickname) {
        Url::Parameters parameters{ann.EventID("pvp"), {"d", ann.team}, {"vt", "26"}};
        // An empty nickname is sent as no parameter at all.
        if (!nickname.empty()) parameters.emplace_back("u", nickname);
        return ann.Error("pvp_join.php", parameters);
    };
    // The first four are long enough by count, so only trimming can refuse them. The last one
    // shrinks to the three letters of "Ann", one short of the minimum.
    for (const char* blanks :
         {"\u00A0\u00A0\u00A0\u00A0", "\u3000\u3000\u3000\u3000", "\u200B\u200B\u200B\u200B",
          "\u00A0\u3000\u200B\u200D\u200E\u200F\u2060\uFEFF", "\u200BAnn\u200C"}) {
        EXPECT_NE(join(blanks), "") << blanks;
    }
    // Blanks go from both ends only; those between letters stay, even ones without width.
    const std::pair<const char*, const char*> trimmed[] = {
        {"\u00A0\u200BAnn\u00A0Bo\u3000", "Ann\u00A0Bo"},
        {"\u3000\uFEFFЁж\u3000ик\u200F\u00A0", "Ёж\u3000ик"},
        {"\u200E\u200Bلي\u200Bعلي\u2060", "لي\u200Bعلي"},
    };
    for (const auto& [typed, stored] : trimmed) {
        EXPECT_EQ(join(typed), "") << typed;
        EXPECT_EQ(ann.Ask("pvp_status.php")["u"].Text(), stored);
        EXPECT_THAT(Rival(1).Targets(), Contains(Field(&PvpTarget::targetUsername, stored)));
    }
}

TEST_F(Season, ANicknameIsStoredAsTypedOrRefusedAsTheGameChecksIt) {
    const Url::Parameters season{ann.EventID("pvp"), {"d", ann.team}, {"vt", "26"}};
    for (const auto& [typed, stored] : nicknames::TABLE) {
        // Copied for each row, so that the nicknames do not pile up in one request.
        Url::Parameters join = season;
        join.emplace_back("u", std::string(typed));
        // A row without a stored form is a nickname that has to be refused.
        if (!stored) {
            EXPECT_EQ(ann.Error("pvp_join.php", join), "Please pick a name within 4-12 characters long.")
                << typed;
            continue;
        }
        EXPECT_EQ(ann.Error("pvp_join.php", join), "") << typed;
        EXPECT_EQ(ann.Ask("pvp_status.php")["u"].Text(), *stored);
    }
}

TEST_F(Season, ALonePlayerMeetsWeakerAndStrongerCamps) {
    for (const double power : {3.0, 1000.0, 1e17}) {
        ann.JoinSeason("Annie", power);
        // The refresh of the round before started the timer, so the free one has to become due
        // again.
        clock.Advance(rules::FREE_REFRESH_INTERVAL);
        ann.Ask("pvp_refresh.php", {ann.EventID("pvp")});
        const auto targets = ann.Targets();
        EXPECT_THAT(targets, Contains(Field(&PvpTarget::targetAP, testing::Le(power / 2))));
        EXPECT_THAT(targets, Contains(Field(&PvpTarget::targetAP, testing::Gt(power))));
        std::set<int> ids;
        for (const PvpTarget& target : targets) ids.insert(target.targetUserID);
        // The list has six targets, and a camp listed twice would leave fewer IDs.
        EXPECT_EQ(ids.size(), 6u);
    }
}

TEST_F(Season, TargetsAreThePlayersNearestInStrength) {
    // Far too strong to be a fair target: as long as it is the only other player, camps have to
    // fill the list instead.
    Rival(0, 1e9);
    ann.JoinSeason("Annie", 5050);
    EXPECT_THAT(ann.Targets(), Each(Field(&PvpTarget::targetAP, testing::Lt(1e4))));

    // Powers run from 100 to 10,000 with the player in the middle. Within 1200 of 5050 lie rivals
    // 39 to 62, 24 in all, enough for six targets with room for chance.
    for (int i = 1; i <= 100; ++i) Rival(i, 100 * i);
    ann.Ask("pvp_refresh.php", {ann.EventID("pvp")});
    EXPECT_THAT(ann.Targets(), Each(Field(&PvpTarget::targetUsername, testing::StartsWith("Rival"))));
    EXPECT_THAT(ann.Targets(), Each(Field(&PvpTarget::targetAP, testing::DoubleNear(5050, 1200))));
}

TEST_F(Season, RivalsEquallyNearAreDrawnFromAllOfThemAsTheDiceFall) {
    // Every starter team has the same attack power, and the index orders equals by the time they joined.
    const auto draw = [this] {
        // A new server with the same seed and an empty database, so both draws start alike.
        server.emplace(":memory:", clock, 7);
        std::vector<Client> players;
        for (int i = 0; i < 100; ++i) players.push_back(Rival(i));
        std::vector<int> drawn;
        for (int i = 0; i < 100; ++i) {
            // Keeps the first two of every five, 40 players spread evenly over the order of
            // joining.
            if (i % 5 >= 2) continue;
            for (const PvpTarget& target : players[i].Targets()) drawn.push_back(target.targetUserID);
        }
        std::set<int> early;
        for (int i = 0; i < 50; ++i) early.insert(std::stoi(players[i].id));
        return std::pair(drawn, early);
    };
    const auto [drawn, early] = draw();
    ASSERT_EQ(drawn.size(), 40 * 6);
    const std::set<int> rivals(drawn.begin(), drawn.end());
    // Taking the first six in index order would yield about seven different rivals in all, far
    // below this bound.
    EXPECT_GE(rivals.size(), 60) << "of the 99 who qualify";
    // Guards against the opposite lean, towards those who joined late.
    EXPECT_GE(std::ranges::count_if(rivals, [&](int rival) { return early.contains(rival); }), 25)
        << "of the 50 who joined first";
    // Compares the lists in order, not just the set of rivals.
    EXPECT_EQ(draw().first, drawn) << "the same seed draws the same lists";
}

TEST_F(Season, ARefreshIsFreeOnItsTimerAndCostsGemsBefore) {
    const auto season = ann.EventID("pvp");
    EXPECT_THAT(ann.Error("pvp_refresh.php", {season}), HasSubstr("not joined"));
    ann.JoinSeason("Annie");
    ann.Ask("pvp_refresh.php", {season});
    const Json status = ann.Ask("pvp_status.php");

    // One second before the free refresh is due.
    clock.Set(status["lr"].AsNumber() + status["rt"].AsNumber() - 1);
    EXPECT_THAT(ann.Error("pvp_refresh.php", {season}), HasSubstr("not ready"));
    // Paying skips the wait but needs the gems, and the player has none yet.
    EXPECT_THAT(ann.Error("pvp_refresh.php", {season, {"p", "1"}}), HasSubstr("enough gems"));
    ann.Buy("gems70");
    EXPECT_EQ(ann.Ask("pvp_refresh.php", {season, {"p", "1"}})["g"].AsInt(), 70 - status["rc"].AsInt());
    // This reaches the moment when the free refresh was due all along, so the paid one must not
    // have restarted the timer.
    clock.Advance(1);
    ann.Ask("pvp_refresh.php", {season});
}

TEST_F(Season, ADuelCostsTokensEarnsPointsAndEndsAtThreeWins) {
    ann.JoinSeason("Annie");
    const int weaker = ann.Targets().at(0).targetUserID;
    const int stronger = ann.Targets().at(1).targetUserID;
    struct Step {
        std::string endpoint;
        int target;
        bool bWon;
        int earned;
        int tokensLeft;
    };
    int points = 0;
    // Tokens start at 200; a cripple costs 5 and an attack 10, won or lost. A won attack earns 15
    // against the weaker target and 25 against the stronger, and the third win over the same
    // target earns 40.
    for (const Step& step : std::vector<Step>{{"pvp_cripple.php", weaker, true, 5, 195},
                                              {"pvp_cripple.php", weaker, false, 1, 190},
                                              {"pvp_attack.php", weaker, false, 2, 180},
                                              {"pvp_attack.php", stronger, true, 25, 170},
                                              {"pvp_attack.php", weaker, true, 15, 160},
                                              {"pvp_attack.php", weaker, true, 15, 150},
                                              {"pvp_attack.php", weaker, true, 40, 140}}) {
        const Json result = ann.Ask(step.endpoint, ann.Report(step.target, step.bWon));
        EXPECT_EQ(result["pe"].AsInt(), step.earned);
        // The total is carried along inside the comparison, which evaluates it once per step; it
        // ends at 103.
        EXPECT_EQ(result["p"].AsInt(), points += step.earned);
        EXPECT_EQ(result["bt"].AsInt(), step.tokensLeft);
        for (const char* member : {"w", "st", "lt", "tt", "ur"})
            EXPECT_TRUE(result[member].TryNumber()) << member;
    }
    // The cripple that succeeded at the start is not among the three, as only won attacks count.
    EXPECT_EQ(ann.Targets().at(0).winsAgainstTarget, 3);
    EXPECT_THAT(ann.Error("pvp_attack.php", ann.Report(weaker, true)), HasSubstr("already defeated"));
    EXPECT_THAT(ann.Error("pvp_attack.php", ann.Report(std::stoi(ann.id), true)), HasSubstr("not on your"));
}

TEST_F(Season, BattleTokensRunOutAndComeBackUpToTheirCap) {
    ann.JoinSeason("Annie");
    const Url::Parameters report = ann.Report(ann.Targets().at(0).targetUserID, false);
    // 20 attacks at 10 tokens use up the full 200.
    for (int i = 0; i < 20; ++i) ann.Ask("pvp_attack.php", report);
    const double emptiedAt = clock.Now();

    // One token returns every 120 seconds, so this is one second short of the tenth: an attack at
    // 10 is refused, while a cripple at 5 leaves 9 - 5 = 4.
    clock.Advance(9 * 120 + 119);
    EXPECT_THAT(ann.Error("pvp_attack.php", report), HasSubstr("battle tokens"));
    const Json result = ann.Ask("pvp_cripple.php", report);
    EXPECT_EQ(result["bt"].AsInt(), 4);
    EXPECT_EQ(result["lt"].AsNumber(), emptiedAt + 9 * 120) << "the time towards the next token is kept";

    // A day would bring 720 tokens, but the balance stops at 200, and the attack leaves 190.
    clock.Advance(rules::DAY);
    EXPECT_EQ(ann.Ask("pvp_attack.php", report)["bt"].AsInt(), 190);
    EXPECT_EQ(ann.Ask("pvp_status.php")["bt"].AsInt(), 190) << "time spent at the cap is not saved up";
}

TEST_F(Season, ComputerCampsFillTheLeaderboardUntilPlayersDo) {
    ann.JoinSeason("Annie");
    const auto season = ann.EventID("pvp");
    Json board = ann.Ask("pvp_ranks.php", {season});
    EXPECT_THAT(Places(Camps(board["tl"])), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Places count from 0, so the only player is last of thirty, behind 29 camps. The list around
    // a player reaches two places up and two down, as far as there are any.
    EXPECT_THAT(Places(Camps(board["nl"])), ElementsAre(27, 28, 29));
    EXPECT_EQ(Camps(board["nl"]).back().targetUsername, "Annie");

    // Rival i ends with 2 * i points, so Annie, who entered first, is just ahead of rival 15.
    const auto lose = [](const Client& client, int duels) {
        // 30 duels cost 300 tokens, more than the 200 a player starts with, so more are bought
        // first.
        client.Buy("gems70");
        client.Ask("shop.php", {{"si", "battle_tokens"}});
        const Url::Parameters report = client.Report(client.Targets().at(0).targetUserID, false);
        for (int i = 0; i < duels; ++i) client.Ask("pvp_attack.php", report);
    };
    lose(ann, 15);
    for (int i = 1; i <= 30; ++i) lose(Rival(i), i);
    board = ann.Ask("pvp_ranks.php", {season});
    EXPECT_EQ(Camps(board["tl"]).at(0).targetUsername, "Rival 30");
    const auto nearby = Camps(board["nl"]);
    // Rivals 16 to 30 are ahead, which puts Annie at place 15, with rivals 17 and 16 above her and
    // 15 and 14 below.
    EXPECT_THAT(Places(nearby), ElementsAre(13, 14, 15, 16, 17));
    EXPECT_EQ(nearby.at(1).targetUsername, "Rival 16");
    EXPECT_EQ(nearby.at(2).targetUserID, std::stoi(ann.id));
    EXPECT_EQ(nearby.at(3).targetUsername, "Rival 15");

    // Rivals 30 to 21 hold places 0 to 9, so rival 20 is at 10. Places 8 and 9 are already in the
    // top list and are not repeated; rival 21 is in it and gets no second list.
    EXPECT_THAT(Places(Camps(Device("rival20").Ask("pvp_ranks.php", {season})["nl"])),
                ElementsAre(10, 11, 12));
    EXPECT_THAT(Camps(Device("rival21").Ask("pvp_ranks.php", {season})["nl"]), IsEmpty());
}

TEST_F(Season, RunsFromItsStartToItsRewards) {
    SetDate(3, 12, 0, 0);
    ann.JoinSeason("Annie");
    const Client away = Rival(1);
    const auto season = ann.EventID("pvp");
    while (ann.Ask("pvp_status.php")["bp"].AsInt() < 6500) ann.WinDuel();

    // Whatever the lists promise is what arrives.
    const Json lists = ann.Ask("pvp_rewards.php", {season});
    // Writes inbox entries in the form of the reward lists, a goal followed by its prizes, so that
    // promise and payment can be compared as text.
    const auto prize = [](const std::string& goal, const auto& inbox) {
        std::string record = goal;
        for (const auto& fields : inbox) record += ":" + fields[1] + "#" + fields[2] + "#" + fields[3];
        return record;
    };
    std::vector<std::string> milestones;
    for (const std::string& goal : Records(ann.Ask("pvp_status.php")["pvpepr"])) {
        milestones.push_back(prize(goal, ann.Inbox("reached " + goal + " points")));
    }
    EXPECT_EQ(milestones, Records(lists["p"]));

    // The last minute of the season. The report is put together now, while there is still a target
    // list, and sent once the season is over.
    SetDate(3, 18, 22, 59);
    EXPECT_THAT(ann.Inbox("rank"), IsEmpty());
    const Url::Parameters lateReport = ann.Report(ann.Targets().at(1).targetUserID, true);
    SetDate(3, 18, 23, 0);
    EXPECT_THAT(ann.Error("pvp_attack.php", lateReport), HasSubstr("not running"));
    // After the end the same season is still shown for a while, though the player no longer counts
    // as joined.
    EXPECT_EQ(ann.EventID("pvp"), season);
    EXPECT_EQ(ann.Ask("pvp_status.php")["j"].Text(), "0");
    EXPECT_EQ(prize("1", ann.Inbox("rank 1")), Records(lists["r"]).at(0));
    EXPECT_EQ(Camps(ann.Ask("pvp_ranks.php", {season})["tl"]).at(0).targetUsername, "Annie");

    // By now the next season is announced, half an hour before it starts at midnight, and cannot
    // be joined yet.
    SetDate(3, 18, 23, 30);
    const Json announced = ann.Ask("pvp_status.php");
    EXPECT_EQ(announced["ds"].AsNumber(), clock.Now() + 30 * 60);
    EXPECT_EQ(announced["bp"].Text(), "0");
    EXPECT_NE(ann.Error("pvp_join.php", {ann.EventID("pvp"), {"d", ann.team}, {"vt", "26"}}), "");

    // The rival has sent nothing since joining. Its first request, months later and to another
    // event's endpoint, still brings the reward: with no points it came last, at rank 30.
    SetDate(9, 1);
    EXPECT_EQ(away.Ask("me_status.php")["ur"].Text(), "1");
    EXPECT_EQ(prize("50", away.Inbox("rank 30")), Records(lists["r"]).at(4));
    EXPECT_EQ(prize("1", ann.Inbox("rank")), Records(lists["r"]).at(0)) << "paid once";
}

}  // namespace
}  // namespace ember::server
