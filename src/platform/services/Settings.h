#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// What keeps the flushes from the disk, as the player is told of it.
enum class SaveTrouble {
    None,
    DiskFull,
    /// Or the disk refuses it for another reason.
    ReadOnly,
    /// Nothing is saved, so as not to write over it.
    Unreadable,
    /// Another copy of the game took the folder first, and nothing more is saved.
    TakenByAnother,
};

/// The device's stored settings: texts by key.
class Settings {
public:
    virtual ~Settings() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    /// Whether the key holds exactly this text; without copying it, unlike Get.
    virtual bool Holds(const std::string& key, std::string_view text) const {
        const auto value = Get(key);
        return value && *value == text;
    }
    /// Reads see the value at once, but it outlives the run only after a Flush. No value removes the key.
    virtual void Set(const std::string& key, std::optional<std::string> value) = 0;
    /// Stores everything set so far, all or nothing, and may return before it is on the disk: flushes reach
    /// it in order. What a failed flush held goes with the next.
    virtual void Flush() = 0;
    /// Returns once every earlier flush is on the disk, or has failed: true when they are all on it.
    virtual bool WaitUntilStored() = 0;
    /// Keeps a copy of the settings as last flushed beside them: call it before a load drops anything.
    virtual void KeepCopy() = 0;
    /// What kept the last flush from the disk; None once one has reached it.
    virtual SaveTrouble Trouble() const { return SaveTrouble::None; }
};

}  // namespace ember
