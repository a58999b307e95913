#pragma once

#include <functional>
#include <string>

#include "platform/OrderedMap.h"
#include "platform/PerRun.h"

namespace ember {

class FieldImage;
class GameDataScript;
class MainThread;
class TeamData;
struct PlayerState;

/// One key of the stored state, and the way between its text and the game.
struct StoredKey {
    std::string name;
    std::function<std::string(const MainThread&)> write;
    /// Takes what it can from a text that is not blank; false when that was not all. Empty for a key that is
    /// only written.
    std::function<bool(MainThread&, const std::string&)> read;
    /// Adds every field that `write` makes its text of, so that the text is made again only when one of
    /// them has changed.
    std::function<void(const MainThread&, FieldImage&)> image;
    /// The key is in use only while `totalRooms` reaches this camp.
    int roomID = 0;
    bool bInCloud = true;

    // The forms. A value that does not read in its form takes the new game's.
    using IntTest = bool (*)(int);
    static StoredKey Integer(std::string name, int PlayerState::*field, IntTest isValid = nullptr);
    /// Held to a range.
    static StoredKey Integer(std::string name, int PlayerState::*field, int min, int max);
    static StoredKey Number(std::string name, double PlayerState::*field);
    /// A number that is never negative.
    static StoredKey Stock(std::string name, double PlayerState::*field);
    /// A stock that earlier versions let overflow.
    static StoredKey Resource(std::string name, double PlayerState::*field);
    /// A total that the load works out again.
    static StoredKey Derived(std::string name, double PlayerState::*field);
    static StoredKey Flag(std::string name, bool PlayerState::*field);
    static StoredKey Text(std::string name, std::string PlayerState::*field);
    static StoredKey Switch(std::string name, PerRun<bool>& bEnabled, void (GameDataScript::*set)(bool));
    static StoredKey Table(std::string name, OrderedMap<int, double> PlayerState::*field);
    static StoredKey Table(std::string name, OrderedMap<int, int> PlayerState::*field);
    /// A table of numbers that are read back as integers.
    static StoredKey WholeTable(std::string name, OrderedMap<int, double> PlayerState::*field);
    static StoredKey Hero(std::string name, int TeamData::*field);

    // The records.
    static StoredKey Room(int roomID);
    static StoredKey Survivors(int roomID);
    /// All camps' survivors under one key, as earlier versions kept them. The first save empties it.
    static StoredKey OldSurvivors();
    static StoredKey Quest(int slot);

    /// Keeps the key out of the cloud's save document.
    StoredKey OnThisDevice() &&;
};

}  // namespace ember
