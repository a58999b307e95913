/*
 * Feeds damaged input to the JSON parser, to the loading of a saved game and to the server's
 * request handler, and checks that each of them copes. The damage comes from Mutator, which draws
 * on a seeded Chance, so that a seed repeats a run. The save test first plays two undamaged games
 * to get complete documents, then stores spoilt copies and plays on from them. The server test
 * lets one player send spoilt queries, and afterwards both this player and an uninvolved one must
 * still be able to read their data.
 */
#include "platform/Strings.h"
#include "server/SampleRequests.h"
#include "stress/Mutator.h"
#include "stress/RandomPlay.h"

namespace ember::stress {
namespace {

/// A round is one damaged save; the readers that are quicker get many texts for each.
int Rounds() {
    return Setting("EMBER_STRESS_ROUNDS", 4);
}

TEST(JsonFuzz, WhateverIsReadCanBeWrittenAndReadAgain) {
    constexpr int TEXTS_A_ROUND = 200;
    // The two fixed seeds cover escapes, a surrogate pair, an exponent and odd spacing, and arrays
    // nested exactly as deep as Json::MAX_DEPTH. The loop adds those stored settings that are JSON
    // by themselves.
    std::vector<std::string> seeds{
        R"({"a":[1, {"b":"\u00e9\ud83e\udddf\n"}, []], c : -2.5E+3, "d":{"e":"\"\\"}})",
        std::string(Json::MAX_DEPTH, '[') + "1" + std::string(Json::MAX_DEPTH, ']')};
    for (const auto& [key, value] : StoredSettingsOf(SampleSave::Early)) {
        if (Json::Parse(value)) seeds.push_back(value);
    }
    Chance chance(FirstSeed());
    for (int left = Rounds() * TEXTS_A_ROUND; left > 0; --left) {
        const std::string text = Mutator(chance).SpoilBytes(chance.Pick(seeds));
        const Json read = Json::Parse(text);
        // To refuse a spoilt text is a correct outcome, so only accepted ones go on to the checks.
        if (!read) continue;
        // The second reading may still drop a member whose key was only blanks; after that nothing changes.
        const Json again = Json::Parse(read.ToString());
        ASSERT_TRUE(again) << text;
        ASSERT_EQ(Json::Parse(again.ToString()).ToString(), again.ToString()) << text;
        for (const auto& [key, member] : read.Members())
            ASSERT_TRUE(std::isfinite(member.AsNumber())) << text;
    }
}

class SaveFuzz : public RandomPlay {
protected:
    /// Every key of a game that has been played a little.
    Json PlayedGame(SampleSave sample) {
        Json document;
        Episode(0, [&] {
            Sample(sample);
            Boot();
            Wait(MainThread::GAME_TICK);
            // Taken inside the callback, because Episode quits the game as soon as the play
            // returns.
            document = MainThread::GetInstance().Serialize();
        });
        return document.Set("qis0", "1;500;80;0");
    }

    void StoreDamaged(const Json& document) {
        // Most keys are plain numbers, but the records and tables have the most to go wrong.
        const std::size_t rarity = chance.Pick(std::array{4, 12, 40});
        for (const auto& [key, member] : document.Members()) {
            // With a rarity of 12, a plain number is spoilt one time in 12 but a record one time
            // in 3 (2 + 12 / 10). Each hit rolls again, so damage can pile up on one value.
            const bool bRecord = !member.TryNumber();
            std::string value = member.Text();
            while (chance.OneIn(bRecord ? 2 + rarity / 10 : rarity)) value = Mutator(chance).Spoil(value);
            // About four saves in five go without "tm". When it is missing, or was spoilt to
            // nothing, "0" takes its place after the loop.
            if (key != "tm" || chance.OneIn(5)) Set(key, value);
        }
        if (Get("tm").empty()) Set("tm", "0");
    }
};

TEST_F(SaveFuzz, ADamagedSaveLoadsAndPlays) {
    constexpr int STEPS_A_SCENE = 6;
    // A spoilt save may itself hold a negative amount, so Check must not insist on sensible stocks
    // here.
    bChecksStocks = false;
    const std::array games{PlayedGame(SampleSave::Early), PlayedGame(SampleSave::Late)};
    for (int seed = FirstSeed(); seed < FirstSeed() + Rounds(); ++seed) {
        Episode(seed, [&] {
            // The comparison serves as the index: a seed divisible by four loads the late game,
            // the others the early one.
            StoreDamaged(games[seed % 4 == 0]);
            Boot();
            FindTheWayOut();
            for (const auto goTo : {&MainThread::GoToQuests, &MainThread::GoToHeroes, &MainThread::GoToTechs,
                                    &MainThread::GoToMoreOptions, &MainThread::GoToShop}) {
                for (int step = 0; step < STEPS_A_SCENE; ++step) Step();
                // A step may have started the game anew and left it half loaded, so the scene
                // changes only once the game is initialized.
                if (MainThread::GetInstance().bInitialized) Visit(goTo);
            }
        });
    }
}

class ServerFuzz : public server::ServerTest {
protected:
    std::string SpoiltQuery(const server::Client& client, Url::Parameters parameters) {
        // An empty list always gets a parameter, because the loop below picks an element from it.
        if (parameters.empty() || chance.OneIn(5)) parameters.push_back(chance.Pick(everyParameter));
        do {
            std::string& value = parameters[chance.Below(parameters.size())].second;
            if (!chance.OneIn(4)) value = Mutator(chance).Spoil(value);
        } while (chance.OneIn(3));
        // The id and token go in unspoilt, so that the request still names a real player. One
        // query in eight then has its bytes damaged, and that can hit these two as well.
        const std::string query =
            Url::BuildQuery({{"id", client.id}, {"t", client.token}}) + Url::BuildQuery(parameters);
        return chance.OneIn(8) ? Mutator(chance).SpoilBytes(query) : query;
    }

    /// The game can still read all that the server tells this player.
    static void ExpectUnharmed(const server::Client& client) {
        const Json wallet = client.Wallet();
        for (const char* balance : {"g", "et", "st", "fp"}) EXPECT_GE(wallet[balance].TryInt(), 0) << balance;
        client.Inbox();
        client.Targets();
        const Json ranks = client.Ask("pvp_ranks.php", {client.EventID("pvp")});
        for (const auto& [key, list] : ranks.Members()) {
            if (Json::Parse(list.Text())) server::Camps(list);
        }
    }

    Chance chance{FirstSeed()};
    // Grows in each round by the parameters of all samples, so that one endpoint's parameter can
    // turn up at another.
    Url::Parameters everyParameter{{"u", "Annie"}, {"p", "1"}, {"c", "1"}, {"fc", "ABCDEF"}};
};

TEST_F(ServerFuzz, NoRequestGetsItIntoTroubleOrHarmsAnotherPlayer) {
    constexpr int REQUESTS_A_ROUND = 500;
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        Restart();
        server::Client vandal = Device("vandal");
        server::Client bystander = Device("bystander");
        auto samples =
            PrepareSamples(vandal, clock, server::SAMPLE_WEEKS[round % server::SAMPLE_WEEKS.size()]);
        samples.push_back({"check.php", {{"uid", "someone"}, {"p", "2"}}});
        for (const auto& sample : samples)
            std::ranges::copy(sample.parameters, std::back_inserter(everyParameter));

        for (int left = REQUESTS_A_ROUND; left > 0; --left) {
            const server::SampleRequest sample = chance.Pick(samples);
            const std::string query = SpoiltQuery(vandal, sample.parameters);
            const server::Reply reply = server->Handle(sample.endpoint, query);
            // Any other status will do as the answer to a spoilt query. The message holds all that
            // is needed to repeat the request.
            ASSERT_NE(reply.status, server::HTTP_SERVER_ERROR) << sample.endpoint << "?" << query;
            clock.Advance(chance.Between(0, 60));
        }
        // Joins only after the spoilt requests, so that joining, too, has to work with whatever
        // they left behind.
        bystander.JoinSeason("Bobby");
        ExpectUnharmed(vandal);
        ExpectUnharmed(bystander);
    }
}

}  // namespace
}  // namespace ember::stress
