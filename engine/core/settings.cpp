/*
 * Holds one JSON tree, filled by `Load` and read through `Find`, which hands each typed getter a
 * copy of the value or a JSON null.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/shared.h"
#include "engine/platform/assets.h"

namespace plume::settings {
namespace {

using nlohmann::json;

struct Values {
    json root = json::object();
};

json ParseObject(std::string_view text) {
    json parsed = json::parse(text, nullptr, false);
    // Parsing without exceptions marks malformed text as discarded, which is no object either, so
    // both cases end in this error.
    if (!parsed.is_object()) throw std::runtime_error("the settings are not a JSON object");
    return parsed;
}

json Find(std::string_view key) {
    std::string path = "/" + std::string(key);
    // "addresses.remoteConfig" becomes the JSON pointer "/addresses/remoteConfig".
    std::ranges::replace(path, '.', '/');
    const json::json_pointer pointer(path);
    const json& root = Shared<Values>().root;
    return root.contains(pointer) ? root.at(pointer) : json();
}

}  // namespace

void Load(std::string_view patch) {
    // A missing file reads as empty text, which does not parse, and so throws before the old
    // values are replaced.
    json& root = Shared<Values>().root = ParseObject(assets::Read("resources/settings.json").value_or(""));
    // In a merge patch, a null removes the key.
    if (!patch.empty()) root.merge_patch(ParseObject(patch));
}

std::string Text(std::string_view key) {
    const json value = Find(key);
    return value.is_string() ? value.get<std::string>() : "";
}

double Number(std::string_view key) {
    const json value = Find(key);
    return value.is_number() ? value.get<double>() : 0;
}

bool Flag(std::string_view key) {
    // Only a JSON `true` counts; the number 1 or the text "true" does not.
    return Find(key) == true;
}

std::vector<std::string> Texts(std::string_view key) {
    std::vector<std::string> texts;
    // A null has no elements, so a missing key gives an empty list. Elements that are not strings
    // are skipped.
    for (const json& value : Find(key)) {
        if (value.is_string()) texts.push_back(value);
    }
    return texts;
}

}  // namespace plume::settings
