#pragma once

#include <cstddef>
#include <iterator>

namespace ember {

/// The row of a small table, or the first row for an index that the table lacks. Ids come from saves and
/// from the server, so no table is indexed with one unchecked.
template <class Table>
constexpr const auto& RowOrFirst(const Table& table, int id, int firstID = 0) {
    const bool bListed = id >= firstID && id - firstID < std::ssize(table);
    return table[bListed ? static_cast<std::size_t>(id - firstID) : 0];
}

}  // namespace ember
