/*
 * Splits furniture references at their underscores and builds the names of skins.
 */
#include "restaurant/state/furniture_reference.h"

#include "engine/core/log.h"
#include "engine/data/text.h"

namespace plume {

std::optional<FurnitureReference> FurnitureReference::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '_');
    const auto number = [&](size_t index) -> std::optional<int> {
        if (index >= fields.size()) return std::nullopt;
        const std::optional<int> value = ParseInt(fields[index]);
        if (!value) log::Error("\"{}\" names no furniture and skin", text);
        return value;
    };
    // Field 0 is passed over: "1_112_1" gives id 112 and skin 1, while "1_112" leaves the skin
    // empty without logging.
    const std::optional<int> id = number(1);
    if (!id) return std::nullopt;
    return FurnitureReference{*id, number(2)};
}

std::string SkinName(int furnitureId, int skin) {
    // Integer division yields the leading number: 112 / 100 = 1.
    return fmt::format("{}_{}_{}", furnitureId / 100, furnitureId, skin);
}

}  // namespace plume
