/*
 * Plants item records in a save, and compares the records of a running game with the views on its
 * board. SetBoard and FillBoard change just the GameData they are given, so they suit a save that
 * is being edited; the other functions go through the running data and the board's singleton,
 * which must exist by then.
 */
#include "tests/support/game/board.h"

#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"

namespace plume {

void SetBoard(GameData& data, const std::vector<Planted>& items) {
    data.IIDOnBoard.clear();
    data.ListInitItemIDs.clear();
    for (const auto& [cell, id, status] : items) {
        const ItemPtr item = data.IIDOnBoard.emplace_back(MakeItem(id, Point(cell), status));
        // The local handle shares its record with the list, so the stamp reaches the planted item.
        if (status == ITEM_STATUS::DOUBLE_BUBBLE) item->BubbleTimeStamp = Time().LocalNow();
    }
}

void FillBoard(GameData& data, int leaveEmpty, const std::string& id) {
    // The count of records ends the loop, not the index: with 3 items planted and leaveEmpty at 2,
    // it adds kCellCount - 5 dishes. Cells are tried in index order, so the gaps are the last free
    // ones.
    for (int index = 0; std::ssize(data.IIDOnBoard) < BoardController::kCellCount - leaveEmpty; ++index) {
        const Point cell(index);
        const bool isTaken = FindIf(data.IIDOnBoard, [cell](const ItemPtr& item) { return item->Point == cell; });
        if (!isTaken) data.IIDOnBoard.push_back(MakeItem(id, cell));
    }
}

ItemPtr ItemAt(std::string_view cell) {
    for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
        if (item->Point == Point(cell)) return item;
    }
    return nullptr;
}

std::string IdAt(std::string_view cell) {
    const ItemPtr item = ItemAt(cell);
    return item ? item->ID : "";
}

ItemController& ViewAt(std::string_view cell) {
    // A null view stays null through the cast, and dereferencing the Ref is what throws.
    IItem* view = GamePlayController::Instance().GetItemHolder(Point(cell))->GetIItem();
    return *Ref<ItemController>(dynamic_cast<ItemController*>(view));
}

ItemPtr SpawnAt(std::string_view cell, const std::string& id, ITEM_STATUS status) {
    GamePlayController& board = GamePlayController::Instance();
    ItemPtr item = MakeItem(id, Point(cell), status);
    if (status == ITEM_STATUS::DOUBLE_BUBBLE) item->BubbleTimeStamp = Time().LocalNow();
    board.SpawnItemController(item, *board.GetItemHolder(item->Point), {});
    return item;
}

std::string BoardFaults() {
    const GamePlayController& board = GamePlayController::Instance();
    const std::vector<ItemPtr>& records = Data().GetGameData().IIDOnBoard;
    std::string faults;
    // Failures are gathered rather than ending the check, so one call reports them all.
    const auto check = [&faults](bool holds, const std::string& fault) { faults += holds ? "" : fault + "; "; };
    check(!board.CurrentMoveItem, "an item is still lifted");
    check(board.ItemControllers.size() == records.size(), "views and records differ in number");
    check(board.GetAllItemOnBoard().size() == records.size(), "taken cells and records differ in number");
    for (const ItemPtr& record : records) {
        const std::string name = record->ID + " at " + record->Point.CellName();
        const IHolder* cell = board.GetItemHolder(record->Point);
        // This compares the record itself, not its id. Of two records on one cell, one at most can
        // be the cell's child, and the other is reported.
        const bool isHeld = cell != nullptr && cell->GetChildIngameItemData() == record;
        check(isHeld, name + " is not in its cell");
        // What follows dereferences the cell and its item.
        if (!isHeld) continue;
        const Node& view = cell->GetIItem()->GetTransform();
        // The position is relative to the cell, so an item still in flight or under a finger fails
        // here.
        const bool rests = view.Parent() == &cell->GetTransform() && view.position == Vec2{};
        check(rests && view.IsActive() && view.alpha == 1 && !view.letsTouchesThrough, name + " is not at rest");
    }
    return faults;
}

}  // namespace plume
