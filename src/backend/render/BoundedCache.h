#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ember {

/// Keeps what was drawn lately, up to a number of bytes. A Value has Bytes(), and a Key a Hash. References
/// last until EndFrame.
template <class Key, class Value, class Hash = std::hash<Key>>
class BoundedCache {
public:
    const Value* Find(const Key& key) {
        Node* const node = index_.Find(key);
        return node ? &Use(node->second) : nullptr;
    }

    /// Calls `make` only when the value is not here.
    const Value& Get(const Key& key, const auto& make) {
        if (const Value* const kept = Find(key)) return *kept;
        const auto added = entries_.emplace(key, Entry{make()}).first;
        index_.Add(*added);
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
    using Node = typename Entries::value_type;

    /// Where each entry lies, by its key's hash, in one array: finding a key reads a line of it and then the
    /// entry, where a table of chained nodes would read three lines before it. A frame's lookups mostly come
    /// after the game has slept, with each line to be fetched from memory.
    class Index {
    public:
        Node* Find(const Key& key) const {
            if (slots_.empty()) return nullptr;
            const std::size_t hash = Hash{}(key);
            for (std::size_t at = Home(hash);; at = Next(at)) {
                const Slot& slot = slots_[at];
                if (!slot.node || Holds(slot, hash, key)) return slot.node;
            }
        }

        /// The key is not in it yet.
        void Add(Node& node) {
            // At most half full, so that a key is found within a few slots of its home.
            if (2 * (count_ + 1) > slots_.size()) Grow();
            Put({Hash{}(node.first), &node});
            ++count_;
        }

        void Remove(const Key& key) {
            const std::size_t hash = Hash{}(key);
            std::size_t hole = Home(hash);
            while (!Holds(slots_[hole], hash, key)) hole = Next(hole);
            // Each that follows without a gap moves back into the hole, unless its home lies after the hole.
            for (std::size_t at = Next(hole); slots_[at].node; at = Next(at)) {
                if (Distance(Home(slots_[at].hash), at) >= Distance(hole, at)) {
                    slots_[hole] = slots_[at];
                    hole = at;
                }
            }
            slots_[hole] = {};
            --count_;
        }

    private:
        struct Slot {
            std::size_t hash = 0;
            Node* node = nullptr;
        };
        static constexpr std::size_t LEAST_SLOTS = 64;
        /// Odd, with its bits well spread: the home is taken from the high bits of the product, which all of
        /// the hash's bits reach.
        static constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15ULL;

        static bool Holds(const Slot& slot, std::size_t hash, const Key& key) {
            return slot.node && slot.hash == hash && slot.node->first == key;
        }
        std::size_t Home(std::size_t hash) const {
            return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * SPREAD) >> (64 - bits_));
        }
        std::size_t Next(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }
        /// How many steps on from `from` the slot `to` lies, coming round past the end.
        std::size_t Distance(std::size_t from, std::size_t to) const {
            return (to - from) & (slots_.size() - 1);
        }

        void Put(const Slot& slot) {
            std::size_t at = Home(slot.hash);
            while (slots_[at].node) at = Next(at);
            slots_[at] = slot;
        }

        void Grow() {
            std::vector<Slot> old =
                std::exchange(slots_, std::vector<Slot>(std::max(LEAST_SLOTS, 2 * slots_.size())));
            bits_ = std::countr_zero(slots_.size());
            for (const Slot& slot : old) {
                if (slot.node) Put(slot);
            }
        }

        std::vector<Slot> slots_;
        int bits_ = 0;
        std::size_t count_ = 0;
    };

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
            index_.Remove(entry->first);
            entries_.erase(entry);
            ++drops_;
        }
    }

    /// In order, for KeyFrom; the index finds them quicker.
    Entries entries_;
    Index index_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t drops_ = 0;
};

}  // namespace ember
