/*
 * Lookups and comparisons that table rows make on their own fields, with absence reported as false
 * or an empty optional.
 */
#include "foundation/data/table_rows.h"

#include "engine/data/lists.h"
#include "engine/data/text.h"

namespace plume {

bool GameTask::AsksFor(std::string_view itemId) const {
    return FindBy(CompleteCondition, &KeyValue::Key, itemId) != nullptr;
}

std::optional<KeyValue> ShopItemConfig::GetCost(std::string_view costType) const {
    const KeyValue* cost = FindBy(Cost, &KeyValue::Key, costType);
    return cost != nullptr ? std::optional(*cost) : std::nullopt;
}

bool VersionApp::IsNewerThan(std::string_view appVersion) const {
    const std::vector<std::string> published = Split(androidVersion, '.');
    std::vector<std::string> installed = Split(appVersion, '.');
    // Pads a shorter version with empty parts, which read as 0, and cuts a longer one. With "1.10"
    // published, "1.9.7" becomes 1 and 9; 10 > 9 as numbers, so it is newer.
    installed.resize(published.size());
    for (size_t i = 0; i < published.size(); ++i) {
        const int newest = ParseInt(published[i]).value_or(0);
        const int ours = ParseInt(installed[i]).value_or(0);
        if (!published[i].empty() && newest != ours) return newest > ours;
    }
    return false;
}

}  // namespace plume
