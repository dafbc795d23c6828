/*
 * Converts a cell to and from text. `CellName` writes the form that the constructor reads, so the
 * two must change together.
 */
#include "foundation/data/point.h"

#include <fmt/core.h>

#include "engine/data/text.h"

namespace plume {

Point::Point(std::string_view name) {
    const std::vector<std::string> parts = Split(name, '_');
    const auto x = ParseInt(parts[0]);
    // A name without "_" has no second part to index. The range is not checked: "999_999" gives
    // `kInventoryPoint`.
    const auto y = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!x || !y) throw std::invalid_argument(fmt::format("\"{}\" names no cell", name));
    X = *x;
    Y = *y;
}

std::string Point::CellName() const {
    return fmt::format("{}_{}", X, Y);
}

std::string Point::ToString() const {
    return fmt::format("Point({},{})", X, Y);
}

}  // namespace plume
