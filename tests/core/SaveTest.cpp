/*
 * Checks that a stored game survives loading and saving. Most tests boot from a table of keys and
 * texts, save, and compare what was flushed; others feed in damaged or extreme texts and look at
 * what is mended and whether a copy of the old table is kept. The last test makes random changes
 * and compares an ordinary save with one that writes the texts afresh, to find changes that a save
 * fails to notice. The fake settings outlive a Boot, so one test can stand for several runs of the
 * game.
 */
#include <limits>
#include <random>
#include <set>

#include "core/CoreTest.h"
#include "core/save/StoredKeys.h"
#include "data/survivors/SurvivorDB.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SaveTest = CoreTest;

// Spelled exactly as a save writes it, spaces and all, because the tests compare it with the
// stored text character by character.
constexpr const char* LEADER_OF_CAMP_1 = R"({"1:0":"1:0|1|1|0|0|9|1|1|1|0|100|0"})";

TEST_F(SaveTest, ANewGameStoresEveryKeyAtItsDefault) {
    Boot();
    engine->Quit();
    Stored expected = {{"e", "30"},
                       {"me", "30"},
                       {"tap", "100"},
                       {"tas", "20000"},
                       {"tr", "1"},
                       {"tm", "1"},
                       {"spn", "1"},
                       {"ssn", "1"},
                       {"zl", "2"},
                       {"upm", "1"},
                       {"sfx", "1"},
                       {"bgm", "1"},
                       {"pvpbt", "200"},
                       {"pvpnt", "120"},
                       {"pvpu", "Incognito"},
                       {"drd", "-1"},
                       {"leo", NumberText(START)},
                       {"rd0", Game().GetRoomData(0)->Serialize()}};
    const auto expectAll = [&](const char* keys, const char* value) {
        for (const std::string& key : Split(keys, ' ')) expected[key] = value;
    };
    expectAll(
        "ts f lf m lm g tasp qc src lsrc sr lo lqb bte crid fbl lrl sla fp et st hfhid hfhet hfhcb fplr fpt "
        "pvplt pvpbp pvpds pvpd geid geds ged qmeds qmed meid meds med seid seds sed hur lrdb h1 h2 h3 h4",
        "0");
    expectAll("sd0 itd lq trl tcl hxl", "{}");
    expectAll("ur lsdb sd qis0 qis1 qis2 qis3 qis4", "");
    // The whole tables are compared, so a key that is added, dropped or renamed fails here as
    // surely as a wrong default. A new key needs its default entered above.
    EXPECT_EQ(fakes.settings.flushed, expected);
}

TEST_F(SaveTest, EveryStoredValueComesBackAsItWas) {
    Stored stored = Settled({{"tr", "2"},
                             {"crid", "1"},
                             {"rd1", "1:3:2:4:1:"},
                             {"sd1", LEADER_OF_CAMP_1},
                             {"lf", "1.23456789012346E+17"},
                             {"g", "-3"},
                             {"zl", "6"},
                             {"upm", "-1"},
                             {"pvpbt", "250"},
                             {"pvpu", " a \"b\" "},
                             {"ur", "{receipt}"},
                             {"lsdb", "104"},
                             {"leo", NumberText(START)},
                             {"itd", R"({"101":"2.5", "1":"1E+15"})"},
                             {"lq", R"({"2001":"12"})"},
                             {"trl", R"({"19":"3", "2":"1"})"},
                             {"tcl", R"({"1001":"4"})"},
                             {"hxl", R"({"16":"9", "3":"0"})"},
                             {"qis3", "2;1500.5;120;63909172900"}});
    // Each flag is stored as the opposite of its default, since a flag that was not read at all
    // would otherwise pass.
    for (const char* key : {"fbl", "lrl", "sla", "hur"}) stored[key] = "1";
    for (const char* key : {"spn", "ssn", "sfx", "bgm"}) stored[key] = "0";
    // The numbers count up from 3, so h1 holds 3, h2 holds 4 and so on. No two of these keys share
    // a value, and two that were swapped on reading or writing would be found out.
    int distinct = 2;
    for (const std::string& key :
         Split("h1 h2 h3 h4 ts f m lm e qc src lsrc sr lqb bte fp et st hfhid hfhet hfhcb fplr fpt pvplt "
               "pvpnt pvpbp pvpds pvpd geid geds ged qmeds qmed meid meds med seid seds sed drd lrdb",
               ' ')) {
        stored[key] = std::to_string(++distinct);
    }

    Boot(stored);
    // Emptied after the load, so that the texts checked below must come from the save and not from
    // what Boot was given.
    fakes.settings.values.clear();
    Game().SaveData();
    for (const auto& [key, value] : stored) {
        // A camp that is read gains the records of its tiles.
        if (key.starts_with("rd")) {
            EXPECT_THAT(Flushed(key), ::testing::StartsWith(value));
        } else if (!key.starts_with('_')) {
            EXPECT_EQ(Flushed(key), value) << key;
        }
    }

    // The first save may lengthen the camp's text with its tiles. A second load and save must then
    // leave it as it is, or the text would go on changing from run to run.
    const Stored saved = fakes.settings.flushed;
    Boot();
    Game().SaveData();
    EXPECT_EQ(Flushed("rd1"), saved.at("rd1"));
    EXPECT_EQ(Flushed("_sfx"), "0");
    EXPECT_THAT(fakes.settings.copies, IsEmpty());
}

TEST_F(SaveTest, TheOldSurvivorKeyIsReadOnceAndRetired) {
    Boot(Settled({{"tr", "2"}, {"rd1", "1:1:1:1:1:"}, {"sd", LEADER_OF_CAMP_1}}));
    Game().SaveData();
    // The survivors move to one key for each camp. The old key is emptied in the same save, so the
    // next load cannot read them from there over newer records; camp 0, which has none in the old
    // text, gets an empty table.
    EXPECT_EQ(Flushed("sd"), "");
    EXPECT_EQ(Flushed("sd0"), "{}");
    EXPECT_EQ(Flushed("sd1"), LEADER_OF_CAMP_1);
}

TEST_F(SaveTest, ADamagedValueCostsOnlyItselfAndLeavesACopy) {
    const std::string leader = R"("0:0":"0:0|1|1|0|0|1|1|1|1|0|100|0")";
    // Each case damages one key and gives the text expected after a save. What cannot be read
    // falls back to the default, so "many" gives 0 gems and "1e999" gives 30 gas, while some
    // numbers out of range go to the nearest bound: zl 99 becomes 6, and tr becomes 1 from -4 and
    // 11 from 500. In a table the loss stops at the entry: the cut text of hxl keeps 1 and 2 and
    // loses the unfinished 3.
    const struct {
        std::string key, damaged, mended;
    } cases[] = {
        {"g", "many", "0"},
        {"e", "1e999", "30"},
        {"lo", "nan", "0"},
        {"pvpbt", "1.5", "200"},
        {"spn", "yes", "1"},
        {"zl", "99", "6"},
        {"upm", "2000000000", "1"},
        {"tr", "-4", "1"},
        {"tr", "500", "11"},
        {"crid", "3", "0"},
        {"h2", "x", "0"},
        {"qis0", "999;1;1;1", ""},
        {"qis1", "1;2", ""},
        {"itd", "<html>", "{}"},
        {"itd", R"({"1":"5", "x":"2", "3":"4"})", R"({"1":"5", "3":"4"})"},
        {"lq", R"({"1":"12.5", "2":"3"})", R"({"1":"0", "2":"3"})"},
        {"hxl", R"({"1":"5", "2":"6", "3":"1)", R"({"1":"5", "2":"6"})"},
        {"sd", "junk", ""},
        {"sd0", R"({"0:5":"0:5|oops", )" + leader + "}", "{" + leader + "}"},
        {"sd0", R"({"4:0":"4:0|1|1|0|0|1|1|1|1|0|100|0", )" + leader + "}", "{" + leader + "}"},
        {"sd0", "{" + leader + R"(, "0:1":"0:1|2)", "{" + leader + "}"},
    };
    for (const auto& [key, damaged, mended] : cases) {
        SCOPED_TRACE(key + " = " + damaged);
        // Copies outlive a Boot, so those of the case before must go first.
        fakes.settings.copies.clear();
        const Stored stored = Settled({{key, damaged}, {"f", "123"}});
        Boot(stored);
        Game().SaveData();
        EXPECT_EQ(Flushed(key), mended);
        EXPECT_EQ(Flushed("f"), "123");
        // The leader must be there whatever was damaged, even when the survivors' own text is
        // junk.
        EXPECT_EQ(Game().GetSurvivorLevel("0:0"), 1);

        // The second boot reads the mended texts and must find nothing more to copy. The single
        // copy left is the table as it stood before the mending, with the damaged text still in
        // it.
        Boot();
        EXPECT_THAT(fakes.settings.copies, ElementsAre(stored));
    }
}

TEST_F(SaveTest, OverflowedAndNegativeStocksAreRepaired) {
    Boot({{"f", "NaN"}, {"lf", "Infinity"}, {"m", "-12.5"}, {"lm", "-Infinity"}, {"e", "-1"}});
    Game().SaveData();
    // Food that is not a number is filled up to 20000 instead of being emptied; an infinite lf is
    // cut to 9.99E+16, and the negative stocks go to 0.
    EXPECT_EQ(Flushed("f"), "20000");
    EXPECT_EQ(Flushed("lf"), "9.99E+16");
    for (const char* key : {"m", "lm", "e"}) EXPECT_EQ(Flushed(key), "0") << key;
}

TEST_F(SaveTest, InfinitiesAndNotANumberAreKeptInTheirForms) {
    // Infinity and NaN are proper stored forms, so reading them is no damage and must leave no
    // copy, even where a range then changes the value: lf is cut to 9.99E+16 and a negative e is
    // raised to 0. NaN compares false with both bounds of a range, so plain comparisons let it
    // through.
    const struct {
        std::string key, stored, saved;
    } cases[] = {
        {"lsrc", "Infinity", "Infinity"},
        {"g", "-Infinity", "-Infinity"},
        {"qc", "NaN", "NaN"},
        {"hxl", R"({"3":"Infinity", "4":"NaN"})", R"({"3":"Infinity", "4":"NaN"})"},
        {"lf", "Infinity", "9.99E+16"},
        {"lm", "-Infinity", "0"},
        {"e", "-Infinity", "0"},
        {"e", "NaN", "NaN"},
        {"e", "Infinity", "Infinity"},
    };
    for (const auto& [key, stored, saved] : cases) {
        SCOPED_TRACE(key + " = " + stored);
        fakes.settings.copies.clear();
        Boot(Settled({{key, stored}}));
        Game().SaveData();
        EXPECT_EQ(Flushed(key), saved);
        ASSERT_TRUE(Game().SaveAutosave(false));
        // The upload must spell the value just as the local save does, or a restored backup would
        // differ from the game it was taken from.
        EXPECT_EQ(Json::Parse(fakes.http.SentTo("save.php").back()["d"])[key].Text(), saved);
        Boot();
        EXPECT_THAT(fakes.settings.copies, IsEmpty());
    }
}

TEST_F(SaveTest, GasThatIsNotANumberIsKeptUntilARefillFillsIt) {
    Boot(Settled({{"e", "NaN"}}));
    Game().SaveData();
    EXPECT_EQ(Flushed("e"), "NaN");
    // NaN plus 30 is NaN again, so a plain sum could not bring the gas back; the refill has to put
    // 30 in its place.
    Game().AddEnergy(30);
    Game().SaveData();
    EXPECT_EQ(Flushed("e"), "30");
}

TEST_F(SaveTest, ADamagedCampIsHeldToItsRangesAndKeepsItsGoodTiles) {
    Boot(Settled());
    // The text ends with a tile record that begins with the number of its cell. The conversion
    // stops at the first character that is not a digit, which yields a cell this camp really has.
    const int cell = std::stoi(Split(Game().GetRoomData(0)->Serialize(), ':').back());
    const std::string tile = std::to_string(cell) + ";1;4;17";

    Boot(Settled({{"rd0", "8:1:999:-2:0:oops;1#" + tile}}));
    // Fields out of range are pulled back one by one: the ID 8 becomes 0 to match the key rd0, 999
    // becomes 20, -2 becomes 1 and 0 becomes 2. The 1 in second place was good and stays.
    EXPECT_THAT(Game().GetRoomData(0)->Serialize(), ::testing::StartsWith("0:1:20:1:2:"));
    // The broken record "oops;1" stands in front of this one and must not take it along.
    EXPECT_THAT(Game().GetRoomData(0)->Serialize(), ::testing::HasSubstr(tile));
    EXPECT_EQ(fakes.settings.copies.size(), 1U);

    // A storage yard of a negative level must not empty the stores.
    Boot(Settled({{"f", "123"}, {"rd0", "0:1:1:2:2:" + std::to_string(cell) + ";1;11;-5"}}));
    EXPECT_EQ(Game().GetFood(), 123);
}

TEST_F(SaveTest, TheCampsAfterALostOneStayReachableAndSaved) {
    Boot(Settled({{"tr", "3"}, {"rd1", "junk"}, {"sd1", LEADER_OF_CAMP_1}, {"rd2", "2:1:1:1:0:"}}));
    // The survivor goes with the camp it belonged to, although its own text was sound.
    EXPECT_FALSE(Game().GetSurvivorData("1:0"));
    // The argument is a step from the current camp and not an ID: from 0 it passes over the lost
    // camp 1 to 2, and the same call from 2 comes round to 0.
    Game().GoToRoom(1);
    EXPECT_EQ(Game().GetCurrentRoomID(), 2);
    Game().GoToRoom(1);
    EXPECT_EQ(Game().GetCurrentRoomID(), 0);

    // The camps are now 0, 2 and 3. A load that counted three camps up from 0 would stop at 2 and
    // lose survivor 3:0.
    Game().UnlockRoom(3);
    Game().SaveData();
    Boot();
    EXPECT_TRUE(Game().GetSurvivorData("3:0"));
}

TEST_F(SaveTest, NothingIsSavedBeforeTheLoad) {
    Store(Settled());
    Wake();
    // These calls, and the quit, could each lead to a save. The game still holds its defaults
    // here, so a single write would destroy what is stored.
    Game().Recalculate();
    Game().SaveCurrentRoomData();
    engine->Quit();
    EXPECT_EQ(fakes.settings.values, Settled());
}

TEST_F(SaveTest, SeveralSavesCanBeMadeOne) {
    Boot(Settled());
    const int flushes = fakes.settings.flushCount;
    Game().SaveAsOne([] {
        // The inner group ends before the outer one and must not flush on its own. The whole block
        // makes one flush, which holds the mission and the gas after the loss: 30 less 4 is 26.
        Game().SaveAsOne([] { Game().StartQuest(0, {1, 5, 50, 9}); });
        Game().SaveCurrentRoomData();
        Game().AddEnergy(-4);
    });
    EXPECT_EQ(fakes.settings.flushCount, flushes + 1);
    EXPECT_EQ(Flushed("qis0"), "1;5;50;9");
    EXPECT_EQ(Flushed("e"), "26");
}

TEST_F(SaveTest, AResetStoresANewGameAndStopsTheClock) {
    Boot(Settled({{"g", "9"}, {"sla", "1"}, {"h1", "3"}, {"bgm", "0"}}));
    Game().ResetData();
    // Leaves time for a clock that still ran to store something over the reset values, such as the
    // 0 under lo. The switch bgm is expected to keep its 0, for a reset spares it.
    Wait(4);
    const Stored expected = {{"g", "0"}, {"sla", "0"}, {"h1", "0"}, {"tm", "1"}, {"lo", "0"}, {"bgm", "0"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Flushed(key), value) << key;
    EXPECT_EQ(Game().GetTotalSurvivors(), 1);
}

/// The keys whose texts differ, each as `key: "this" for "that"`.
std::string Differences(const Stored& these, const Stored& those) {
    // A missing key gives none without quotes, so it cannot be mistaken for a stored text that
    // reads "none".
    const auto textOf = [](const Stored& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? "none" : '"' + found->second + '"';
    };
    // Keys from both sides are gathered, since one found on a single side is a difference too. The
    // set sorts them, which keeps the message in a steady order.
    std::set<std::string> keys;
    for (const Stored* values : {&these, &those}) {
        for (const auto& [key, value] : *values) keys.insert(key);
    }
    std::vector<std::string> differences;
    for (const std::string& key : keys) {
        const std::string text = textOf(these, key);
        const std::string other = textOf(those, key);
        if (text != other) differences.push_back(key + ": " + text + " for " + other);
    }
    return Join(differences, ", ");
}

/// Plays changes of every kind at random, and saves now and then.
class EverySaveTest : public SaveTest {
protected:
    using Change = std::function<void()>;

    /// The game's own chances too, so that a failure comes again.
    void Seed(unsigned seed) {
        random_.seed(seed);
        MathLibrary::Seed(seed);
    }
    /// Any number below `count`.
    int Below(std::size_t count) { return static_cast<int>(random_() % count); }
    // Returns a reference into the list, so the result from a list built in the call must be used
    // within that statement. The list needs at least one entry, because Below takes a remainder by
    // its size.
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Below(std::size(list)))];
    }
    /// Including those whose texts differ while they compare equal, or do not compare equal to themselves.
    double Number() {
        using Limits = std::numeric_limits<double>;
        // A save that skips a key because the number compares equal to the last one would leave
        // "0" stored after a change to -0.0, which is why texts and not numbers have to agree.
        return Pick(std::array{0.0, -0.0, 1.5, 2.0, 1E+17, Limits::quiet_NaN(), Limits::infinity()});
    }

    RoomData& AnyCamp() { return Game().allRoomData.at(Pick(CampIDs())); }
    /// Null for a camp whose tiles are not laid out.
    Tile* AnyTile() { return AnyTile(AnyCamp()); }
    Tile* AnyTile(RoomData& camp) {
        TileTable& tiles = camp.tiles;
        // The test for an empty table comes first, since Below cannot take a remainder by 0.
        return tiles.empty() ? nullptr : &std::next(tiles.begin(), Below(tiles.size()))->second;
    }
    /// Null once the last has gone.
    SurvivorData* AnySurvivor() {
        auto& survivors = Game().survivorData;
        return survivors.empty() ? nullptr : &std::next(survivors.begin(), Below(survivors.size()))->second;
    }
    // Read afresh at each call, because camps are founded, reset and restored during the run, and
    // an ID from an earlier step may be gone.
    std::vector<int> CampIDs() const {
        std::vector<int> ids;
        for (const auto& [roomID, room] : Game().allRoomData) ids.push_back(roomID);
        return ids;
    }

    /// The restore of a backup taken earlier in the run, by way of the loading scene.
    void Restore(const std::string& document) {
        // The scene has to be up before it can ask anything. Its check is answered first, and then
        // load.php hands over the document.
        Game().GoToLoadAutosaveScene();
        Wait(3);
        Reply("check.php", "7;secret;0;1;26");
        Reply("load.php", document);
    }

private:
    std::mt19937 random_;
};

TEST_F(EverySaveTest, ASaveStoresWhatMakingEveryTextAgainWould) {
    // Declared ahead of the changes because two of them hold a reference to it: one fills it and
    // the other restores from it.
    std::string backup;
    const std::vector<std::pair<std::string, Change>> changes = {
        {"a stock", [&] { Game().AddFood(Number()); }},
        {"a number", [&] { Game().gems = Number(); }},
        {"a derived total", [&] { Game().totalStorage = Number(); }},
        {"an integer", [&] { Game().SetZoomLevel(Below(7)); }},
        {"a flag", [&] { Game().bFbLiked = !Game().bFbLiked; }},
        {"a text",
         [&] {
             Game().SetUsername(Pick(std::array{"", " ", "Ember", "a|b", "Ember "}));
         }},
        {"a sound switch", [&] { GameDataScript::GetInstance().SetSFXEnabled(Below(2) == 0); }},
        {"an item",
         [&] {
             Game().SetItemQty(Pick(std::array{1, 101, 102}), Number());
         }},
        {"a table emptied", [&] { Game().lootQuantities.Clear(); }},
        {"a tech", [&] { Game().UpgradeTech(1001 + Below(3)); }},
        {"a hero's experience",
         [&] {
             Game().AddHeroXp(Pick(std::array{3, 16}), 1);
         }},
        {"the hero team", [&] { Game().GetTeamData().heroID2 = Below(3); }},
        {"a mission started",
         [&] {
             Game().StartQuest(Below(5), {1, Number(), Below(100), 9});
         }},
        {"a mission changed in place",
         [&] {
             auto& quest = Game().activeQuests.at(static_cast<std::size_t>(Below(5)));
             if (!quest) return;
             // Two lists are needed because an array holds pointers to members of one type, and
             // these four fields are of two types.
             if (Below(2) == 0) {
                 ++(*quest.*Pick(std::array{&ActiveQuestData::questID, &ActiveQuestData::successChance}));
             } else {
                 ++(*quest.*Pick(std::array{&ActiveQuestData::attackPower, &ActiveQuestData::timeEnd}));
             }
         }},
        {"a mission ended", [&] { Game().EndQuest(Below(5)); }},
        {"a survivor levelled",
         [&] {
             if (const SurvivorData* survivor = AnySurvivor())
                 Game().UpgradeSurvivor(survivor->survivorID, 1 + Below(100));
         }},
        {"a survivor changed in place",
         [&] {
             using S = SurvivorData;
             constexpr std::array fields = {&S::firstNameID,  &S::lastNameID, &S::classID, &S::rarity,
                                            &S::level,        &S::faceID,     &S::hairID,  &S::statFood,
                                            &S::statMaterial, &S::statAP,     &S::statSP};
             if (SurvivorData* survivor = AnySurvivor()) ++(survivor->*Pick(fields));
         }},
        {"a survivor joins",
         [&] {
             const int roomID = Pick(CampIDs());
             Game().AddSurvivor(SurvivorDB::GetInstance().MakeSurvivor(Game().GetNextSurvivorID(roomID), 1));
         }},
        {"a survivor joins under an id of another form, as a stored game may hold",
         [&] {
             // Turns an ID such as 1:3 into 01:3, which names the same camp by number but is
             // another text, and so another key in the table.
             const std::string id = "0" + Game().GetNextSurvivorID(Pick(CampIDs()));
             Game().AddSurvivor(SurvivorDB::GetInstance().MakeSurvivor(id, 1));
         }},
        {"a survivor leaves",
         [&] {
             if (const SurvivorData* survivor = AnySurvivor()) Game().RemoveSurvivor(*survivor);
         }},
        {"a camp's tiles laid out", [&] { AnyCamp().InitTiles(); }},
        {"a tile changed in place",
         [&] {
             constexpr std::array fields = {&Tile::floorID, &Tile::buildingID, &Tile::buildingLevel,
                                            &Tile::buildingIDReplace};
             if (Tile* tile = AnyTile()) ++(tile->*Pick(fields));
         }},
        {"a tile claimed in place",
         [&] {
             if (Tile* tile = AnyTile()) tile->SetState(Tile::STATE_CLAIMED);
         }},
        {"a building timer",
         [&] {
             // Flips the timer: one that is set goes to 0, and one at 0 is set to end 60 seconds
             // from now.
             if (Tile* tile = AnyTile())
                 tile->SetBuildingEndTime(
                     tile->GetBuildingEndTime() > 0 ? 0 : MathLibrary::GetNowInSeconds() + 60);
         }},
        {"a camp saved on its own and changed back",
         [&] {
             RoomData& camp = AnyCamp();
             Tile* tile = AnyTile(camp);
             if (!tile) return;
             // The save of a single camp works on the current one, so the chosen camp has to be
             // made current first.
             Game().currentRoomID = camp.roomID;
             ++tile->buildingLevel;
             Game().SaveCurrentRoomData();
             // Memory now matches the last full save again while the settings hold the level in
             // between. With level 2 saved, 3 is stored here and 2 comes back; a save that
             // compared only with its last full one would leave the 3.
             --tile->buildingLevel;
         }},
        {"a camp's population", [&] { Game().UpgradePopulation(Pick(CampIDs())); }},
        {"a camp changed in place",
         [&] {
             ++(AnyCamp().*Pick(std::array{&RoomData::expansionLevel, &RoomData::autoInc}));
         }},
        {"a camp founded",
         [&] {
             // Camps are numbered from 0, so the count is the next ID: with three camps, camp 3 is
             // founded. At the limit the step does nothing.
             if (Game().totalRooms < PlayerState::MAX_ROOMS) Game().UnlockRoom(Game().totalRooms);
         }},
        {"a new colony", [&] { Game().PerformSoftReset(true); }},
        {"a tick", [&] { Step(MainThread::GAME_TICK); }},
        {"another writer",
         [&] {
             // Writes past the game, which has changed nothing itself. A save that relied on its
             // memory of what it last stored would leave this 1 in place.
             fakes.settings.values[Pick(std::array{"g", "sd0", "rd0", "qis0"})] = "1";
         }},
        {"a backup taken", [&] { backup = Game().Serialize().ToString(); }},
        {"a restart", [&] { Boot(); }},
        {"a reset, and a restart",
         [&] {
             Game().ResetData();
             Boot();
         }},
        {"a restore", [&] { Restore(backup); }},
    };

    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The same seed gives the same run, so the seed named in a failure is enough to repeat it.
        Seed(seed);
        Boot(Settled({{"tr", "3"}, {"rd1", "1:3:2:4:1:"}, {"rd2", "2:1:1:1:1:"}, {"sd1", LEADER_OF_CAMP_1}}));
        // A restore may be picked before a backup is, so each run begins with one of its own
        // instead of the last run's document.
        backup = Game().Serialize().ToString();
        std::vector<std::string> trace;
        for (int step = 0; step < 1000; ++step) {
            const auto& [name, change] = Pick(changes);
            trace.push_back(name);
            change();
            // About one step in four goes on to a save, so changes pile up between saves and may
            // also cancel out.
            if (Below(4) != 0) continue;
            Game().SaveData();
            // A copy is needed because WriteAll writes into the same table. It makes each text
            // again from the game as it stands, and if the save missed a change, the two tables
            // differ.
            const Stored saved = fakes.settings.values;
            StoredKeys::WriteAll(Game());
            ASSERT_TRUE(fakes.settings.values == saved)
                << "a save stored " << Differences(saved, fakes.settings.values)
                << "\nafter: " << Join(trace, ", ");
        }
    }
}

}  // namespace
}  // namespace ember
