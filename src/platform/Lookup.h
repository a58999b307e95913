#pragma once

namespace ember {

/// The value that a standard map holds under a key; null when it holds none.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace ember
