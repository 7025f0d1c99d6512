#include "engine/prefs/pref_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

namespace ks {

namespace {

constexpr std::size_t kFirstSlots = 64;

std::uint64_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

/// Where a key goes in a sort: its first 16 bytes as two big-endian numbers (zeros past its end), and
/// its entry.
struct SortKey {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint32_t entry;

    static SortKey of(const std::string& key, std::uint32_t entry) {
        unsigned char bytes[16] = {};
        std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), sizeof bytes));
        auto number = [&](int from) {
            std::uint64_t n = 0;
            for (int i = from; i < from + 8; ++i)
                n = n << 8 | bytes[i];
            return n;
        };
        return {number(0), number(8), entry};
    }
};

/// Sorts `list` (entries of `entries`) by key, through the keys' first 16 bytes as two numbers, which
/// orders almost every pair without a string comparison.
void sortByKey(std::vector<std::uint32_t>& list, const std::vector<PrefTable::Entry>& entries) {
    std::vector<SortKey> keys;
    keys.reserve(list.size());
    for (std::uint32_t e : list)
        keys.push_back(SortKey::of(entries[e].key, e));
    std::sort(keys.begin(), keys.end(), [&entries](const SortKey& a, const SortKey& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.tail != b.tail)
            return a.tail < b.tail;
        return entries[a.entry].key < entries[b.entry].key;
    });
    for (std::size_t i = 0; i < keys.size(); ++i)
        list[i] = keys[i].entry;
}

} // namespace

void PrefTable::load(std::vector<std::pair<std::string, PrefValue>> sorted) {
    clear();
    auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The file keeps its rows in key order; anything else is put right rather than trusted.
    if (!std::is_sorted(sorted.begin(), sorted.end(), byKey))
        std::stable_sort(sorted.begin(), sorted.end(), byKey);
    entries_.reserve(sorted.size());
    for (auto& [key, value] : sorted) {
        if (!entries_.empty() && entries_.back().key == key)
            continue;
        entries_.push_back({std::move(key), std::move(value)});
    }
    compact();
}

std::int64_t PrefTable::slotOf(std::string_view key, std::uint64_t hash) const {
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint64_t slot = slots_[i];
        if (slot == 0)
            return -1;
        if (slot >> 32 == tag) {
            std::uint32_t entry = static_cast<std::uint32_t>(slot) - 1;
            if (entries_[entry].key == key)
                return entry;
        }
    }
}

void PrefTable::index(std::uint32_t entry, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = (hash >> 32 << 32) | (entry + 1);
}

void PrefTable::grow() {
    // At most three quarters full: probes stay short, and the index of a record ghost's keys still fits
    // a core's cache.
    std::size_t wanted = kFirstSlots;
    while (3 * wanted < 4 * (entries_.size() + 1))
        wanted *= 2;
    if (wanted <= slots_.size())
        return;
    slots_.assign(wanted, 0);
    for (std::size_t e = 0; e < entries_.size(); ++e)
        index(static_cast<std::uint32_t>(e), hashOf(entries_[e].key));
}

const PrefTable::Entry* PrefTable::find(std::string_view key) const {
    std::int64_t e = slotOf(key, hashOf(key));
    if (e < 0 || !entries_[static_cast<std::size_t>(e)].live)
        return nullptr;
    return &entries_[static_cast<std::size_t>(e)];
}

void PrefTable::set(std::string_view key, PrefValue value) {
    std::uint64_t hash = hashOf(key);
    std::int64_t found = slotOf(key, hash);
    std::uint32_t e;
    if (found < 0) {
        grow();
        e = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({std::string(key), std::move(value)});
        index(e, hash);
    } else {
        e = static_cast<std::uint32_t>(found);
        Entry& entry = entries_[e];
        entry.value = std::move(value);
        if (!entry.live) {
            entry.live = true;
            --dead_;
        }
    }
    if (!entries_[e].pending) {
        entries_[e].pending = true;
        pending_.push_back(e);
    }
}

bool PrefTable::erase(std::string_view key) {
    std::int64_t found = slotOf(key, hashOf(key));
    if (found < 0 || !entries_[static_cast<std::size_t>(found)].live)
        return false;
    auto e = static_cast<std::uint32_t>(found);
    Entry& entry = entries_[e];
    entry.live = false;
    entry.value = PrefValue{}; // frees a long text now rather than at the next compaction
    ++dead_;
    if (!entry.pending) {
        entry.pending = true;
        pending_.push_back(e);
    }
    return true;
}

void PrefTable::clear() {
    entries_.clear();
    slots_.clear();
    order_.clear();
    pending_.clear();
    ordered_ = 0;
    laidOut_ = 0;
    dead_ = 0;
}

std::size_t PrefTable::pendingValues() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(),
                                                  [this](std::uint32_t e) { return entries_[e].live; }));
}

PrefTable::Rows PrefTable::pendingInKeyOrder() const {
    std::vector<std::uint32_t> list = pending_;
    sortByKey(list, entries_);
    Rows rows;
    rows.reserve(list.size());
    for (std::uint32_t e : list)
        rows.push_back(&entries_[e]);
    return rows;
}

void PrefTable::mergeNewIntoOrder() {
    if (ordered_ == entries_.size())
        return;
    std::vector<std::uint32_t> added(entries_.size() - ordered_);
    std::iota(added.begin(), added.end(), static_cast<std::uint32_t>(ordered_));
    sortByKey(added, entries_);
    auto middle = static_cast<std::ptrdiff_t>(order_.size());
    order_.insert(order_.end(), added.begin(), added.end());
    std::inplace_merge(
        order_.begin(), order_.begin() + middle, order_.end(),
        [this](std::uint32_t a, std::uint32_t b) { return entries_[a].key < entries_[b].key; });
    ordered_ = entries_.size();
}

PrefTable::Rows PrefTable::liveInKeyOrder() {
    mergeNewIntoOrder();
    Rows rows;
    rows.reserve(size());
    for (std::uint32_t e : order_)
        if (entries_[e].live)
            rows.push_back(&entries_[e]);
    return rows;
}

void PrefTable::markWritten() {
    for (std::uint32_t e : pending_)
        entries_[e].pending = false;
    pending_.clear();
    // Deleted entries cost a little in every rewrite and lookup; once they are a quarter of the table
    // they go. Entries added since the last layout are laid out again once they are most of the table:
    // a rewrite then reads them front to back.
    if ((dead_ > 0 && 4 * dead_ >= entries_.size()) || 2 * laidOut_ < entries_.size())
        compact();
}

void PrefTable::compact() {
    mergeNewIntoOrder();
    std::vector<Entry> kept;
    kept.reserve(size());
    for (std::uint32_t e : order_)
        if (entries_[e].live)
            kept.push_back(std::move(entries_[e]));
    entries_ = std::move(kept);
    dead_ = 0;
    order_.resize(entries_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    ordered_ = entries_.size();
    laidOut_ = entries_.size();
    // Pending entries would lose their place in `pending_`: compaction runs only when none is left.
    pending_.clear();
    slots_.clear();
    grow();
}

} // namespace ks
