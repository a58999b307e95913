#include "backend/storage/SqliteSettings.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "backend/storage/DatabaseFile.h"
#include "backend/storage/PrivateFiles.h"
#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {

/// The open file. Every failure throws; closing it rolls back whatever was under way.
class SqliteSettings::Database {
public:
    using Values = std::map<std::string, std::string>;

    explicit Database(const std::string& path) {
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

    /// Brings the given keys up to date with `values`.
    void Write(const std::set<std::string>& keys, const Values& values) {
        if (!store_) StartWriting();
        Run("BEGIN");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                Run(store_, {key, found->second});
            } else {
                Run(remove_, {key});
            }
        }
        Run("COMMIT");
    }

    void CopyTo(const std::string& path) { Run(Prepare("VACUUM INTO ?"), {path}); }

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
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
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

SqliteSettings::SqliteSettings(std::string path) : path_(std::move(path)) {
    if (std::error_code ignored; !std::filesystem::exists(path_, ignored)) return;
    try {
        database_ = std::make_unique<Database>(path_);
        values_ = database_->Read();
    } catch (const std::runtime_error& error) {
        database_.reset();
        MoveAside(error.what());
    }
}

SqliteSettings::~SqliteSettings() = default;

std::optional<std::string> SqliteSettings::Get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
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
    if (unflushed_.empty() || bBlocked_) return;
    try {
        if (!database_) {
            PrivateFiles::Touch(path_);
            database_ = std::make_unique<Database>(path_);
        }
        database_->Write(unflushed_, values_);
        unflushed_.clear();
        bFailing_ = false;
    } catch (const std::runtime_error& error) {
        if (!bFailing_) Report("cannot save to " + path_ + " (" + error.what() + "); will keep trying");
        bFailing_ = true;
        // The next flush starts afresh, and is complete even if the file has gone by then.
        database_.reset();
        for (const auto& [key, value] : values_) unflushed_.insert(key);
    }
}

void SqliteSettings::KeepCopy() {
    if (bBlocked_) return;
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

void SqliteSettings::MoveAside(const std::string& why) {
    const auto aside = DatabaseFile::MoveAside(path_);
    bBlocked_ = !aside;
    Report("cannot read " + path_ + " (" + why + "); " +
           (aside ? "it is kept as " + *aside : "nothing will be saved"));
}

}  // namespace ember
