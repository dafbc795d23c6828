#pragma once

#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace plume {

/// A cell of the board: `X` runs down the screen and `Y` across.
struct Point {
    static constexpr int kMaxX = 9;
    static constexpr int kMaxY = 7;

    constexpr Point() = default;
    constexpr Point(int x, int y) : X(x), Y(y) {}
    constexpr explicit Point(int index) : X(index / kMaxY), Y(index % kMaxY) {}
    /// From a cell's name, "3_5". Throws `std::invalid_argument` for anything else.
    explicit Point(std::string_view name);

    constexpr int ToArrayIndex() const { return X * kMaxY + Y; }
    constexpr bool IsOnBoard() const { return X >= 0 && X < kMaxX && Y >= 0 && Y < kMaxY; }
    /// "3_5".
    std::string CellName() const;
    /// "Point(3,5)".
    std::string ToString() const;
    bool operator==(const Point&) const = default;

    int X = 0;
    int Y = 0;
    PLUME_FIELDS(X, Y)
};

/// Where an item in the inventory says it is.
inline constexpr Point kInventoryPoint{999, 999};

}  // namespace plume
