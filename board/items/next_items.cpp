/*
 * Foresees which items may come onto the board and names their texture pages to the painter.
 * `ForEachMark` boils down what the forecast rests on to a row of numbers, which `Draw` compares
 * with the row that it kept; just a difference leads to the full walk of `ItemsThatMayComeNext`.
 * The two have to agree: a new source of items in the forecast needs its input among the marks
 * too, or the pages go stale.
 */
#include "board/items/next_items.h"

#include <algorithm>
#include <functional>
#include <string>

#include "board/items/bubble_flags.h"
#include "board/screen/tutorial_markers.h"
#include "engine/core/shared.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/preload.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

/// What a producer or a chest drops next, in its own order and then by chance.
void AddDrops(const IngameItemData& record, const ItemDataBase& row, std::vector<std::string>& ids) {
    // Without chance drops, neither the script nor the last id is looked at.
    if (row.DropItem.empty()) return;
    const std::vector<InitItemIDs>& scripts = Data().GetGameData().ListInitItemIDs;
    const std::string root = ItemId::Of(record.ID).Root();
    const auto script = std::ranges::find(scripts, root, &InitItemIDs::ItemIDRoots);
    // Only the front of the script can come next, so the rest is left for when the script has
    // moved on.
    if (script != scripts.end() && !script->DropIDs.empty()) ids.push_back(script->DropIDs.front());
    for (const KeyValue& drop : row.DropItem) ids.push_back(drop.Key);
    // An empty id or `kVanish` leaves no item behind, so there is no picture to expect.
    if (row.CanDropItem() && !row.DropItemLastID.empty() && row.DropItemLastID != item_id::kVanish)
        ids.push_back(row.DropItemLastID);
}

void AddMerge(const ItemDataBase& row, bool bubblesMayCome, std::vector<std::string>& ids) {
    // Leaves before the coin and the bubbles as well, since those come from a merge.
    if (row.IsTopLevel() || item_chain::IsDish(row.ItemTypeID)) return;
    ids.push_back(row.MergeID);
    const ItemDataBase* merged = Data().GetItemDataBase(row.MergeID);
    if (merged != nullptr && ThrowsOffACoin(*merged)) ids.emplace_back(item_id::kOneCoin);
    if (!bubblesMayCome) return;
    const BubbleFlags& flags = Shared<BubbleFlags>();
    // Until the bubble lesson is done this bubble is expected even with its flag off.
    if (flags.canAddBubble209_4_1 || !Data().IsDoneTutorial(board_tutorial::kBubble)) {
        ids.emplace_back(item_id::kTimeSkip);
    }
    if (flags.canAddBubbleLuckyGift) ids.emplace_back(item_id::kLuckyGift);
}

/// What the items that may come next follow from: each record on the board and in the queue, how many scripted drops
/// are left, and which bubbles may come.
template <class Each>
void ForEachMark(Each each) {
    GameData& game = Data().GetGameData();
    // A record made where another was freed is told apart by what it holds.
    const auto eachRecord = [&each](const ItemPtr& record) {
        each(reinterpret_cast<uintptr_t>(record.get()));
        // Mixes in the status, so a record that stays in place but is uncovered changes its mark.
        each(std::hash<std::string>{}(record->ID) ^ static_cast<uintptr_t>(record->ITEM_STATUS));
    };
    for (const ItemPtr& record : game.IIDOnBoard) eachRecord(record);
    for (const ItemPtr& record : game.ListItemInQueue) eachRecord(record);
    // A script that goes from three drops to two changes its mark, and with it the front that
    // `AddDrops` reads.
    for (const InitItemIDs& script : game.ListInitItemIDs) each(script.DropIDs.size());
    const BubbleFlags& flags = Shared<BubbleFlags>();
    // Packs three flags into one number, a bit for each: the first and the third alone give 1 + 4
    // = 5.
    each(uintptr_t{Data().CanDropBubble} | uintptr_t{flags.canAddBubble209_4_1} << 1U |
         uintptr_t{flags.canAddBubbleLuckyGift} << 2U);
}

}  // namespace

bool ThrowsOffACoin(const ItemDataBase& merged) {
    return merged.ItemLevel >= kBonusCoinLevel && merged.ItemTypeID != item_chain::kCoins;
}

std::vector<std::string> ItemsThatMayComeNext() {
    GameData& game = Data().GetGameData();
    const bool bubblesMayCome = Data().CanDropBubble;
    std::vector<std::string> ids;
    for (const ItemPtr& record : game.IIDOnBoard) {
        const ItemDataBase* row = Data().GetItemDataBase(record->ID);
        // An id without a row has nothing to drop or merge into, so the record is passed over.
        if (row == nullptr) continue;
        AddDrops(*record, *row, ids);
        if (row->SubType == 1) {
            for (const KeyValue& drop : row->SubTypeDrop) ids.push_back(drop.Key);
        }
        if (row->ItemType == item_kind::kAppliance) {
            for (const CookingTime& recipe : row->CookingTime) ids.push_back(recipe.ResultId);
        }
        if (record->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) ids.emplace_back(item_id::kOneCoin);
        // Added whether or not a partner lies on the board, since the partner may be what comes
        // next.
        AddMerge(*row, bubblesMayCome, ids);
    }
    for (const ItemPtr& record : game.ListItemInQueue) ids.push_back(record->ID);
    return ids;
}

void NextItemPages::Draw(Painter& painter) {
    // Under a loading overlay the pages that the board draws come first.
    if (preload::IsCovered()) return;
    // The first call gathers, since `marks_` is still empty while `ForEachMark` gives at least the
    // number of the flags.
    if (!IsUpToDate()) Gather();
    for (const Sprite* sprite : pages_) painter.Expect(*sprite);
}

bool NextItemPages::IsUpToDate() const {
    size_t count = 0;
    bool isSame = true;
    ForEachMark([&](uintptr_t mark) {
        // Marks are compared by their place, so two records that change places also count as a
        // change. The test of `count` comes first and keeps the index inside `marks_`.
        isSame = isSame && count < marks_.size() && marks_[count] == mark;
        ++count;
    });
    // The count catches a row that got shorter: four marks that equal the first four of five kept
    // ones would otherwise pass.
    return isSame && count == marks_.size();
}

void NextItemPages::Gather() {
    marks_.clear();
    ForEachMark([this](uintptr_t mark) { marks_.push_back(mark); });
    pages_.clear();
    const auto add = [this](const std::string& name) {
        const Sprite* sprite = FindSprite(name);
        // Not every name has a picture, and one that has none is simply left out.
        if (sprite == nullptr) return;
        // One sprite stands for its whole texture, so a hundred icons on two pages leave two
        // entries for `Draw` to go through.
        const bool isKnown =
            std::ranges::any_of(pages_, [&](const Sprite* one) { return one->texture == sprite->texture; });
        if (!isKnown) pages_.push_back(sprite);
    };
    for (const std::string& id : ItemsThatMayComeNext()) {
        // The board shows an item by its row's icon; the queue's button by its id.
        add("icon_" + id);
        const ItemDataBase* row = Data().GetItemDataBase(id);
        if (row != nullptr && !row->IconID.empty()) add("icon_" + row->IconID);
    }
}

}  // namespace plume
