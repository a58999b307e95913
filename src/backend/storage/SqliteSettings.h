#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/services/Settings.h"

namespace ember {

/// Settings in an SQLite file, which is read once and then written one transaction a flush. The game's
/// thread only hands a flush's changes over: a writer of its own commits them, in order, each synced to the
/// disk before the next. No trouble with the file stops the game: it is reported, and the values live on in
/// memory.
class SqliteSettings final : public Settings {
public:
    /// An unreadable file is moved aside. A missing one is made by the first flush.
    explicit SqliteSettings(std::string path);
    ~SqliteSettings() override;

    std::optional<std::string> Get(const std::string& key) const override;
    bool Holds(const std::string& key, std::string_view text) const override;
    void Set(const std::string& key, std::optional<std::string> value) override;
    void Flush() override;
    void WaitUntilStored() override;
    void KeepCopy() override;

private:
    class Database;
    /// Changes by key; no value removes the key.
    using Batch = std::map<std::string, std::optional<std::string>>;

    void MoveAside(const std::string& why);
    /// Holds the lock once the writer has committed all that was handed over.
    std::unique_lock<std::mutex> Idle();
    /// The writer's thread.
    void CommitBatches();
    /// False when it failed, which it has reported if it is the first failure in a row.
    bool Commit(const Batch& batch);

    std::string path_;
    std::map<std::string, std::string> values_;
    std::set<std::string> unflushed_;
    /// An unreadable file is still in the way, and must not be written over.
    bool bBlocked_ = false;

    /// Guards everything below but the writer's own fields.
    std::mutex mutex_;
    std::condition_variable changed_;
    /// Flushed and not yet taken by the writer: the changes of every flush since it last took them.
    Batch handed_;
    /// What the writer failed to commit, which goes with the next flush unless that has a newer value.
    Batch failed_;
    /// The file may have gone with a failure, so the next flush hands over every value.
    bool bHandAll_ = false;
    bool bCommitting_ = false;
    bool bClosing_ = false;
    /// Only while the writer is idle, or on its thread.
    std::unique_ptr<Database> database_;
    /// The writer's own.
    bool bFailing_ = false;
    std::thread writer_;
};

}  // namespace ember
