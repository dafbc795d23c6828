/*
 * Keeps the saved records, the cells and the list of item views in step. Free cells are judged
 * from the records, while searches for items go through the cells or the views. Spawning gives a
 * record its point, lists it and then places a pooled view; RemoveItemController takes a view out
 * of the lists, the hint and the selection before the pool reuses it. Chain progress, side drops
 * and the dimming for magic items build on the same data.
 */
#include "board/grid/board_controller.h"

#include <algorithm>
#include <bitset>

#include "board/items/chain_ladder.h"
#include "engine/core/random.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/tools/pool/smart_pool.h"

namespace plume {
namespace {

constexpr int kAdditionsPerSave = 6;
constexpr float kSideDropDelay = 0.05f;
constexpr float kMoveLockSeconds = 0.5f;
constexpr float kDimmed = 0.5f;
/// Lit like the chains that take magic, although the drop refuses it.
constexpr int kVanillaChain = 31;

using Cells = std::bitset<BoardController::kCellCount>;

// Records without a point on the board are left out, as they have no bit in the set. The result is
// a snapshot, so it goes stale once a record is added or moved.
Cells TakenCells() {
    Cells taken;
    for (const ItemPtr& record : Data().GetGameData().IIDOnBoard) {
        if (record->Point.IsOnBoard()) taken.set(record->Point.ToArrayIndex());
    }
    return taken;
}

bool IsPlain(const IItem& item) {
    return item.GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE;
}

/// True when this is the first item of its chain that the player has.
bool NoteReachedLevel(const ItemDataBase& row) {
    // Raises the stored level and never lowers it: with level 3 known, a 5 replaces it and a 2
    // changes nothing. Both return false, since only a chain without an entry counts as new.
    std::vector<KeyValue>& reached = Data().GetGameData().CurrentUnlockItemLevel;
    const KeyValue entry{std::to_string(row.ItemTypeID), std::to_string(row.ItemLevel)};
    KeyValue* known = FindBy(reached, &KeyValue::Key, entry.Key);
    if (known == nullptr) {
        reached.push_back(entry);
    } else if (known->GetValueToInt() < row.ItemLevel) {
        *known = entry;
    }
    return known == nullptr;
}

}  // namespace

// A record that AddOnce does not add changes nothing more. A plain item counts towards the next
// save only as the first of its chain, while an item with another status counts regardless. The
// sixth counted one saves.
void BoardController::AddIngameItemData(const ItemPtr& record) {
    if (!AddOnce(Data().GetGameData().IIDOnBoard, record)) return;
    if (record->ITEM_STATUS == ITEM_STATUS::NONE) {
        const ItemDataBase* row = Data().GetItemDataBase(record->ID);
        if (row == nullptr || !IsOnItsLadder(*row) || !NoteReachedLevel(*row)) return;
    }
    if (++countSave < kAdditionsPerSave) return;
    countSave = 0;
    Data().SaveData();
}

void BoardController::RemoveIngameItemData(const ItemPtr& record) {
    Data().RemoveIngameItemData(record);
}

int BoardController::GetCurrentUnlockItemLevel(int chain) {
    return Data().GetCurrentUnlockItemLevel(chain);
}

// Relies on ItemHolders being filled in index order; at throws for an index beyond its end.
IHolder* BoardController::GetItemHolder(Point point) const {
    return point.IsOnBoard() ? ItemHolders.at(point.ToArrayIndex()).Get() : nullptr;
}

// Steps that leave the board are dropped, so a corner gets two of the four side neighbours, and
// three of all eight. Occupied cells stay in.
std::vector<IHolder*> BoardController::CellsAround(Point point, std::initializer_list<Point> steps) const {
    std::vector<IHolder*> cells;
    for (const Point step : steps) {
        if (IHolder* cell = GetItemHolder({point.X + step.X, point.Y + step.Y})) cells.push_back(cell);
    }
    return cells;
}

std::vector<IHolder*> BoardController::GetNeighbor10Point(Point point) const {
    return CellsAround(point, {{-1, 0}, {0, -1}, {0, 1}, {1, 0}});
}

std::vector<IHolder*> BoardController::GetNeighborsPoint(Point point) const {
    return CellsAround(point, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
}

bool BoardController::HasEmptyCell() const {  // NOLINT(readability-convert-member-functions-to-static)
    return !TakenCells().all();
}

IHolder* BoardController::GetRandomEmptyItemHolder() const {
    const Cells taken = TakenCells();
    std::vector<int> empty;
    for (int index = 0; index < kCellCount; ++index) {
        if (!taken[index]) empty.push_back(index);
    }
    return empty.empty() ? nullptr : GetItemHolder(Point(random::Pick(empty)));
}

// Walks square rings outwards and takes the first free cell, so a diagonal neighbour is as near as
// one at the side. The rings leave out the starting cell itself.
IHolder* BoardController::GetEmptyItemHolderNearest(Point point) const {
    struct Leg {
        Point step;
        /// In radii of the ring.
        int length;
    };
    // Once round each ring, from the cell straight below.
    constexpr std::array<Leg, 5> kLegs{{{{0, 1}, 1}, {{-1, 0}, 2}, {{0, -1}, 2}, {{1, 0}, 2}, {{0, 1}, 1}}};
    const Cells taken = TakenCells();
    for (int ring = 1; ring < MaxX; ++ring) {
        // Ring 1 around (3, 3) starts at (4, 3), goes on to (4, 4), (3, 4) and (2, 4), and so
        // round to (4, 2).
        Point at{point.X + ring, point.Y};
        for (const auto& [step, length] : kLegs) {
            // The legs add up to 8 times the ring's radius. Each one leaves its end corner to the
            // next, so no cell is tested twice.
            for (int i = 0; i < length * ring; ++i, at = {at.X + step.X, at.Y + step.Y}) {
                // The walk goes on beyond the edge, so the point must be on the board before its
                // index is used.
                if (at.IsOnBoard() && !taken[at.ToArrayIndex()]) return GetItemHolder(at);
            }
        }
    }
    // Catches free cells farther away than the largest ring, and answers null for a full board.
    return GetRandomEmptyItemHolder();
}

// Sees only items that a cell already holds; a record whose view is still to come takes up a cell
// but is not found.
std::vector<IHolder*> BoardController::CellsHolding(const std::function<bool(const IItem&)>& matches) const {
    std::vector<IHolder*> cells;
    for (const Ref<IHolder>& cell : ItemHolders) {
        if (!cell->IsEmptyHolder() && matches(*cell->GetIItem())) cells.push_back(cell.Get());
    }
    return cells;
}

std::vector<IHolder*> BoardController::GetItemHoldersContainItem(std::string_view ItemID) const {
    return CellsHolding([ItemID](const IItem& item) { return item.GetIngameItemData()->ID == ItemID; });
}

std::vector<IHolder*> BoardController::GetItemHoldersContainItemTypeIDAndItemType(int itemTypeID, int itemType) const {
    return CellsHolding([=](const IItem& item) {
        const ItemDataBase& row = item.GetItemDataBase();
        return IsPlain(item) && row.ItemTypeID == itemTypeID && row.ItemType == itemType;
    });
}

std::vector<IHolder*> BoardController::GetAllItemOnBoard() const {
    return CellsHolding([](const IItem&) { return true; });
}

std::vector<IHolder*> BoardController::GetAllItemOnBoardWithoutType9() const {
    return CellsHolding([](const IItem& item) { return item.GetItemDataBase().ItemType != item_kind::kMagic; });
}

IItem& BoardController::PlaceView(const ItemPtr& record, IHolder& cell) {
    IItem& item = *Brenmar::Tools::SmartPool::Instance().Spawn(pfIem, cell.GetTransform()).Get<IItem>();
    cell.SetIItem(&item);
    ItemControllers.emplace_back(item);
    // Comes after the cell and the list know the view, because it may take the item off the board
    // again. A caller should compare the cell's item before it uses the result.
    item.SetUpData(record);
    return item;
}

IItem* BoardController::SpawnItemController(ItemPtr record, IHolder& cell, Vec2 position) {
    // The point goes in before the record is listed, as listing may save the game and makes the
    // cell count as taken.
    record->Point = cell.GetPoint();
    AddIngameItemData(record);
    IItem& item = PlaceView(record, cell);
    // A producer that arrives empty may be gone at once.
    if (cell.GetIItem() != &item) return nullptr;
    item.GetTransform().SetCanvasPosition(position);
    item.DOSpawnAnimation();
    item.DoMoveToCenter(IsPlain(item));
    return &item;
}

IItem* BoardController::SpawnItemController(const std::string& ID, IHolder& cell, Vec2 position, ITEM_STATUS status) {
    return ID.empty() ? nullptr : SpawnItemController(MakeItem(ID, cell.GetPoint(), status), cell, position);
}

void BoardController::DestroyItem(const ItemPtr& record) const {
    IItem* item = record ? GetItemController(record->InstanceID) : nullptr;
    if (item == nullptr) return;
    item->OnRemove();
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
}

IItem* BoardController::GetItemController(std::string_view instanceID) const {
    for (const Ref<IItem>& item : ItemControllers) {
        if (item->GetIngameItemData()->InstanceID == instanceID) return item.Get();
    }
    return nullptr;
}

IItem* BoardController::GetItemControllerByItemID(std::string_view ItemID, ITEM_STATUS status) const {
    for (const Ref<IItem>& item : ItemControllers) {
        const ItemPtr record = item->GetIngameItemData();
        if (record->ID == ItemID && record->ITEM_STATUS == status) return item.Get();
    }
    return nullptr;
}

void BoardController::RemoveItemController(IItem& item) {
    // The pool will hand the view out again, for another item.
    ReSetCanMerge(item);
    std::erase(ItemDoCanMergeAnimation, &item);
    // Shortens the list, so no loop may be walking ItemControllers itself at this moment.
    std::erase(ItemControllers, &item);
    if (CurrentSelectedItem == &item) CurrentSelectedItem = nullptr;
}

int BoardController::CountBubbleItem() const {
    return static_cast<int>(std::ranges::count_if(ItemControllers, [](const Ref<IItem>& item) {
        return item->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
    }));
}

bool BoardController::IsSameIcon(const IItem& first, const IItem& second) {
    return first.GetIngameItemData()->ID == second.GetIngameItemData()->ID;
}

void BoardController::CheckItemOnBoardTask() const {
    for (const Ref<IItem>& item : ItemControllers) item->CheckTaskComplete();
}

void BoardController::CheckSubTypeDrop() {
    // The list is copied when the delay ends, so items that arrive in the meantime take part,
    // while those dropped during the pass do not.
    After(Seconds(kSideDropDelay), [this] {
        // A copy, since the drops join the list.
        for (const Ref<IItem>& item : std::vector(ItemControllers)) item->CheckSubTypeDrop();
    });
}

void BoardController::OnDeselectCurrentItem() const {
    if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

void BoardController::OnUseItemSpeedUp(int sec) {
    Timer().OnAddTime(sec);
}

// In a chain that ends at level 8, level 7 can go up and level 8 cannot. A magic chain without a
// case here fits nothing.
bool BoardController::HasLevelForMagic(const ItemDataBase& target, int item9TypeID) {
    switch (item9TypeID) {
        case item_chain::kMagicLevelUp: return target.ItemLevel < Data().GetMaxLevelItemWithID(target.ItemTypeID);
        case item_chain::kMagicCopy: return true;
        case item_chain::kMagicSplit: return target.ItemLevel > 1;
        default: return false;
    }
}

void BoardController::CheckAllItemFitWithItemType9(int item9TypeID) const {
    for (const IHolder* cell : GetAllItemOnBoardWithoutType9()) {
        IItem& item = *cell->GetIItem();
        const ItemDataBase& row = item.GetItemDataBase();
        const bool takesMagic = item_chain::IsMagicTarget(row.ItemTypeID) || row.ItemTypeID == kVanillaChain;
        const bool fits =
            takesMagic && IsPlain(item) && row.ItemType == item_kind::kPlain && HasLevelForMagic(row, item9TypeID);
        item.GetDimmableImage().alpha = fits ? 1 : kDimmed;
        // The effect is only switched on here; CheckAllItemOnBoardAndSetOpacityTo1 has to switch
        // it off.
        if (fits) item.SetActiveItemEff(ITEM_EFFECT::effCanMerge, true, true);
    }
}

void BoardController::CheckAllItemOnBoardAndSetOpacityTo1() const {
    // Goes through the views and not the cells, so magic items and views that no cell holds are
    // reset too.
    for (const Ref<IItem>& item : ItemControllers) {
        item->GetDimmableImage().alpha = 1;
        item->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    }
}

void BoardController::SetGlobalMove(bool allowed) {
    globalMove_ = allowed;
    // Runs on real time and sets the flag directly, so the release starts no further timer.
    if (!allowed) After(RealSeconds(kMoveLockSeconds), [this] { globalMove_ = true; });
}

}  // namespace plume
