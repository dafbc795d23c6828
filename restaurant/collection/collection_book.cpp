/*
 * Turns the table of chains into rows for each tab once, in the constructor, and keeps the claim
 * of each item apart from them, in the preferences under a prefix and the item's id. Mark() moves
 * reached items to waiting. HasWaiting() reads the stored claims and does not look at the level,
 * so a newly reached item shows up there after Mark() has run.
 */
#include "restaurant/collection/collection_book.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

std::string ClaimKey(const std::string& itemId) {
    return std::string(CollectionBook::COLLECT_COLLECTION) + itemId;
}

std::vector<std::string> KnownItems(std::string_view list) {
    std::vector<std::string> items = Split(list, ',');
    // Later lookups use the item's data without a null test, so neither a malformed nor an unknown
    // id may get past this point.
    std::erase_if(items, [](const std::string& id) {
        if (ItemId::Parse(id) && Data().GetItemDataBase(id) != nullptr) return false;
        log::Error("The collection names the unknown item {}", id);
        return true;
    });
    return items;
}

}  // namespace

bool CollectionBook::Row::HasWaiting() const {
    return std::ranges::any_of(items, [](const std::string& id) { return ClaimOf(id) == Claim::Waiting; });
}

CollectionBook::CollectionBook() {
    const std::vector<CollectionTab>& table = Data().ListCollectionTab;
    // Tabs of the table beyond kTabs are ignored, and tabs that it lacks stay empty.
    for (size_t tab = 0; tab < std::min(table.size(), tabs_.size()); ++tab) {
        for (int place = 0; place < std::ssize(table[tab].ItemChain); ++place) {
            std::vector<std::string> items = KnownItems(table[tab].ItemChain[place].Value);
            // A chain with no known item gets no row, but `place` still counts it. If the middle
            // one of three drops out, the rows 0 and 1 have the places 0 and 2.
            if (items.empty()) continue;
            const int chain = Data().GetItemDataBase(items.front())->ItemTypeID;
            tabs_.at(tab).push_back({chain, place, std::move(items)});
        }
    }
}

bool CollectionBook::IsReached(const std::string& itemId) {
    return Data().GetCurrentUnlockItemLevel(Data().GetItemDataBase(itemId)->ItemTypeID) >= ItemId::Of(itemId).level;
}

CollectionBook::Claim CollectionBook::ClaimOf(const std::string& itemId) {
    return static_cast<Claim>(prefs::GetInt(ClaimKey(itemId)));
}

void CollectionBook::SetClaim(const std::string& itemId, Claim claim) {
    prefs::SetInt(ClaimKey(itemId), static_cast<int>(claim));
}

bool CollectionBook::HasWaiting(int tab) const {
    return std::ranges::any_of(Tab(tab), &Row::HasWaiting);
}

bool CollectionBook::Mark() const {
    bool anyWaits = false;
    for (const std::vector<Row>& tab : tabs_) {
        for (const Row& row : tab) {
            for (const std::string& id : row.items) {
                const Claim claim = ClaimOf(id);
                // Claimed items are passed over first; set back to waiting, their reward could be
                // taken twice.
                if (claim == Claim::Claimed || !IsReached(id)) continue;
                if (claim != Claim::Waiting) SetClaim(id, Claim::Waiting);
                anyWaits = true;
            }
        }
    }
    return anyWaits;
}

}  // namespace plume
