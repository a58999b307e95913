#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "backend/storage/WriteGate.h"
#include "platform/services/Settings.h"

namespace ember {

/// Settings in an SQLite file, which is read once and then written one transaction a flush. The game's
/// thread only hands a flush's changes over: a writer of its own commits them, in order, each synced to the
/// disk before the next. No trouble with the file stops the game: it is reported, and the values live on in
/// memory.
class SqliteSettings final : public Settings {
public:
    /// A file that is not a sound database is moved aside; one that can be read but not written is read, and
    /// each flush tries to write it. A missing one is made by the first flush. Nothing is written into the
    /// folder unless the gate lets it through at that moment.
    explicit SqliteSettings(std::string path, WriteGate gate = {});
    ~SqliteSettings() override;

    std::optional<std::string> Get(const std::string& key) const override;
    bool Holds(const std::string& key, std::string_view text) const override;
    void Set(const std::string& key, std::optional<std::string> value) override;
    void Flush() override;
    bool WaitUntilStored() override;
    void KeepCopy() override;
    SaveTrouble Trouble() const override { return saveTrouble_; }

    /// Runs on the writer's thread before each commit; whatever std::runtime_error it throws fails that
    /// commit as a full disk would. For tests of a disk in trouble.
    void SetTrouble(std::function<void()> trouble);

private:
    class Database;
    /// Changes by key; no value removes the key.
    using Batch = std::map<std::string, std::optional<std::string>>;

    /// After a failure that does not say that the file is damaged.
    void ReadOnly(const std::string& why);
    void Block(const std::string& why);
    void MoveAside(const std::string& why);
    /// Whether the gate lets a write through now.
    bool MayWrite() const;
    /// Holds the lock once the writer has committed all that was handed over.
    std::unique_lock<std::mutex> Idle();
    /// The writer's thread.
    void CommitBatches();
    /// False when it failed, which it has reported if it is the first failure in a row.
    bool Commit(const Batch& batch, const std::function<void()>& trouble);

    std::string path_;
    /// Called on the writer's thread too.
    WriteGate gate_;
    std::atomic<SaveTrouble> saveTrouble_ = SaveTrouble::None;
    std::map<std::string, std::string> values_;
    std::set<std::string> unflushed_;
    /// An unreadable file is still in the way, and must not be written over.
    bool bBlocked_ = false;

    /// Guards everything below but the writer's own fields.
    std::mutex mutex_;
    std::condition_variable changed_;
    /// Flushed and not yet on the disk: the changes of every flush since the writer last committed, each key
    /// with its newest value. What a commit failed to store comes back here under what was flushed meanwhile,
    /// so that a later flush never reaches the disk before an earlier one.
    Batch handed_;
    /// The last commit failed: the writer waits for the next flush to try again, with everything.
    bool bStalled_ = false;
    /// The file may have gone with a failure, so the next flush hands over every value.
    bool bHandAll_ = false;
    std::function<void()> trouble_;
    bool bCommitting_ = false;
    bool bClosing_ = false;
    /// Only while the writer is idle, or on its thread.
    std::unique_ptr<Database> database_;
    /// The writer's own.
    bool bFailing_ = false;
    std::thread writer_;
};

}  // namespace ember
