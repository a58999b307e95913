#include "server/state/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace ember::server {
namespace {

void Check(int result) {
    if (const int primary = result & 0xff; primary == SQLITE_READONLY || primary == SQLITE_FULL)
        throw NotWritten(sqlite3_errstr(result));
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

/// The failures to make or map the file that holds the index of the log, as on a full disk.
bool IsTheLogsIndex(int extendedResult) {
    return extendedResult == SQLITE_IOERR_SHMOPEN || extendedResult == SQLITE_IOERR_SHMSIZE ||
           extendedResult == SQLITE_IOERR_SHMMAP;
}

/// SQLite would make the file readable by everyone. Its journal takes the same rights as the file.
void CreatePrivately(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) close(file);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

int Rows::Int(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

std::int64_t Rows::Int64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Rows::Double(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Rows::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_.get(), column));
}

void Rows::Bind(int index, double number) {
    Check(sqlite3_bind_double(statement_.get(), index, number));
}

void Rows::Bind(int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
    Check(sqlite3_bind_text64(statement_.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::BindWhole(int index, std::int64_t number) {
    Check(sqlite3_bind_int64(statement_.get(), index, number));
}

Database::Database(const std::string& path, Use use) : connection_(nullptr, sqlite3_close) {
    if (path != ":memory:" && !path.starts_with("file:")) CreatePrivately(path);
    bShared_ = path != ":memory:";
    try {
        Open(path, false);
    } catch (const std::runtime_error&) {
        if (use != Use::Writing || !connection_ ||
            !IsTheLogsIndex(sqlite3_extended_errcode(connection_.get())))
            throw;
        // A disk too full to give the log's index its file, or its blocks: SQLite keeps the index in this
        // connection's memory instead, when it holds the database alone. No one else can then open it, and so
        // leaderboards are read in turn with the rest; what it writes reaches the log once the disk has room.
        Open(path, true);
        bShared_ = false;
    }
    if (use == Use::Reading) RunScript("PRAGMA query_only = ON");
}

void Database::Open(const std::string& path, bool bIndexInMemory) {
    statements_.clear();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(result);
    if (bIndexInMemory) RunScript("PRAGMA locking_mode = EXCLUSIVE");
    RunScript(R"(
        PRAGMA busy_timeout = 5000;
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        PRAGMA foreign_keys = ON;
        PRAGMA cache_size = -65536;
    )");
}

void Database::CopyIntoMemory() {
    sqlite3_int64 size = 0;
    unsigned char* const image = sqlite3_serialize(connection_.get(), "main", &size, 0);
    if (!image) throw std::runtime_error("no room in memory for a copy of the database");
    // Bytes 18 and 19 of the header: a database marked for a log would want one of its own, which a copy in
    // memory cannot have.
    constexpr sqlite3_int64 FORMATS_END = 20;
    if (size >= FORMATS_END) image[18] = image[19] = 1;
    Open(":memory:", false);
    bShared_ = false;
    Check(sqlite3_deserialize(connection_.get(), "main", image, size, size,
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
}

void Database::StopChanges() {
    RunScript("PRAGMA query_only = ON");
    bReadOnly_ = true;
}

void Database::CopyInto(const std::string& path) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), "VACUUM INTO ?1", -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, sqlite3_finalize);
    Check(sqlite3_bind_text(statement, 1, path.c_str(), -1, SQLITE_TRANSIENT));
    if (const int result = sqlite3_step(statement); result != SQLITE_DONE) Check(result);
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(connection_.get(), sql.text, nullptr, nullptr, nullptr));
}

std::int64_t Database::Steps() const {
    std::int64_t steps = 0;
    for (const auto& [text, statement] : statements_)
        steps += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, 0);
    return steps;
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    if (const auto known = statements_.find(sql.text); known != statements_.end()) return known->second.get();

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }
    statements_.try_emplace(sql.text, statement, sqlite3_finalize);
    return statement;
}

bool Database::IsReadOnly() const {
    return bReadOnly_ || sqlite3_db_readonly(connection_.get(), "main") == 1;
}

int Database::Changes() const {
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::LastID() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

Transaction::Transaction(Database& db, Database::Use use) : db_(db) {
    // Where nothing can be written, nothing needs the writer's lock, and a copy that takes no change refuses
    // it.
    use == Database::Use::Writing && !db_.IsReadOnly() ? db_.Run("BEGIN IMMEDIATE") : db_.Run("BEGIN");
}

Transaction::~Transaction() {
    sqlite3* connection = db_.connection_.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    db_.Run("COMMIT");
}

}  // namespace ember::server
