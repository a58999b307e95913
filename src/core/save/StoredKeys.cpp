/*
 * Moves the player's state between the game, the stored settings and the cloud's save document by
 * walking one table of keys. Write and WriteAll turn the game into stored texts, and Read turns
 * those back after applying what SetAtNextRead left waiting. The document functions work on the
 * stored texts alone, so a document is only as fresh as the last write. Write remembers the text
 * and the field image of each key so that it can skip those unchanged. The order of the table
 * matters, since the number of camps is read from it and decides which later keys are in use.
 */
#include "core/save/StoredKeys.h"

#include <algorithm>
#include <vector>

#include "core/MainThread.h"
#include "core/save/StoredKey.h"
#include "data/FieldImage.h"

namespace ember::StoredKeys {
namespace {

using Key = StoredKey;
using State = PlayerState;

/// A count that the button does not offer still works, unless pricing that many levels would stall the camp.
bool IsMultiplier(int levels) {
    // Any count from 1 to 1000 passes, such as 250. A count outside that range, such as 0 or 1001,
    // passes only if it is among the offered multipliers.
    constexpr int MOST_LEVELS = 1000;
    return (levels >= 1 && levels <= MOST_LEVELS) ||
           std::ranges::count(State::UPGRADE_MULTIPLIERS, levels) > 0;
}

/// In the order in which the keys are written and read, and travel to the cloud. Stored games and the
/// server's backups rely on every name and form here.
std::vector<Key> MakeTable() {
    // clang-format off
    std::vector<Key> keys = {
        Key::Integer ("ts",    &State::tutorialState),
        Key::Resource("f",     &State::food),
        Key::Resource("lf",    &State::lifetimeFood),
        Key::Resource("m",     &State::materials),
        Key::Resource("lm",    &State::lifetimeMaterials),
        Key::Number  ("g",     &State::gems),
        Key::Stock   ("e",     &State::energy),
        Key::Derived ("me",    &State::maxEnergy),
        Key::Derived ("tap",   &State::totalAP),
        Key::Derived ("tasp",  &State::totalSP),
        Key::Derived ("tas",   &State::totalStorage),
        Key::Number  ("qc",    &State::questsCompleted),
        Key::Number  ("src",   &State::chemicals),
        Key::Number  ("lsrc",  &State::lifetimeChemicals),
        Key::Number  ("sr",    &State::softResets),
        Key::Number  ("lo",    &State::lastOnline),
        Key::Number  ("leo",   &State::lastEnergyOn),
        Key::Number  ("lqb",   &State::lastQuestBoosterOn),
        Key::Number  ("bte",   &State::boosterTimeEnd),
        Key::Integer ("crid",  &State::currentRoomID),
        Key::Integer ("tr",    &State::totalRooms, 1, State::MAX_ROOMS),
        Key::Flag    ("fbl",   &State::bFbLiked),
        Key::Flag    ("lrl",   &State::bLeftReview),
        Key::Flag    ("tm",    &State::bTutorialMode),
        Key::Flag    ("spn",   &State::bShowPerksUnlockedNotifications),
        Key::Flag    ("ssn",   &State::bShowNewSurvivorNotifications),
        Key::Flag    ("sla",   &State::bSkipAllAds).OnThisDevice(),
        Key::Integer ("zl",    &State::zoomLevel, 0, State::MAX_ZOOM_LEVEL),
        Key::Integer ("upm",   &State::upgradePanelMultiplier, IsMultiplier),
        Key::Switch  ("sfx",   GameDataScript::SFX_ENABLED, &GameDataScript::SetSFXEnabled),
        Key::Switch  ("bgm",   GameDataScript::BGM_ENABLED, &GameDataScript::SetBGMEnabled),
        Key::Integer ("fp",    &State::fp),
        Key::Integer ("et",    &State::eliteTokens),
        Key::Integer ("st",    &State::superTokens),
        Key::Integer ("hfhid", &State::heroForHireID),
        Key::Number  ("hfhet", &State::heroForHireEndTime),
        Key::Integer ("hfhcb", &State::heroForHireCopiesBought),
        Key::Number  ("fplr",  &State::localFPLastRedeem),
        Key::Number  ("fpt",   &State::nextFPCollectTimeout),
        Key::Integer ("pvpbt", &State::battleTokens),
        Key::Number  ("pvplt", &State::localLastToken),
        Key::Number  ("pvpnt", &State::nextTokenTimeout),
        Key::Integer ("pvpbp", &State::battlePoints),
        Key::Text    ("pvpu",  &State::username),
        Key::Number  ("pvpds", &State::pvpDateStart),
        Key::Number  ("pvpd",  &State::pvpDuration),
        Key::Integer ("geid",  &State::gatherEventID),
        Key::Number  ("geds",  &State::gatherEventDateStart),
        Key::Number  ("ged",   &State::gatherEventDuration),
        Key::Number  ("qmeds", &State::questMapEventDateStart),
        Key::Number  ("qmed",  &State::questMapEventDuration),
        Key::Integer ("meid",  &State::miniEventID),
        Key::Number  ("meds",  &State::miniEventDateStart),
        Key::Number  ("med",   &State::miniEventDuration),
        Key::Integer ("seid",  &State::scavengeEventID),
        Key::Number  ("seds",  &State::scavengeEventDateStart),
        Key::Number  ("sed",   &State::scavengeEventDuration),
        Key::Flag    ("hur",   &State::bHasUnclaimedRewards),
        Key::Text    ("ur",    &State::unsentReceipt),
        Key::Integer ("drd",   &State::dailyRewardDay),
        Key::Text    ("lsdb",  &State::lastSpecialDealBought),
        Key::Number  ("lrdb",  &State::lastRandomDealBoughtOn),
        Key::OldSurvivors().OnThisDevice(),
    };
    // These stand after "tr", so that the number of camps is known when they are read, and after
    // OldSurvivors, whose text decides whether they are read at all.
    for (int roomID = 0; roomID < State::MAX_ROOMS; ++roomID) keys.push_back(Key::Survivors(roomID));
    keys.insert(keys.end(), {
        Key::Table     ("itd", &State::itemData),
        Key::WholeTable("lq",  &State::lootQuantities),
        Key::Table     ("trl", &State::trophyLevels),
        Key::Table     ("tcl", &State::techLevels),
        Key::Table     ("hxl", &State::heroXpLevels),
    });
    for (int slot = 0; slot < State::QUEST_SLOTS; ++slot) keys.push_back(Key::Quest(slot));
    // A key is made for every camp there could be, because the table is built once and the number
    // of camps changes with the game. IsInUse picks out the current ones.
    for (int roomID = 0; roomID < State::MAX_ROOMS; ++roomID) keys.push_back(Key::Room(roomID));
    keys.insert(keys.end(), {
        Key::Hero("h1", &TeamData::heroID1),
        Key::Hero("h2", &TeamData::heroID2),
        Key::Hero("h3", &TeamData::heroID3),
        Key::Hero("h4", &TeamData::heroID4),
    });
    // clang-format on
    return keys;
}

const std::vector<Key>& Table() {
    // Built on first use and never changed afterwards, so an index into it stays valid for
    // LastWrites.
    static const std::vector<Key> TABLE = MakeTable();
    return TABLE;
}

/// What a write last stored under a key of the table, and the fields that it made the text of.
struct Written {
    // Compared with a fresh image to decide whether the text must be made again.
    FieldImage fields;
    // Compared with the stored text, which something other than Write may have changed.
    std::string text;
};

/// One for each key of the table, in its order. They hold for whichever game is written, since a text is
/// taken as it stands only while the settings still hold it and its fields are those it was made of.
std::vector<Written>& LastWrites() {
    static std::vector<Written> LAST(Table().size());
    return LAST;
}

/// The keys of an earlier colony's further camps stay where they are, unused.
bool IsInUse(const Key& key, const State& state) {
    // With 3 camps, the keys of camps 0 to 2 are in use and that of camp 3 is not. A key that
    // belongs to no camp has number 0 and so is in use as soon as there is one camp.
    return key.roomID < state.totalRooms;
}

Json WaitingValues() {
    const auto text = GameDataScript::GetInstance().GetPData(GameDataScript::WAITING_VALUES_KEY);
    const Json values = Json::ParseObject(text.value_or(""));
    // Absent or unreadable text gives an empty object, so callers can walk it or add to it without
    // a test.
    return values ? values : Json::Object();
}

void SetWaitingValues() {
    GameDataScript& data = GameDataScript::GetInstance();
    const Json values = WaitingValues();
    for (const auto& [key, value] : values.Members()) data.SetPData(key, value.Text());
    // Cleared once the values lie under their own keys, so that they are applied to one read and
    // do not overwrite later progress.
    data.SetPData(GameDataScript::WAITING_VALUES_KEY, std::nullopt);
}

}  // namespace

std::string RoomKey(int roomID) {
    return "rd" + std::to_string(roomID);
}

void Write(const MainThread& game) {
    GameDataScript& data = GameDataScript::GetInstance();
    const std::vector<Key>& table = Table();
    std::vector<Written>& last = LastWrites();
    // One image serves the whole loop. The swap at the end hands the new fields to the record and
    // takes back its old ones, which the next round clears.
    FieldImage fields;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Key& key = table[i];
        if (!IsInUse(key, game)) continue;
        fields.Clear();
        key.image(game, fields);
        Written& written = last[i];
        // A text that something else has stored meanwhile (a restore, other settings) is written over, as is
        // a blank one, which reads as none.
        if (fields == written.fields && data.HoldsPData(key.name, written.text)) continue;
        written.text = key.write(game);
        data.SetPData(key.name, written.text);
        std::swap(written.fields, fields);
    }
}

// Leaves the records of LastWrites as they are. A later Write still works, because it skips a key
// only if the settings hold the text it remembers.
void WriteAll(const MainThread& game) {
    GameDataScript& data = GameDataScript::GetInstance();
    for (const Key& key : Table()) {
        if (IsInUse(key, game)) data.SetPData(key.name, key.write(game));
    }
}

bool Read(MainThread& game) {
    // This must come before the loop, so that the waiting values replace the stored ones before
    // any key is read.
    SetWaitingValues();
    bool bWhole = true;
    for (const Key& key : Table()) {
        // The test is made anew for each key, so the number of camps read earlier in this same
        // loop already applies to the camp keys.
        if (!key.read || !IsInUse(key, game)) continue;
        const auto text = GameDataScript::GetInstance().GetPData(key.name);
        // An absent key is not damage: its field keeps what the game held. After a damaged key the
        // loop goes on, so that one bad text does not cost the rest.
        if (text && !key.read(game, *text)) bWhole = false;
    }
    return bWhole;
}

void SetAtNextRead(const std::string& key, std::string text) {
    // Starts from the values already waiting, so that changes to other keys are not lost when
    // several are made before the next read.
    Json values = WaitingValues();
    values.Set(key, std::move(text));
    GameDataScript::GetInstance().SetPData(GameDataScript::WAITING_VALUES_KEY, values.ToString());
}

Json MakeDocument(const MainThread& game) {
    Json document = Json::Object();
    for (const Key& key : Table()) {
        if (!key.bInCloud || !IsInUse(key, game)) continue;
        // Takes the text from the settings and not from the game, so changes in the game must be
        // written first to be included. A key without a stored text is left out.
        if (auto text = GameDataScript::GetInstance().GetPData(key.name))
            document.Set(key.name, std::move(*text));
    }
    return document;
}

bool IsDocument(const Json& document) {
    // One key with text is enough, which makes this a much weaker test than IsSavedGame. Keys kept
    // on the device do not count.
    return std::ranges::any_of(
        Table(), [&](const Key& key) { return key.bInCloud && !document[key.name].Text().empty(); });
}

bool IsSavedGame(const Json& document) {
    return !document[RoomKey(0)].Text().empty();
}

void WriteDocument(const Json& document) {
    // IsInUse is not asked here, since there is no game to ask it of and the document brings its
    // own number of camps. Keys kept out of the cloud stay untouched.
    for (const Key& key : Table()) {
        if (key.bInCloud) GameDataScript::GetInstance().SetPData(key.name, document[key.name].Text());
    }
}

}  // namespace ember::StoredKeys
