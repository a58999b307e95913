#include "backend/storage/SqliteSettings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/PrivateFiles.h"
#include "backend/storage/SqliteFiles.h"
#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {

namespace {

/// What SQLite said, and whether it means that the file is not a sound database.
struct Failure : std::runtime_error {
    Failure(const char* what, int result) : std::runtime_error(what), primary(result & 0xff) {}
    bool IsDamage() const { return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT; }
    int primary;
};

bool MayBeWritten(const std::string& path) {
    const auto mayWrite = [](const std::string& file) {
        return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
    };
    std::error_code ignored;
    return mayWrite(std::filesystem::path(path).parent_path()) &&
           (!std::filesystem::exists(path, ignored) || mayWrite(path));
}

/// SQLite does not always say why a write failed: a disk that refuses it where the file may be written is
/// full.
SaveTrouble TroubleOf(const std::runtime_error& error, const std::string& path) {
    if (const auto* const refused = dynamic_cast<const WriteRefused*>(&error)) return refused->trouble;
    const auto* const failure = dynamic_cast<const Failure*>(&error);
    if (failure && failure->primary == SQLITE_FULL) return SaveTrouble::DiskFull;
    if (failure && failure->primary == SQLITE_READONLY) return SaveTrouble::ReadOnly;
    return MayBeWritten(path) ? SaveTrouble::DiskFull : SaveTrouble::ReadOnly;
}

}  // namespace

/// The open file. Every failure throws; closing it rolls back whatever was under way.
class SqliteSettings::Database {
public:
    using Values = std::map<std::string, std::string>;

    explicit Database(const std::string& path) {
        SqliteFiles::Install();
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        connection_.reset(opened);
        Check(result);
        // Until the file has proved sound, closing it must leave it as it was found.
        CheckpointOnClose(false);
        // With no shared-memory file to make, a full disk cannot keep the settings from being read.
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }

    Values Read() {
        Values values;
        if (Step(Prepare("SELECT 1 FROM sqlite_master"))) {
            const Statement rows = Prepare("SELECT key, value FROM settings");
            while (Step(rows)) values[Column(rows, 0)] = Column(rows, 1);
        }
        CheckpointOnClose(true);
        return values;
    }

    /// One transaction.
    void Write(const Batch& batch) {
        if (!store_) StartWriting();
        Run("BEGIN");
        for (const auto& [key, value] : batch) {
            if (value) {
                Run(store_, {key, *value});
            } else {
                Run(remove_, {key});
            }
        }
        Run("COMMIT");
    }

    void CopyTo(const std::string& path) { Run(Prepare("VACUUM INTO ?"), {path}); }
    /// Closing it then leaves the file as it is.
    void LeaveAsFound() { CheckpointOnClose(false); }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    /// Once a connection: every commit after it is synced to the disk before it returns.
    void StartWriting() {
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        CheckpointOnClose(true);
        remove_ = Prepare("DELETE FROM settings WHERE key = ?");
        store_ = Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    }
    void Check(int result) const {
        if (result != SQLITE_OK) throw Failure(sqlite3_errmsg(connection_.get()), result);
    }
    void CheckpointOnClose(bool bOn) {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, bOn ? 0 : 1, nullptr);
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }
    /// True when it came to a row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
        return result == SQLITE_ROW;
    }
    void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }
    void Run(const Statement& statement, std::initializer_list<std::string_view> arguments) {
        int place = 0;
        for (const std::string_view text : arguments) {
            Check(sqlite3_bind_text64(statement.get(), ++place, text.data(), text.size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        }
        Step(statement);
        sqlite3_reset(statement.get());
    }
    static std::string Column(const Statement& row, int column) {
        const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column)))
                     : "";
    }

    Owned<sqlite3, sqlite3_close> connection_;
    // Made after the connection, so that they are finalized before it closes.
    Statement remove_;
    Statement store_;
};

SqliteSettings::SqliteSettings(std::string path, WriteGate gate)
    : path_(std::move(path)), gate_(std::move(gate)) {
    if (std::error_code ignored; std::filesystem::exists(path_, ignored)) {
        try {
            database_ = std::make_unique<Database>(path_);
            values_ = database_->Read();
            // Another copy of the game may take the folder before this one can.
            if (!MayWrite()) {
                database_->LeaveAsFound();
                database_.reset();
            }
        } catch (const Failure& error) {
            database_.reset();
            if (error.IsDamage()) {
                MoveAside(error.what());
            } else {
                ReadOnly(error.what());
            }
        }
    }
    if (!bBlocked_) writer_ = std::thread(&SqliteSettings::CommitBatches, this);
}

SqliteSettings::~SqliteSettings() {
    if (!writer_.joinable()) return;
    {
        const std::scoped_lock lock(mutex_);
        bClosing_ = true;
    }
    changed_.notify_all();
    // It commits what was handed over first.
    writer_.join();
}

std::optional<std::string> SqliteSettings::Get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool SqliteSettings::Holds(const std::string& key, std::string_view text) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second == text;
}

void SqliteSettings::Set(const std::string& key, std::optional<std::string> value) {
    if (value == Get(key)) return;
    if (value) {
        values_[key] = std::move(*value);
    } else {
        values_.erase(key);
    }
    unflushed_.insert(key);
}

void SqliteSettings::Flush() {
    if (bBlocked_) return;
    const std::scoped_lock lock(mutex_);
    if (std::exchange(bHandAll_, false)) {
        for (const auto& [key, value] : values_) unflushed_.insert(key);
    }
    if (unflushed_.empty() && !bStalled_) return;
    for (const std::string& key : unflushed_) {
        const auto found = values_.find(key);
        handed_[key] = found == values_.end() ? std::nullopt : std::optional(found->second);
    }
    unflushed_.clear();
    bStalled_ = false;
    changed_.notify_all();
}

bool SqliteSettings::WaitUntilStored() {
    const auto idle = Idle();
    return !bBlocked_ && handed_.empty();
}

void SqliteSettings::SetTrouble(std::function<void()> trouble) {
    const std::scoped_lock lock(mutex_);
    trouble_ = std::move(trouble);
}

void SqliteSettings::KeepCopy() {
    if (bBlocked_ || !MayWrite()) return;
    // A copy of what was flushed, and the writer must not touch the file meanwhile.
    const auto idle = Idle();
    const std::string copy = PrivateFiles::UnusedName(path_, "copy");
    try {
        if (!database_) database_ = std::make_unique<Database>(path_);
        PrivateFiles::Touch(copy);
        database_->CopyTo(copy);
    } catch (const std::runtime_error& error) {
        std::remove(copy.c_str());
        Report("cannot keep a copy of " + path_ + " (" + error.what() + ")");
    }
}

std::unique_lock<std::mutex> SqliteSettings::Idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (handed_.empty() || bStalled_) && !bCommitting_; });
    return lock;
}

void SqliteSettings::CommitBatches() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return (!handed_.empty() && !bStalled_) || bClosing_; });
        // Closing: what could not be stored stays unstored.
        if (handed_.empty() || bStalled_) return;
        Batch batch = std::exchange(handed_, {});
        const std::function<void()> trouble = trouble_;
        bCommitting_ = true;
        lock.unlock();
        const bool bCommitted = Commit(batch, trouble);
        lock.lock();
        bCommitting_ = false;
        if (!bCommitted) {
            // Whatever was flushed during the commit is newer, a removal included, and wins.
            handed_.merge(batch);
            bStalled_ = true;
            bHandAll_ = true;
        }
        changed_.notify_all();
    }
}

bool SqliteSettings::MayWrite() const {
    try {
        if (gate_) gate_();
        return true;
    } catch (const WriteRefused&) {
        return false;
    }
}

bool SqliteSettings::Commit(const Batch& batch, const std::function<void()>& trouble) {
    try {
        if (gate_) gate_();
        if (trouble) trouble();
        if (!database_) {
            PrivateFiles::Touch(path_);
            database_ = std::make_unique<Database>(path_);
        }
        database_->Write(batch);
        bFailing_ = false;
        saveTrouble_ = SaveTrouble::None;
        return true;
    } catch (const std::runtime_error& error) {
        const SaveTrouble before = saveTrouble_.exchange(TroubleOf(error, path_));
        const bool bTakenNow = saveTrouble_ == SaveTrouble::TakenByAnother && before != saveTrouble_;
        if (!bFailing_ || bTakenNow) {
            Report("cannot save to " + path_ + " (" + error.what() + "); " +
                   (saveTrouble_ == SaveTrouble::TakenByAnother ? "this game saves nothing more"
                                                                : "will keep trying"));
        }
        bFailing_ = true;
        // The next commit starts afresh.
        database_.reset();
        return false;
    }
}

void SqliteSettings::ReadOnly(const std::string& why) {
    // A file that can be read but not written is played, and saving is tried as on a full disk.
    try {
        const DatabaseFile::Copy copy(path_);
        values_ = Database(copy.Path()).Read();
    } catch (const Failure& error) {
        if (error.IsDamage()) return MoveAside(error.what());
        Block(why);
    } catch (const std::runtime_error&) {
        Block(why);
    }
}

void SqliteSettings::Block(const std::string& why) {
    // Whatever it holds is still the player's game.
    bBlocked_ = true;
    saveTrouble_ = SaveTrouble::Unreadable;
    Report("cannot read " + path_ + " (" + why + "); nothing will be saved");
}

void SqliteSettings::MoveAside(const std::string& why) {
    if (!MayWrite()) return Block(why);
    const auto aside = DatabaseFile::MoveAside(path_);
    bBlocked_ = !aside;
    if (bBlocked_) saveTrouble_ = SaveTrouble::Unreadable;
    Report("cannot read " + path_ + " (" + why + "); " +
           (aside ? "it is kept as " + *aside : "nothing will be saved"));
}

}  // namespace ember
