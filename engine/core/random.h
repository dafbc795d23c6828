#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// The one seeded source of chance: the same seed and the same inputs give the same game. Not for secrets.
namespace plume::random {

void Seed(uint64_t seed);
/// A whole number from `min` up to but not including `end`; `min` when there is none.
int Below(int min, int end);
/// A whole number from `min` to `max`, both included.
inline int Between(int min, int max) {
    return Below(min, max + 1);
}
float Range(float min, float max);
/// `count` lower-case hexadecimal digits.
std::string HexDigits(int count);

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(static_cast<size_t>(Below(0, static_cast<int>(list.size()))));
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[Between(0, last)]);
}

}  // namespace plume::random
