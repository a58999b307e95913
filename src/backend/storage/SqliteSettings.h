#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/Settings.h"

namespace ember {

/// Settings in an SQLite file, which is read once and then written one transaction a flush.
/// No trouble with the file stops the game: it is reported, and the values live on in memory.
class SqliteSettings final : public Settings {
public:
    /// An unreadable file is moved aside. A missing one is made by the first flush.
    explicit SqliteSettings(std::string path);
    ~SqliteSettings() override;

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, std::optional<std::string> value) override;
    void Flush() override;
    void KeepCopy() override;

private:
    class Database;

    void MoveAside(const std::string& why);

    std::string path_;
    std::unique_ptr<Database> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> unflushed_;
    /// An unreadable file is still in the way, and must not be written over.
    bool bBlocked_ = false;
    bool bFailing_ = false;
};

}  // namespace ember
