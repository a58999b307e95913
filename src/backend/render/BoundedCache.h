#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ember {

/// Keeps what was drawn lately, up to a number of bytes. A Value has Bytes(), and a Key a Hash. References
/// last until EndFrame.
template <class Key, class Value, class Hash = std::hash<Key>>
class BoundedCache {
public:
    const Value* Find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &Use(found->second->second);
    }

    /// Calls `make` only when the value is not here.
    const Value& Get(const Key& key, const auto& make) {
        if (const Value* const kept = Find(key)) return *kept;
        const auto added = entries_.emplace(key, Entry{make()}).first;
        index_.emplace(key, added);
        Entry& entry = added->second;
        bytes_ += SizeOf(entry);
        return Use(entry);
    }

    /// The first key from `key` on, in the keys' order.
    const Key* KeyFrom(const Key& key) const {
        const auto found = entries_.lower_bound(key);
        return found == entries_.end() ? nullptr : &found->first;
    }

    /// Above the budget, drops what has gone unused the longest, but nothing that this frame used or that is
    /// `shown`: still on the screen, from an earlier frame.
    void EndFrame(std::size_t budget, std::span<const Value* const> shown = {}) {
        if (bytes_ > budget) Shrink(budget - budget / 8, shown);
        ++frame_;
    }

    std::size_t Bytes() const { return bytes_; }
    /// How many values have been let go so far; the address of one may then be taken by another.
    std::uint64_t Drops() const { return drops_; }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed = 0;
    };
    using Entries = std::map<Key, Entry>;

    static std::size_t SizeOf(const Entry& entry) {
        return sizeof(typename Entries::value_type) + entry.value.Bytes();
    }

    const Value& Use(Entry& entry) {
        entry.lastUsed = frame_;
        return entry.value;
    }

    void Shrink(std::size_t bytes, std::span<const Value* const> shown) {
        const std::unordered_set<const Value*> kept(shown.begin(), shown.end());
        std::vector<typename Entries::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.lastUsed != frame_ && !kept.contains(&entry->second.value))
                idle.push_back(entry);
        }
        std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastUsed; });
        for (const auto& entry : idle) {
            if (bytes_ <= bytes) break;
            bytes_ -= SizeOf(entry->second);
            index_.erase(entry->first);
            entries_.erase(entry);
            ++drops_;
        }
    }

    /// In order, for KeyFrom; the index finds them quicker.
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t drops_ = 0;
};

}  // namespace ember
