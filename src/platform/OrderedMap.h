#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ember {

/// A map that lists its entries in the order they were added, for tables whose order reaches a save or a
/// screen. As with a vector, adding or removing an entry ends all pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value of a key, which is added when it is new.
    Value& operator[](const Key& key) {
        if (Value* known = Find(key)) return *known;
        std::size_t place = entries_.size();
        if (!vacancies_.empty()) {
            place = std::min(place, vacancies_.back());
            vacancies_.pop_back();
        }
        entries_.emplace(At(place), key, Value{});
        IndexFrom(place);
        return entries_[place].second;
    }

    const Value* Find(const Key& key) const {
        const auto found = places_.find(key);
        return found == places_.end() ? nullptr : &entries_[found->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return places_.contains(key); }
    /// A copy of the key's value, or `fallback`.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Removes a key and tells whether it was there.
    bool Erase(const Key& key) {
        const auto found = places_.find(key);
        if (found == places_.end()) return false;
        const std::size_t place = found->second;
        places_.erase(found);
        entries_.erase(At(place));
        IndexFrom(place);
        return true;
    }

    /// Like Erase, but the next key added takes this one's place in the order.
    bool Vacate(const Key& key) {
        if (Contains(key)) vacancies_.push_back(places_.at(key));
        return Erase(key);
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// A loop may change the values, never the keys.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    auto At(std::size_t place) { return entries_.begin() + static_cast<std::ptrdiff_t>(place); }
    void IndexFrom(std::size_t place) {
        for (; place < entries_.size(); ++place) places_[entries_[place].first] = place;
    }

    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> places_;
    std::vector<std::size_t> vacancies_;
};

}  // namespace ember
