/*
 * Plays clients against the game server and checks accounts, stored saves and the move of a game
 * from one device to another by retrieval code. Device signs a name in; Ask gives the parsed
 * answer, Send the raw reply and Error the message, which is empty when there is none. The account
 * tests keep their database on disk, so that Restart can open it again or a test can alter it
 * behind the server's back.
 */
#include "platform/Strings.h"
#include "server/ServerTest.h"

namespace ember::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Accounts = ServerOnDiskTest;
using Transfer = ServerTest;

// The tests compare this byte for byte, the spaces after the commas included, so the server has to
// hand back the document as it came and not write it anew from parsed values.
const std::string SAVE = R"({"lf":"1200", "sd0":"{\"0:1\":\"Zoë;3\"}", "tm":"0"})";

TEST_F(Accounts, ADeviceKeepsItsAccountAndItsSaveOverARestart) {
    const Client ann = Device("ann");
    EXPECT_FALSE(ann.bHasSave);
    EXPECT_NE(ann.Error("load.php"), "");
    EXPECT_EQ(ann.Ask("ping.php")["vt"].AsInt(), 26);
    ann.Ask("save.php", {{"d", SAVE}});

    Restart();
    const Client again = Device("ann");
    EXPECT_EQ(again.id, ann.id);
    EXPECT_EQ(again.token, ann.token);
    EXPECT_TRUE(again.bHasSave);
    EXPECT_EQ(again.Send("load.php").body, SAVE);
    EXPECT_NE(Device("bob").id, ann.id);
}

TEST_F(Accounts, TokensFollowNeitherFromTheSeedNorFromTheDeviceAlone) {
    const std::string token = Device("ann").token;
    // Restart opens whatever path names, so the device now meets a database that has never seen
    // it.
    path = folder.File("another.db");
    Restart();
    EXPECT_NE(Device("ann").token, token);
}

TEST_F(Accounts, ADamagedSaveIsRefusedAndTheStoredOneStays) {
    const Client ann = Device("ann");
    ann.Ask("save.php", {{"d", SAVE}});
    // A save must be one flat object whose values are all strings in sound Unicode, so half a
    // surrogate pair is refused even if its other half opens the next value. The text with a zero
    // byte is built with its length of 11, since otherwise it would end at that byte and be a
    // valid save. The last two try depth of nesting and sheer size.
    const std::vector<std::string> damaged = {"",
                                              "{}",
                                              "12",
                                              "hello",
                                              R"(["a"])",
                                              R"("{a:1}")",
                                              R"({"f":"1", "m":"2")",
                                              R"({"f":"1"}})",
                                              R"({"f":{"a":"1"}})",
                                              R"({"f":"1", "m":2})",
                                              R"({"f":null})",
                                              R"({"f":true})",
                                              R"({"f":"1", "error":"no"})",
                                              "{\"f\":\"\xff\"}",
                                              R"({"pvpu":"Ann\ud800"})",
                                              R"({"pvpu":"\udc00Ann"})",
                                              R"({"pvpu":"\ud83d\ud83d"})",
                                              R"({"pvpu":"Ann\ud83d", "f":"\ude00"})",
                                              R"({"pvpu":"A\u0000nn"})",
                                              std::string("{\"f\":\"1\"}\0}", 11),
                                              std::string(100'000, '['),
                                              R"({"f":")" + std::string(2'000'000, '1') + "\"}"};
    for (const std::string& document : damaged)
        EXPECT_NE(ann.Error("save.php", {{"d", document}}), "") << document.substr(0, 40);
    EXPECT_EQ(ann.Send("load.php").body, SAVE);
}

TEST_F(Accounts, EveryTextTheGameWritesIsStored) {
    const Client ann = Device("ann");
    for (const std::string& document :
         {std::string(R"({"lsrc":"Infinity", "g":"-Infinity", "qc":"NaN", "hxl":"{\"3\":\"Infinity\"}"})"),
          std::string(R"({"pvpu":"\ud83d\ude00 Zoë", "lsdb":"C:\\u0000", "ur":"\u00e9"})")}) {
        ann.Ask("save.php", {{"d", document}});
        EXPECT_EQ(ann.Send("load.php").body, document);
    }
}

TEST_F(Accounts, ANicknameOfBlanksStoredEarlierIsAskedForAgain) {
    const Client ann = Device("ann");
    // Written straight into the table, because the point is a name that is already stored and
    // consists of blanks and invisible characters only.
    Database(path).Run("UPDATE accounts SET nickname = ?", std::string("\u00A0\u200B\u3000\u200B"));
    const Url::Parameters join{ann.EventID("pvp"), {"d", ann.team}, {"vt", "26"}};
    EXPECT_EQ(ann.Error("pvp_join.php", join), "Please pick a nickname first.");
}

TEST_F(Accounts, AForeignDatabaseIsLeftAlone) {
    Database(path).RunScript("PRAGMA user_version = 99");
    // An unknown version makes the server refuse to start, and the number must still be 99
    // afterwards: nothing was migrated or overwritten.
    EXPECT_THROW(Restart(), std::runtime_error);
    EXPECT_EQ(Database(path).Number("PRAGMA user_version"), 99);
    EXPECT_THROW(GameServer(folder.File("no/such/folder.db"), clock), std::runtime_error);
}

TEST_F(Transfer, MovesTheGameAndDuplicatesNothing) {
    Client old = Device("old");
    old.JoinSeason("Annie");
    old.WinDuel();
    old.Buy("gems1000");
    old.Ask("hero_for_hire.php", {{"c", "buy"}});
    old.Ask("unclaimed.php", {{"c", "all"}});
    old.Buy("deal20180115");
    old.Ask("save.php", {{"d", SAVE}});
    const Json wallet = old.Wallet();
    const auto heroes = old.Heroes();
    const int points = old.Ask("pvp_status.php")["bp"].AsInt();

    const Client fresh = Device("new");
    fresh.Buy("gems70");
    EXPECT_NE(fresh.Send("retrieve.php", {{"rc", old.RetrievalCode()}}).body, "");
    EXPECT_EQ(fresh.Wallet()["g"].AsInt(), 70) << "checking a code moves nothing";

    // The second round sends the same request again when the old account has already been emptied.
    // The numbers must not change, or repeating a transfer would pay out twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fresh.Ask("retrieve.php", {{"rc", old.RetrievalCode()}, {"c", "retrieve"}});
        EXPECT_EQ(fresh.Send("load.php").body, SAVE);
        // Gems add up: what the old wallet held and the 70 bought on the new device.
        EXPECT_EQ(fresh.Wallet()["g"].AsInt(), wallet["g"].AsInt() + 70);
        for (const char* balance : {"et", "fp"}) EXPECT_EQ(fresh.Wallet()[balance].AsInt(), 100) << balance;
        EXPECT_EQ(fresh.Heroes(), heroes);
        EXPECT_EQ(fresh.Ask("pvp_status.php")["u"].Text(), "Annie");
        EXPECT_EQ(fresh.Ask("pvp_status.php")["bp"].AsInt(), points);
        EXPECT_EQ(fresh.Inbox().size(), 1u) << "the deal's hero, and no second daily reward";
    }
    for (const char* balance : {"g", "et", "st", "fp"})
        EXPECT_EQ(old.Wallet()[balance].Text(), "0") << balance;
    EXPECT_THAT(old.Heroes(), IsEmpty());
    EXPECT_THAT(old.Inbox(), IsEmpty());
}

TEST_F(Transfer, BringsTheBetterStandingAndTheBoughtBattleTokens) {
    Client old = Device("old");
    Client fresh = Device("new");
    old.JoinSeason("Annie");
    old.WinDuel();
    old.Buy("gems70");
    old.Ask("shop.php", {{"si", "battle_tokens"}});
    old.Ask("save.php", {{"d", SAVE}});
    fresh.JoinSeason("Newcomer");
    const Json before = old.Ask("pvp_status.php");

    // The new account takes over the old one's points and tokens in place of its own. The old one
    // then reads 0 points and 200 tokens, and the repeated transfer must not carry those 200
    // across as well.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fresh.Ask("retrieve.php", {{"rc", old.RetrievalCode()}, {"c", "retrieve"}});
        for (const char* member : {"bp", "bt"})
            EXPECT_EQ(fresh.Ask("pvp_status.php")[member].Text(), before[member].Text()) << member;
        EXPECT_EQ(old.Ask("pvp_status.php")["bp"].AsInt(), 0);
        EXPECT_EQ(old.Ask("pvp_status.php")["bt"].AsInt(), 200);
    }
}

TEST_F(Transfer, OnesOwnCodeChangesNothing) {
    const Client ann = Device("ann");
    ann.Buy("gems440");
    ann.Ask("hero_for_hire.php", {{"c", "buy"}});
    ann.Ask("save.php", {{"d", SAVE}});
    ann.Ask("retrieve.php", {{"rc", ann.RetrievalCode()}, {"c", "retrieve"}});
    // The hero cost 400 of the 440 gems. Moving an account onto itself must neither double nor
    // wipe the remaining 40, nor add a second hero.
    EXPECT_EQ(ann.Wallet()["g"].AsInt(), 40);
    EXPECT_THAT(ann.Heroes(), ElementsAre(testing::EndsWith("#1")));
}

TEST_F(Transfer, AWrongCodeGetsAnEmptyReplyAndOneWithoutASaveIsToldWhy) {
    const Client ann = Device("ann");
    const Client unsaved = Device("unsaved");
    const Client bob = Device("bob");
    ann.Ask("save.php", {{"d", SAVE}});
    // Near misses among them: the id with no token, seven characters of the token where eight are
    // used, and the eight behind another id. They all get the same empty reply with an OK status,
    // so it does not tell which part was wrong.
    const std::vector<std::string> codes = {"",
                                            ":",
                                            ann.id,
                                            ann.id + ":",
                                            ann.id + ":" + ann.token.substr(0, 7),
                                            "99:" + ann.token.substr(0, 8),
                                            "1:' OR 1=1"};
    for (const std::string& code : codes) {
        const Reply reply = bob.Send("retrieve.php", {{"rc", code}, {"c", "retrieve"}});
        EXPECT_EQ(reply.status, HTTP_OK) << code;
        EXPECT_EQ(reply.body, "") << code;
    }
    EXPECT_THAT(bob.Error("retrieve.php", {{"rc", unsaved.RetrievalCode()}, {"c", "retrieve"}}),
                testing::HasSubstr("no cloud save"));
    // Bob still has no save, so none of the attempts moved anything.
    EXPECT_NE(bob.Error("load.php"), "");
}

TEST_F(Transfer, GuessingIsLimitedByAccountAndByAddress) {
    const Client ann = Device("ann");
    ann.Ask("save.php", {{"d", SAVE}});
    const auto tooMany = testing::StartsWith("Too many wrong codes");
    const auto tryRightCode = [&](const Client& client) {
        return client.Error("retrieve.php", {{"rc", ann.RetrievalCode()}});
    };
    const auto guess = [&](const Client& client) {
        for (int i = 0; i < rules::WRONG_CODES_PER_ACCOUNT; ++i)
            client.Send("retrieve.php", {{"rc", ann.id + ":00000000"}});
    };

    // Uses up the account's allowance. The limit then follows the account to a second address,
    // while another account at the first address may still try, as the address has a larger
    // allowance of its own.
    guess(Device("thief", "10.0.0.1"));
    EXPECT_THAT(tryRightCode(Device("thief", "10.0.0.2")), tooMany);
    EXPECT_EQ(tryRightCode(Device("neighbour", "10.0.0.1")), "");

    // Starts at 1 because the first thief has already used one share. Each further account spends
    // its own full allowance until the address reaches its limit, which is then held against the
    // innocent neighbour too, but only at that address.
    for (int i = 1; i < rules::WRONG_CODES_PER_PEER / rules::WRONG_CODES_PER_ACCOUNT; ++i) {
        guess(Device("thief" + std::to_string(i), "10.0.0.1"));
    }
    EXPECT_THAT(tryRightCode(Device("neighbour", "10.0.0.1")), tooMany);
    EXPECT_EQ(tryRightCode(Device("neighbour", "10.0.0.3")), "");

    // Wrong codes count for this long only. Afterwards both limits are lifted, even for the first
    // thief at the first address.
    clock.Advance(rules::WRONG_CODE_MEMORY);
    EXPECT_EQ(tryRightCode(Device("thief", "10.0.0.1")), "");
}

}  // namespace
}  // namespace ember::server
