/*
 * Checks the timed events from the outside: the calendar, the gather, the mini event, the quest
 * map and the scavenge chain. The tests move the fixture's clock to the edge of an event, take
 * part through its requests, and then move past its end to see what closes and what can still be
 * read. The ID of an event is taken from the server and sent back with each request, so it must be
 * fetched while that event is the current one. Milestone and rank rewards are checked in Ann's
 * inbox, which outlasts the event.
 */
#include <map>
#include <set>

#include "server/ServerTest.h"

namespace ember::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Events : public ServerTest {
protected:
    // The prefix picks both the endpoint and the event: ge leads to ge_exchange.php with the
    // current gather's ID. Since the ID is looked up on each call, use this only while the event
    // runs; a test of a finished event sends the ID it kept.
    Json Exchange(const std::string& prefix, int items) {
        return ann.Ask(prefix + "_exchange.php", {ann.EventID(prefix), {"noi", std::to_string(items)}});
    }

    /// Does one deed towards a task that the server counts.
    void WorkOn(int taskType) {
        // Every deed begins with a won duel, which is all that a victory task needs. A cripple
        // task adds a report on the second target, and any other type a pack opened with 50 of the
        // 70 gems bought just before it.
        ann.WinDuel();
        if (taskType == ScavengeEventData::TASK_PVP_CRIPPLE) {
            ann.Ask("pvp_cripple.php", ann.Report(ann.Targets().at(1).targetUserID, true));
        } else if (taskType != ScavengeEventData::TASK_PVP_VICTORY) {
            ann.Buy("gems70");
            ann.Ask("tokens.php", {{"pid", "1"}, {"pt", "ge50"}});
        }
    }

    Client ann = Device("ann");
};

TEST_F(Events, TheCalendarAlwaysHasASeasonOneBigEventAndAMiniEvent) {
    for (const int year : {2019, 2026, 2400}) {
        std::map<std::string, int> lastIDs;
        std::set<int> miniKinds;
        for (int day = 1; day <= 45; ++day) {
            // The days run on past the end of January, so DateTime has to carry them over: day 32
            // stands for 1 February.
            clock.Set(DateTime{year, 1, day, 12}.ToSeconds());
            std::string running;
            for (const std::string prefix : {"pvp", "me", "ge", "qme", "se"}) {
                const Json status = ann.Ask(prefix + "_status.php", {{"c", "1"}});
                const int id = std::stoi(ann.EventID(prefix).second);
                EXPECT_EQ(status["st"].AsNumber(), clock.Now());
                EXPECT_TRUE(status["ur"].TryInt());
                // A gather or a quest map is still named after its end, until the next one begins.
                const bool bKeepsItsLast = prefix == "ge" || prefix == "qme";
                if (bKeepsItsLast) {
                    EXPECT_NE(id, 0) << prefix;
                }
                // An ID of 0 means that there is no such event that day. Skipping it here keeps it
                // out of lastIDs, so the size check below proves that every kind turned up in the
                // 45 days.
                if (id == 0) continue;
                EXPECT_LE(status["ds"].AsNumber(), clock.Now());
                // The exchange stores today's ID and returns the one before it, or 0 the first
                // time, so IDs may stay or grow from day to day but never fall.
                EXPECT_GE(id, std::exchange(lastIDs[prefix], id));
                // An event is over at the very second of its end, so the end must lie strictly
                // after now to count as running.
                if (status["ds"].AsNumber() + status["d"].AsNumber() > clock.Now()) {
                    running += prefix + " ";
                } else {
                    EXPECT_TRUE(bKeepsItsLast) << prefix << " " << id;
                }
            }
            // The names are in the order of the inner loop, so each day must have a season and a
            // mini event, and exactly one of the other three.
            EXPECT_THAT(running, testing::AnyOf("pvp me ge ", "pvp me qme ", "pvp me se "));
            // The kind of a mini event is its ID modulo 5, and all five must come round within the
            // 45 days.
            miniKinds.insert(lastIDs["me"] % 5);
        }
        EXPECT_EQ(lastIDs.size(), 5u);
        EXPECT_EQ(miniKinds.size(), 5u);
    }
}

TEST_F(Events, GatherRunsFromItsStartToItsRewards) {
    SetDate(3, 13, 0, 0);
    const auto event = ann.EventID("ge");
    EXPECT_EQ(ann.Ask("ge_status.php")["j"].Text(), "0");
    EXPECT_THAT(ann.Error("ge_exchange.php", {event, {"noi", "1"}}), HasSubstr("not joined"));
    ann.Ask("ge_join.php", {event, {"u", "Annie"}, {"d", ann.team}, {"vt", "26"}});

    // Each item is worth one point here, and the first milestone is at 500. So 499 items reach
    // nothing, the 500th does, and the 501st brings no new one. Another 2499 make 3000, by which
    // three milestones have paid.
    EXPECT_EQ(Exchange("ge", 499)["ur"].Text(), "0");
    EXPECT_EQ(Exchange("ge", 1)["ur"].Text(), "1");
    EXPECT_EQ(Exchange("ge", 1)["ur"].Text(), "0") << "no new milestone";
    EXPECT_EQ(Exchange("ge", 2499)["pe"].AsInt(), 2499);
    EXPECT_EQ(ann.Inbox("reached").size(), 3u);

    ann.Ask("ge_join.php", {event, {"d", ann.team}, {"vt", "26"}});
    const Json status = ann.Ask("ge_status.php");
    EXPECT_EQ(status["j"].Text(), "1");
    EXPECT_EQ(status["p"].AsInt(), 3000) << "joining again keeps the points";
    EXPECT_EQ(Records(status["gepr"]).size(), Records(ann.Ask("ge_rewards.php", {event})["p"]).size());

    // The gather ends at exactly this time, so its start plus its length equals the clock and it
    // already counts as ended.
    SetDate(3, 19, 23, 0);
    const Json ended = ann.Ask("ge_status.php");
    EXPECT_EQ(ended["geid"].Text(), event.second) << "named until the next gather, for its ranks";
    EXPECT_EQ(ended["ds"].AsNumber() + ended["d"].AsNumber(), clock.Now());
    EXPECT_EQ(ended["j"].Text(), "0") << "nobody takes part any more";
    EXPECT_EQ(ended["p"].AsInt(), 3000);
    EXPECT_THAT(ann.Error("ge_exchange.php", {event, {"noi", "1"}}), HasSubstr("not running"));
    EXPECT_THAT(ann.Error("ge_join.php", {event, {"d", ann.team}, {"vt", "26"}}), HasSubstr("not running"));
    // In a list of ranks winsAgainstTarget carries the rank counted from zero, so one is added to
    // match the text of the reward.
    const PvpTarget own = Camps(ann.Ask("ge_ranks.php", {event})["nl"]).at(2);
    EXPECT_EQ(own.targetUsername, "Annie");
    EXPECT_EQ(ann.Inbox("rank " + std::to_string(own.winsAgainstTarget + 1)).size(), 2u);

    SetDate(4, 2, 23, 59);
    EXPECT_EQ(ann.EventID("ge"), event);
    // The next gather begins at midnight with the following ID and no points. The rank rewards of
    // the last one must not be sent a second time, so there are still two.
    SetDate(4, 3, 0, 0);
    EXPECT_EQ(ann.EventID("ge").second, std::to_string(std::stoi(event.second) + 1));
    EXPECT_EQ(ann.Ask("ge_status.php")["p"].Text(), "0");
    EXPECT_EQ(ann.Inbox("rank").size(), 2u);
}

TEST_F(Events, AMiniEventPaysItsThreeMilestonesOnce) {
    const auto event = ann.EventID("me");
    // Each record is the points needed, then the reward's type, quantity and a third number: 1000
    // points bring 200 of type 1, which shows up as fp in the wallet at the end.
    EXPECT_THAT(Records(ann.Ask("me_status.php")["mepr"]),
                ElementsAre("1000:1#200#0", "2500:2#50#0", "5000:4#40#0"));
    EXPECT_EQ(Exchange("me", 999)["ur"].Text(), "0");
    // This goes from 999 to 5000 points and passes all three milestones in one exchange. The reply
    // says 1, so ur is a flag here and not a count.
    EXPECT_EQ(Exchange("me", 4001)["ur"].Text(), "1");
    EXPECT_EQ(Exchange("me", 5000)["ur"].Text(), "0");
    EXPECT_EQ(ann.Ask("me_status.php")["p"].AsInt(), 10000);

    SetDate(3, 18, 0, 0);
    EXPECT_NE(ann.Error("me_exchange.php", {event, {"noi", "1"}}), "");
    EXPECT_EQ(ann.Ask("me_status.php")["p"].Text(), "0");
    // The event is over, but what was earned in it can still be claimed.
    const Json wallet = ann.Ask("unclaimed.php", {{"c", "all"}});
    EXPECT_EQ(wallet["fp"].AsInt(), 200);
    EXPECT_EQ(wallet["et"].AsInt(), 50);
    EXPECT_EQ(wallet["g"].AsInt(), 40);
}

TEST_F(Events, MoveTokensComeFromMissionsPacksAndDuelsWhileTheMapIsOpen) {
    ann.Buy("gems200");
    const auto openPack = [&] {
        return ann.Ask("tokens.php", {{"pid", "1"}, {"pt", "ge50"}})["mtf"].AsInt();
    };
    // The quest map is not open yet, so a pack brings no move tokens.
    EXPECT_EQ(openPack(), 0);

    SetDate(3, 20, 0, 0);
    ann.JoinSeason("Annie");
    const auto winMission = [&] { return ann.Ask("qme_mission.php", {ann.EventID("qme")})["mtf"].AsInt(); };
    const auto attack = [&](bool bWon) {
        return ann.Ask("pvp_attack.php", ann.Report(ann.Targets().at(0).targetUserID, bWon))["mtf"].AsInt();
    };
    int held = 0;
    // A braced list is evaluated from left to right, so the mission, the pack and the won duel
    // happen in that order, each exactly once.
    for (const int found : {winMission(), openPack(), attack(true)}) {
        EXPECT_GT(found, 0);
        held += found;
    }
    // The clock has not moved since the first mission, so a second one wins no tokens, and neither
    // does a lost duel. The total below therefore has to equal the three finds.
    EXPECT_EQ(winMission(), 0);
    EXPECT_EQ(attack(false), 0);
    EXPECT_EQ(ann.Ask("qme_status.php")["t"].AsInt(), held);
}

TEST_F(Events, TheQuestMapRunsRoundALapToItsRewards) {
    SetDate(3, 20, 0, 0);
    const auto event = ann.EventID("qme");
    EXPECT_THAT(ann.Error("qme_move.php", {event}), HasSubstr("move tokens"));
    int tokens = 0;
    // Step n of a lap costs 5 * n tokens, so 70 steps take 5 * 70 * 71 / 2 = 12425, and the first
    // step of the second lap 5 more: 12430. A mission does not pay again at once, so the clock
    // advances ten minutes after each.
    while (tokens < 12'430) {
        tokens += ann.Ask("qme_mission.php", {event})["mtf"].AsInt();
        clock.Advance(600);
    }

    int points = 0;
    for (int step = 1; step <= 71; ++step) {
        const Json move = ann.Ask("qme_move.php", {event});
        // The price falls back to 5 at step 71, where the second lap begins, while n goes on
        // counting across laps.
        EXPECT_EQ(move["t"].AsInt(), tokens -= step <= 70 ? 5 * step : 5);
        EXPECT_EQ(move["n"].AsInt(), step);
        EXPECT_EQ(move["p"].AsInt(), points += move["pe"].AsInt());
        // Only the move that completes the lap earns more than POINTS_PER_LAP.
        EXPECT_EQ(move["pe"].AsInt() > rules::POINTS_PER_LAP, step == 70);
    }
    EXPECT_EQ(ann.Ask("qme_status.php")["n"].AsInt(), 71);
    EXPECT_EQ(ann.Inbox("reached 12000").size(), 1u);
    const PvpTarget leader = Camps(ann.Ask("qme_ranks.php", {event})["tl"]).at(0);
    EXPECT_EQ(leader.targetUserID, std::stoi(ann.id)) << "listed without a nickname or a team";

    SetDate(3, 27);
    EXPECT_NE(ann.Error("qme_move.php", {event}), "");
    EXPECT_EQ(ann.Inbox("Dizoz'u Devuvoz: finished at rank").size(), 2u);
    // The board and its standings can still be looked at.
    const Json ended = ann.Ask("qme_status.php");
    EXPECT_EQ(ended["qmeid"].Text(), event.second);
    EXPECT_LT(ended["ds"].AsNumber() + ended["d"].AsNumber(), clock.Now());
    EXPECT_EQ(ended["n"].AsInt(), 71);
    EXPECT_EQ(ended["p"].AsInt(), points);
    const Json ranks = ann.Ask("qme_ranks.php", {event});
    // The leaders and the neighbours come as two lists. Joined together they must hold Ann once,
    // so she is neither missing nor repeated.
    std::vector<PvpTarget> listed = Camps(ranks["tl"]);
    std::ranges::copy(Camps(ranks["nl"]), std::back_inserter(listed));
    EXPECT_EQ(std::ranges::count(listed, std::stoi(ann.id), &PvpTarget::targetUserID), 1);
    EXPECT_FALSE(Records(ann.Ask("qme_rewards.php", {event})["r"]).empty());
}

TEST_F(Events, TheScavengeChainRunsToItsEndAndCanStillBeShown) {
    SetDate(3, 27);
    ann.JoinSeason("Annie");
    const auto event = ann.EventID("se");
    // The quests come as JSON text inside the JSON reply, so they are parsed a second time; the
    // counts in qd are packed the same way.
    const Json quests = Json::Parse(ann.Ask("se_status.php")["q"].Text());
    // A task is a pair of type and number needed, and qd is keyed by type. The status is asked
    // anew on each call, so the count includes the latest deed; value() throws if the type is not
    // there.
    const auto countOf = [&](const Json& task) {
        return Json::Parse(ann.Ask("se_status.php")["qd"].Text())[task.At(0).Text()].TryInt().value();
    };

    for (std::size_t number = 1; number <= quests.Count(); ++number) {
        SCOPED_TRACE(number);
        const Json& quest = quests["q" + std::to_string(number)];
        ASSERT_EQ(ann.Ask("se_status.php")["qi"].Text(), std::to_string(number));
        // Every quest starts from zero, so deeds done for an earlier quest do not count towards
        // it.
        for (const char* key : {"t1", "t2", "t3"}) EXPECT_EQ(countOf(quest[key]), 0) << key;
        EXPECT_THAT(ann.Error("se_claim.php", {event}), HasSubstr("not completed"));

        for (const char* key : {"t1", "t2", "t3"}) {
            const int type = quest[key].At(0).AsInt();
            // Non-essential tasks are left undone on purpose: the claim below must succeed without
            // them.
            if (ScavengeEventData::IsNonEssentialTask(type)) continue;
            // The limit of 50 tries ends the loop if the server does not count a deed, and the
            // claim then fails instead of the test hanging.
            for (int tries = 0; tries < 50 && countOf(quest[key]) < quest[key].At(1).AsInt(); ++tries)
                WorkOn(type);
        }
        EXPECT_EQ(ann.Ask("se_claim.php", {event})["ur"].Text(), "1");
        const auto sent = ann.Inbox("Quest #" + std::to_string(number)).at(0);
        // Field 0 of an inbox entry is the reward's own ID, so the quest's three reward values
        // line up with fields 1 to 3.
        for (int field = 0; field < 3; ++field) EXPECT_EQ(sent[field + 1], quest["r"].At(field).Text());
    }

    // One past the last quest, so that every quest reads as done; the last one's counts stay.
    EXPECT_EQ(ann.Ask("se_status.php")["qi"].Text(), std::to_string(quests.Count() + 1));
    const Json& shown = quests["q" + std::to_string(quests.Count())];
    for (const char* key : {"t1", "t2", "t3"})
        EXPECT_GE(countOf(shown[key]), shown[key].At(1).TryInt().value());
    EXPECT_THAT(ann.Error("se_claim.php", {event}), HasSubstr("finished every quest"));
    EXPECT_EQ(ann.Inbox("Quest #").size(), quests.Count()) << "each reward once";

    // By now a new chain has begun at quest 1. Ann had claimed every reward of the old one, and
    // its end sends her nothing more.
    SetDate(4, 17);
    EXPECT_EQ(ann.Ask("se_status.php")["qi"].Text(), "1");
    EXPECT_THAT(ann.Inbox("Quest: finished"), IsEmpty());
}

}  // namespace
}  // namespace ember::server
