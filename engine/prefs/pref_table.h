#pragma once
// PrefTable: the saved game's values in memory, with what is still to be written. A record ghost sets
// tens of thousands of keys in one frame and the file is rewritten in key order, so lookups go through a
// flat open-addressing index, and the key order is kept between commits instead of sorted anew each time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/preferences.h"

namespace ks {

class PrefTable {
public:
    /// One key. A deleted key keeps its entry (not `live`) until the next compaction, so its place in
    /// the index and in the key order stays valid and writing it again costs no more than a change.
    struct Entry {
        std::string key;
        PrefValue value;
        bool live = true;
        /// Changed or deleted since the last `markWritten`.
        bool pending = false;
    };
    using Rows = std::vector<const Entry*>;

    /// Takes the values read from the file, in key order; none of them is pending.
    void load(std::vector<std::pair<std::string, PrefValue>> sorted);

    /// The live entry under `key`, or null.
    const Entry* find(std::string_view key) const;
    /// Sets `key`, marking it pending.
    void set(std::string_view key, PrefValue value);
    /// Deletes `key` (marking it pending); false when it holds nothing.
    bool erase(std::string_view key);
    /// Forgets every entry, pending or not.
    void clear();

    /// Keys that hold a value.
    std::size_t size() const { return entries_.size() - dead_; }
    /// Keys changed or deleted since the last `markWritten`.
    std::size_t pendingCount() const { return pending_.size(); }
    /// How many of those hold a value.
    std::size_t pendingValues() const;

    /// The pending entries in key order (deleted ones included, not `live`).
    Rows pendingInKeyOrder() const;
    /// Every live entry in key order.
    Rows liveInKeyOrder();
    /// Calls `f(entry)` for every live entry, in no particular order.
    template <typename F> void forEachLive(F&& f) const {
        for (const Entry& e : entries_)
            if (e.live)
                f(e);
    }

    /// Everything pending has reached the file: nothing is pending any more, and deleted entries go.
    void markWritten();

private:
    /// The entry of `key` (live or not), or -1.
    std::int64_t slotOf(std::string_view key, std::uint64_t hash) const;
    void index(std::uint32_t entry, std::uint64_t hash);
    void grow();
    /// Puts the entries added since the key order was last brought up to date into it.
    void mergeNewIntoOrder();
    /// Drops deleted entries and lays the others out in key order, front to back.
    void compact();

    std::vector<Entry> entries_;
    /// Open addressing, linear probing: each slot holds the high half of its key's hash and its entry
    /// plus one (0: empty). Entries are never removed from it but by compaction, so it needs no tombstones.
    std::vector<std::uint64_t> slots_;
    /// Entries [0, ordered_) in key order; those after were added since.
    std::vector<std::uint32_t> order_;
    std::size_t ordered_ = 0;
    /// Entries [0, laidOut_) lie in key order in `entries_` itself.
    std::size_t laidOut_ = 0;
    /// The pending entries, each once, in the order of their first change.
    std::vector<std::uint32_t> pending_;
    std::size_t dead_ = 0;
};

} // namespace ks
