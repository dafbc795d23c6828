#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace plume {

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first element that `matches`, or null.
auto* FindIf(auto& list, const auto& matches) {
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    return found != std::end(list) ? &*found : nullptr;
}

/// The first element whose `field` equals `value`, or null: `FindBy(packs, &Pack::PackID, id)`.
auto* FindBy(auto& list, auto field, const auto& value) {
    return FindIf(list, [&](const auto& element) { return element.*field == value; });
}

/// Appends `value` unless the list holds it already; true when it did.
bool AddOnce(auto& list, const auto& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// Removes the first element equal to `value`; true when there was one.
bool RemoveFirst(auto& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace plume
