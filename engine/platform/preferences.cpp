/*
 * Keeps typed values in memory and mirrors them in one JSON file in the data folder. The getters
 * and setters touch only the memory; `Load` replaces the whole store, and `Save` writes it whole
 * when `hasChanged` says that it differs from the file. Both need `files::UseDataFolder` to have
 * run, as their path comes from `InData`.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/platform/files.h"

namespace plume::prefs {
namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    bool hasChanged = false;
};

// Null for a missing key and for a value of another type alike, which is how the getters come to
// their fallback.
template <class T>
const T* Find(std::string_view key) {
    const Values& values = Shared<Store>().values;
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

// Setting an equal value leaves `hasChanged` alone and so spares a write. A value of another type
// replaces the old one.
template <class T>
void Set(std::string_view key, T value) {
    if (const T* stored = Find<T>(key); stored != nullptr && *stored == value) return;
    Store& store = Shared<Store>();
    store.hasChanged = true;
    if (const auto found = store.values.find(key); found != store.values.end()) {
        found->second = std::move(value);
    } else {
        store.values.emplace(key, std::move(value));
    }
}

// A double holds every int exactly, so the limits are sharp: 2147483647 fits an int and 2147483648
// does not.
template <class T>
bool Fits(const json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

// Broken or empty text gives a discarded value instead of an exception, and that is no object. One
// entry of another kind, such as true or a list, refuses the whole file, so that `Load` sets it
// aside rather than losing the entry silently.
std::optional<Values> Parse(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            values[key] = value.get<float>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no word for the others, and one of them would make the whole file unreadable.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return Shared<Store>().values.contains(key);
}

void DeleteKey(std::string_view key) {
    Store& store = Shared<Store>();
    if (store.values.erase(std::string(key)) > 0) store.hasChanged = true;
}

void DeleteAll() {
    // Marked as changed, or `Save` would leave the old values on the disk.
    Shared<Store>() = {.hasChanged = true};
}

bool Save() {
    Store& store = Shared<Store>();
    if (!store.hasChanged) return true;
    // An object from the start: an empty store has to be written as "{}", since `Parse` refuses
    // "null".
    json root = json::object();
    for (const auto& [key, value] : store.values) {
        std::visit([&entry = root[key]](const auto& held) { entry = held; }, value);
    }
    // Stays set when the write fails. `replace` swaps bytes that are not UTF-8 for a substitute
    // character, where `dump` would otherwise throw.
    store.hasChanged =
        !files::Write(files::InData(kFileName), root.dump(1, ' ', false, json::error_handler_t::replace));
    return !store.hasChanged;
}

void Load() {
    const std::string path = files::InData(kFileName);
    // Emptied and unchanged before anything can throw, so that a `Save` after a failed load does
    // not write over the file.
    Shared<Store>() = {};
    // Not damaged, and not to be replaced: the player's user may not be the one who runs the game.
    if (const auto why = files::WhyUnreadable(path)) throw std::runtime_error("cannot read " + path + ": " + *why);
    if (!files::Exists(path)) return;
    // A file that is too large or fails to read becomes empty text, and so counts as damaged.
    if (std::optional<Values> values = Parse(files::Read(path).value_or(""))) {
        Shared<Store>().values = std::move(*values);
        return;
    }
    log::Error("The preferences are damaged");
    files::SetAside(path, kDamagedEnding, kDamagedKept);
}

}  // namespace plume::prefs
