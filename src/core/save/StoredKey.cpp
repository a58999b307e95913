/*
 * Builds the StoredKey values that tie a name in the stored settings to a part of the game. A
 * factory fills in closures over one field or record: one writes it as text, one reads it back,
 * and one adds it to a FieldImage, by which a writer can tell that it has changed. Plain fields
 * and tables share two templates and differ mainly in their parser, while camps, survivors and
 * quests have closures of their own. A reader returns false for text that it could not parse in
 * full, after taking what it could.
 */
#include "core/save/StoredKey.h"

#include <algorithm>

#include "core/MainThread.h"
#include "core/save/SaveRepair.h"
#include "core/save/StoredKeys.h"
#include "data/FieldImage.h"
#include "platform/Lookup.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

constexpr const char* SURVIVORS_KEY = "sd";
/// Stands in for a resource that overflowed.
constexpr double OVERFLOWED_RESOURCE = 9.99E+16;

std::string TextOf(int value) {
    return std::to_string(value);
}

std::string TextOf(double value) {
    return StoredNumberText(value);
}

std::string TextOf(bool bValue) {
    return bValue ? "1" : "0";
}

std::string TextOf(const std::string& value) {
    return value;
}

// Every number above 0 is true, so "2" reads as true, and "0" and "-1" as false. Text that is no
// number gives nullopt, which lets the caller tell damage from a stored false.
std::optional<bool> ParseFlag(std::string_view text) {
    const auto number = ParseInt(text);
    return number ? std::optional(*number > 0) : std::nullopt;
}

/// Below 0, -Infinity included, is 0. Not-a-number is kept as stored, like any other value.
std::optional<double> ParseStock(std::string_view text) {
    const auto number = ParseStoredNumber(text);
    if (!number) return std::nullopt;
    // A negative number still counts as read, so the reader reports no damage for it. Not-a-number
    // passes because it compares false with 0.
    return *number < 0 ? 0.0 : *number;
}

std::optional<double> ParseResource(std::string_view text) {
    // The two spellings are caught before ParseStock, which would let them through as they are.
    // "-Infinity" matches neither and ends as 0.
    return text == "NaN" || text == "Infinity" ? OVERFLOWED_RESOURCE : ParseStock(text);
}

template <class Value, class Parse>
StoredKey FieldKey(std::string name, Value PlayerState::*field, Parse parse) {
    // The member pointer belongs to PlayerState, from which MainThread derives, so it applies to
    // the game directly. The type of the field picks the TextOf overload and so the stored form.
    return {.name = std::move(name),
            .write = [field](const MainThread& game) { return TextOf(game.*field); },
            .read =
                [field, parse](MainThread& game, const std::string& text) {
                    const std::optional<Value> value = parse(text);
                    // A text that does not parse resets the field to its value in a fresh
                    // PlayerState instead of leaving what the game held before.
                    game.*field = value ? *value : PlayerState().*field;
                    return value.has_value();
                },
            .image = [field](const MainThread& game, FieldImage& image) { image << game.*field; }};
}

template <class Value, class Parse>
StoredKey TableKey(std::string name, OrderedMap<int, Value> PlayerState::*field, Parse parse) {
    const auto write = [field](const MainThread& game) {
        Json table = Json::Object();
        for (const auto& [id, value] : game.*field) table.Set(TextOf(id), TextOf(value));
        return table.ToString();
    };
    const auto read = [field, parse](MainThread& game, const std::string& text) {
        const Json table = SaveRepair::ReadObject(text);
        // Whether the text was whole is asked separately, since ReadObject also returns the
        // members of a text that was cut off.
        bool bWhole = SaveRepair::IsWholeObject(text);
        (game.*field).Clear();
        for (const auto& [key, node] : table.Members()) {
            const auto id = ParseInt(key);
            const auto value = parse(node.Text());
            // An entry with an unreadable id is dropped, and one with an unreadable value is kept
            // as 0. From {"7":"x","q":"3"} with integer values, the table gets 7 with 0 and
            // nothing for "q", and the result is false.
            if (id) (game.*field)[*id] = value.value_or(0);
            bWhole = bWhole && id && value;
        }
        return bWhole;
    };
    const auto image = [field](const MainThread& game, FieldImage& image) {
        image << (game.*field).size();
        for (const auto& [id, value] : game.*field) image << id << value;
    };
    return {.name = std::move(name), .write = write, .read = read, .image = image};
}

// Adds to the survivors already in the game and clears nothing, because the keys of several camps
// fill the same map one after another.
bool ReadSurvivors(MainThread& game, const std::string& text) {
    const Json records = SaveRepair::ReadObject(text);
    const std::size_t before = game.survivorData.size();
    for (const auto& [key, record] : records.Members()) {
        if (auto survivor = SurvivorData::Parse(record.Text())) game.AddSurvivor(std::move(*survivor), false);
    }
    // The map must have grown by one for each record. A record that did not parse, or whose id was
    // already present, leaves the size short and so counts as damage.
    return SaveRepair::IsWholeObject(text) && game.survivorData.size() == before + records.Count();
}

}  // namespace

StoredKey StoredKey::Integer(std::string name, int PlayerState::*field, IntTest isValid) {
    // A number that the test refuses is treated like unreadable text, so the field takes its
    // default. Without a test every integer passes.
    return FieldKey(std::move(name), field, [isValid](std::string_view text) {
        const auto value = ParseInt(text);
        return value && isValid && !isValid(*value) ? std::nullopt : value;
    });
}

StoredKey StoredKey::Integer(std::string name, int PlayerState::*field, int min, int max) {
    StoredKey key = Integer(std::move(name), field);
    // Wraps the plain reader, which is copied into the closure before key.read is replaced. The
    // clamp runs after it, so a default is held to the range too.
    key.read = [=, read = key.read](MainThread& game, const std::string& text) {
        const bool bRead = read(game, text);
        // std::exchange returns the value from before the clamp. For a range of 1 to 5, a stored
        // "9" leaves 5 in the field, and since 5 is not 9 the result is false.
        const int stored = std::exchange(game.*field, std::clamp(game.*field, min, max));
        return bRead && game.*field == stored;
    };
    return key;
}

StoredKey StoredKey::Number(std::string name, double PlayerState::*field) {
    return FieldKey(std::move(name), field, ParseStoredNumber);
}

StoredKey StoredKey::Stock(std::string name, double PlayerState::*field) {
    return FieldKey(std::move(name), field, ParseStock);
}

StoredKey StoredKey::Resource(std::string name, double PlayerState::*field) {
    return FieldKey(std::move(name), field, ParseResource);
}

StoredKey StoredKey::Derived(std::string name, double PlayerState::*field) {
    StoredKey key = Number(std::move(name), field);
    // An empty reader makes StoredKeys::Read pass over the key, while the writer and the image
    // stay in place.
    key.read = nullptr;
    return key;
}

StoredKey StoredKey::Flag(std::string name, bool PlayerState::*field) {
    return FieldKey(std::move(name), field, ParseFlag);
}

StoredKey StoredKey::Text(std::string name, std::string PlayerState::*field) {
    return FieldKey(std::move(name), field, [](const std::string& text) { return text; });
}

// The flag is captured by reference and must outlive the key. Reading goes through the setter of
// GameDataScript and not to the flag itself, and an unreadable text leaves the switch as it was.
StoredKey StoredKey::Switch(std::string name, PerRun<bool>& bEnabled, void (GameDataScript::*set)(bool)) {
    const auto read = [set](MainThread&, const std::string& text) {
        const auto bOn = ParseFlag(text);
        if (bOn) (GameDataScript::GetInstance().*set)(*bOn);
        return bOn.has_value();
    };
    return {.name = std::move(name),
            .write = [&bEnabled](const MainThread&) { return TextOf(*bEnabled); },
            .read = read,
            .image = [&bEnabled](const MainThread&, FieldImage& image) { image << *bEnabled; }};
}

StoredKey StoredKey::Table(std::string name, OrderedMap<int, double> PlayerState::*field) {
    return TableKey(std::move(name), field, ParseStoredNumber);
}

StoredKey StoredKey::Table(std::string name, OrderedMap<int, int> PlayerState::*field) {
    return TableKey(std::move(name), field, ParseInt);
}

StoredKey StoredKey::WholeTable(std::string name, OrderedMap<int, double> PlayerState::*field) {
    return TableKey(std::move(name), field, ParseInt);
}

StoredKey StoredKey::Hero(std::string name, int TeamData::*field) {
    const auto read = [field](MainThread& game, const std::string& text) {
        const auto heroID = ParseInt(text);
        game.teamData.*field = heroID.value_or(0);
        return heroID.has_value();
    };
    return {.name = std::move(name),
            .write = [field](const MainThread& game) { return TextOf(game.teamData.*field); },
            .read = read,
            .image = [field](const MainThread& game, FieldImage& image) { image << game.teamData.*field; }};
}

StoredKey StoredKey::Room(int roomID) {
    const auto write = [roomID](const MainThread& game) {
        const RoomData* room = FindIn(game.allRoomData, roomID);
        return room ? room->Serialize() : "";
    };
    const auto read = [roomID](MainThread& game, const std::string& text) {
        auto room = SaveRepair::ReadRoom(roomID, text);
        if (!room) return false;
        const bool bWhole = SaveRepair::HoldsAllOf(*room, text);
        // emplace does nothing when the number is already taken, so the old camp has to be erased
        // first. A text that is no record has returned above and leaves the old camp in place.
        game.allRoomData.erase(roomID);
        game.allRoomData.emplace(roomID, std::move(*room));
        return bWhole;
    };
    const auto image = [roomID](const MainThread& game, FieldImage& image) {
        const RoomData* room = FindIn(game.allRoomData, roomID);
        // Whether the camp exists is part of the image, so that its coming or going is seen even
        // with no fields to compare.
        image << (room != nullptr);
        if (room) room->AddSavedFields(image);
    };
    return {
        .name = StoredKeys::RoomKey(roomID), .write = write, .read = read, .image = image, .roomID = roomID};
}

StoredKey StoredKey::Survivors(int roomID) {
    const auto write = [roomID](const MainThread& game) {
        Json records = Json::Object();
        if (const auto* ids = game.GetRoomSurvivors(roomID)) {
            // Each id in the camp's list must have its survivor in survivorData, or at() throws.
            for (const std::string& id : *ids) records.Set(id, game.survivorData.at(id).Serialize());
        }
        return records.ToString();
    };
    const auto read = [](MainThread& game, const std::string& text) {
        const auto oldLayout = GameDataScript::GetInstance().GetPData(SURVIVORS_KEY);
        // While the old single key still holds a whole object, OldSurvivors has read everyone from
        // it, as it stands earlier in the table, and this camp's text is passed over. If the old
        // text is damaged, the camp's own key is read as well.
        return (oldLayout && SaveRepair::IsWholeObject(*oldLayout)) || ReadSurvivors(game, text);
    };
    // A camp's survivors lie side by side in the map, under the camp's number and a colon, and walking
    // them is much quicker than looking each one up. Any other in the list is looked up.
    const auto image = [roomID, ownIDs = TextOf(roomID) + ":"](const MainThread& game, FieldImage& image) {
        const auto* ids = game.GetRoomSurvivors(roomID);
        image << (ids ? ids->size() : 0);
        if (!ids) return;
        // The ids go in first and in list order, because the text is built by walking the same
        // list.
        for (const std::string& id : *ids) image << id;
        for (const std::string& id : *ids) {
            if (!id.starts_with(ownIDs)) game.survivorData.at(id).AddSavedFields(image << id);
        }
        const auto& all = game.survivorData;
        // The colon in the prefix keeps camps apart: "1:" matches "1:4" but not "10:4". The walk
        // starts at the first id not below the prefix and ends at the first that lacks it.
        for (auto own = all.lower_bound(ownIDs); own != all.end() && own->first.starts_with(ownIDs); ++own)
            own->second.AddSavedFields(image << own->first);
    };
    return {.name = SURVIVORS_KEY + TextOf(roomID),
            .write = write,
            .read = read,
            .image = image,
            .roomID = roomID};
}

StoredKey StoredKey::OldSurvivors() {
    return {.name = SURVIVORS_KEY,
            .write = [](const MainThread&) { return ""; },
            .read = ReadSurvivors,
            .image = [](const MainThread&, FieldImage&) {}};
}

StoredKey StoredKey::Quest(int slot) {
    const auto write = [slot](const MainThread& game) {
        const ActiveQuestData* quest = game.GetActiveQuest(slot);
        return quest ? quest->Serialize() : "";
    };
    const auto read = [slot](MainThread& game, const std::string& text) {
        auto& quest = game.activeQuests.at(static_cast<std::size_t>(slot));
        // An unreadable text empties the slot, so a quest held there before does not survive a
        // failed read.
        quest = ActiveQuestData::Parse(text);
        return quest.has_value();
    };
    const auto image = [slot](const MainThread& game, FieldImage& image) {
        const ActiveQuestData* quest = game.GetActiveQuest(slot);
        image << (quest != nullptr);
        if (quest) quest->AddSavedFields(image);
    };
    return {.name = "qis" + TextOf(slot), .write = write, .read = read, .image = image};
}

// Callable only on a temporary, such as the result of a factory, whose closures are then moved on
// and not copied.
StoredKey StoredKey::OnThisDevice() && {
    bInCloud = false;
    return std::move(*this);
}

}  // namespace ember
