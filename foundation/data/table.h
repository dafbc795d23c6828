#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace plume {

/// Rows in table order, found by key in constant time. Of two rows with one key the first counts. A row stays where
/// it is for the whole run, so pointers to it may be kept.
template <class Row, class Key = std::string>
class Table {
public:
    /// `keyOf` gives a row's key.
    void Append(std::vector<Row> rows, const auto& keyOf) {
        for (Row& row : rows) {
            if (positions_.emplace(keyOf(row), rows_.size()).second) rows_.push_back(std::move(row));
        }
        isRead_ = true;
    }

    const Row* Find(const Key& key) const {
        const auto found = positions_.find(key);
        return found != positions_.end() ? &rows_[found->second] : nullptr;
    }

    bool IsRead() const { return isRead_; }
    size_t size() const { return rows_.size(); }
    const Row& operator[](size_t position) const { return rows_.at(position); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::deque<Row> rows_;
    std::unordered_map<Key, size_t> positions_;
    bool isRead_ = false;
};

}  // namespace plume
