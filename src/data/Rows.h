#pragma once

#include <cstddef>
#include <iterator>

// Look-ups in small tables. Ids come from saves and from the server, so no table is indexed with one
// unchecked.

namespace ember {

/// Whether a table whose rows are numbered from `firstID` has one for `id`.
template <class Table>
constexpr bool HasRow(const Table& table, int id, int firstID = 0) {
    return id >= firstID && id - firstID < std::ssize(table);
}

template <class Table>
constexpr const auto& RowOrFirst(const Table& table, int id, int firstID = 0) {
    return table[HasRow(table, id, firstID) ? static_cast<std::size_t>(id - firstID) : 0];
}

template <class Table>
constexpr const auto& RowOrLast(const Table& table, int id, int firstID = 0) {
    return table[HasRow(table, id, firstID) ? static_cast<std::size_t>(id - firstID) : std::size(table) - 1];
}

/// The first row whose `key` is `id`, or null.
template <class Table, class Row>
constexpr const Row* FindRow(const Table& table, int Row::*key, int id) {
    for (const Row& row : table) {
        if (row.*key == id) return &row;
    }
    return nullptr;
}

}  // namespace ember
