#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ember::server {

/// A statement's text. It can only be made from a literal, so no outside input ever becomes SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The result of a query, read a row at a time. The same query cannot run again while this lives.
class Rows {
public:
    /// Moves to the next row, at first the first; false when there is none.
    bool Next();

    int Int(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    explicit Rows(sqlite3_stmt* statement);

    void Bind(int index, double number);
    void Bind(int index, std::string_view text);
    void BindWhole(int index, std::int64_t number);
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T>
    void Bind(int index, T number) { BindWhole(index, static_cast<std::int64_t>(number)); }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// What a change throws when the database takes none: on a connection that only reads, from a file that
/// cannot be written, on a full disk.
struct NotWritten : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SQLite connection, with its statements prepared once. Any failure throws std::runtime_error.
class Database {
public:
    enum class Use { Writing, Reading };

    /// A path, ":memory:", or a URI such as "file:server.db?mode=ro" for a database that is only read.
    explicit Database(const std::string& path, Use use = Use::Writing);

    Rows Query(Sql sql, const auto&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    /// The first column of the first row, if there is one.
    std::optional<std::int64_t> Number(Sql sql, const auto&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Int64(0)) : std::nullopt;
    }
    int Count(Sql sql, const auto&... values) { return static_cast<int>(Number(sql, values...).value_or(0)); }
    bool Exists(Sql sql, const auto&... values) { return Query(sql, values...).Next(); }

    /// Returns the number of rows changed.
    int Run(Sql sql, const auto&... values) {
        Query(sql, values...).Next();
        return Changes();
    }
    /// Returns the new row's id.
    std::int64_t Insert(Sql sql, const auto&... values) {
        Run(sql, values...);
        return LastID();
    }
    /// Any number of statements without parameters.
    void RunScript(Sql sql);
    /// Opened to be read only, or read into memory from a file that was (see CopyIntoMemory): every change
    /// fails.
    bool IsReadOnly() const;
    /// Other connections to the same path can read it beside this one: not a database in memory, nor one
    /// whose log has its index apart, in this connection's own memory, as on a disk too full to make the
    /// index's file.
    bool IsShared() const { return bShared_; }
    /// Goes on with a copy of the database in memory, which can be changed until StopChanges.
    void CopyIntoMemory();
    /// From now on, every change fails, as from a file that is only read.
    void StopChanges();
    /// Writes all that it holds into the database file at `path`, which must be empty or missing.
    void CopyInto(const std::string& path);

    /// The steps that SQLite's machine has taken in this connection's statements so far: a measure of their
    /// work that, unlike a time, repeats.
    std::int64_t Steps() const;

private:
    friend class Transaction;

    void Open(const std::string& path, bool bIndexInMemory);
    sqlite3_stmt* Prepared(Sql sql);
    int Changes() const;
    std::int64_t LastID() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
    bool bShared_ = true;
    bool bReadOnly_ = false;
};

/// Undoes everything done during its life, unless it is committed. On a connection that only reads, it
/// reads one state of the database throughout, and waits for no writer.
class Transaction {
public:
    explicit Transaction(Database& db, Database::Use use = Database::Use::Writing);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& db_;
};

}  // namespace ember::server
