/*
 * Chooses one action per Move from what is on the screen and in the game's data, then lets time
 * pass. Loading, ads, tutorials and pop-ups come before play, because each of them stands in the
 * way of it. On the board, PlayOnBoard works out what the first current order needs and hands that
 * map to steps that return true once they have acted, which ends the move. Nothing is planned
 * across moves: the needs are worked out afresh each time, and only the counters carry over.
 */
#include "tests/support/game/player.h"

#include <algorithm>

#include "board/items/i_item.h"
#include "board/screen/game_play_controller.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/tutorials.h"
#include "tutorials/tutorial.h"
#include "widgets/popup.h"

namespace plume {
namespace {

constexpr double kCoffeeBreak = 5 * 60;
/// Half a swipe along the orders strip, in canvas pixels.
constexpr float kStripSwipe = 300;
constexpr double kLongBreak = 60 * 60;
/// A new player's pace: the time to read a line of a tutorial, to pick the next move on the board, and to take in a
/// pop-up.
constexpr double kSecondsToRead = 6;
constexpr double kSecondsToChoose = 2.5;
constexpr double kSecondsToGlance = 1.5;

GamePlayController& Board() {
    return GamePlayController::Instance();
}

const ItemDataBase& RowOf(const ItemPtr& item) {
    return *Data().GetItemDataBase(item->ID);
}

/// The items on the board that nothing covers.
std::vector<ItemPtr> FreeItems() {
    // The list is copied, so the board's own list keeps its covered items and callers can go
    // through the result while a tap changes the board.
    std::vector<ItemPtr> items = Data().GetGameData().IIDOnBoard;
    std::erase_if(items, [](const ItemPtr& item) { return item->ITEM_STATUS != ITEM_STATUS::NONE; });
    return items;
}

/// A producer of the chain that `id` belongs to; chests and gift boxes are too rare to count on.
bool Makes(const ItemDataBase& row, const std::string& id) {
    if (row.ItemType != item_kind::kTimedProducer && row.ItemType != item_kind::kRefilledProducer) return false;
    return std::ranges::any_of(
        row.DropItem, [&](const KeyValue& drop) { return ItemId::Of(drop.Key).chain == ItemId::Of(id).chain; });
}

/// What this row cooks into the dish, or the empty text.
std::string IngredientOf(const ItemDataBase& row, const std::string& dish) {
    const auto recipe = std::ranges::find(row.CookingTime, dish, &CookingTime::ResultId);
    return recipe != row.CookingTime.end() ? recipe->FoodId : "";
}

// Counts one more of the item. If there are too few and no free item makes its chain, the table is
// searched for the first row that cooks it, whose ingredient is needed, or that drops its chain,
// which is needed itself. Either goes through AddNeed in turn, so a missing ingredient brings in
// its own maker.
void AddNeed(std::map<std::string, int>& needs, const std::string& id) {
    // With one at hand, the first call raises the need to 1 and stops; a second raises it to 2 and
    // goes on to find a source.
    if (++needs[id] <= Data().CountItem(id)) return;
    if (std::ranges::any_of(FreeItems(), [&](const ItemPtr& item) { return Makes(RowOf(item), id); })) return;
    for (const ItemDataBase& row : Data().ItemDataBases()) {
        if (const std::string ingredient = IngredientOf(row, id); !ingredient.empty())
            return AddNeed(needs, ingredient);
        // A maker that is already needed is not added again. Otherwise two producers that make
        // each other would recurse without end.
        if (Makes(row, id)) return needs.contains(row.ID) ? void() : AddNeed(needs, row.ID);
    }
}

// Negative when the item is lacking: 1 at hand and 3 needed give -2. An item that nobody needs is
// spare in full.
int Spare(const std::map<std::string, int>& needs, const std::string& id) {
    return Data().CountItem(id) - (needs.contains(id) ? needs.at(id) : 0);
}

}  // namespace

// The default tutorial move keeps a reference to the driver, as the player does, so the driver
// must outlive both.
Player::Player(Driver& driver) : followTutorial([&driver] { return FollowTutorial(driver); }), driver_(driver) {}

void Player::Move() {
    const SceneController* scenes = SceneController::TryInstance();
    if (scenes == nullptr || scenes->isLoading) return driver_.Wait(0.2);
    if (driver_.Sees("InterstitialAd")) return CloseInterstitial(driver_);
    // Read before the tutorial is followed, since following it can finish the step and leave
    // nothing waiting.
    const bool tutorialWaits = !WaitingTutorialStep().empty();
    if (followTutorial()) return Think(tutorialWaits ? kSecondsToRead : 0);
    if (LeavePopup()) return Think(kSecondsToGlance);
    // Kept to tell afterwards whether this move went away: a break has already moved time on by
    // minutes, so no time to choose is added to it.
    const double away = secondsAway;
    if (scenes::ActiveName() == "Merge") {
        PlayOnBoard();
    } else if (!TapIfThere("OnClickApplyBtn")) {
        TapIfThere("OnClickStartBtn");
    }
    driver_.Wait(0.3);
    Think(secondsAway == away ? kSecondsToChoose : 0);
}

void Player::Think(double seconds) {
    // Moves the clock on from the present, and only at a person's pace; otherwise thinking takes
    // no time at all.
    if (atAPersonsPace) Time().SetVirtualNow(Time().LocalNow() + seconds);
}

bool Player::TapIfThere(const std::string& name) {
    if (!driver_.Sees(name)) return false;
    // Several nodes can share the name, and the first that takes taps is used. What is seen is in
    // pixels while TapAt wants canvas points, hence the conversion.
    for (const Seen& seen : driver_.See()) {
        if (seen.name != name || !seen.tappable) continue;
        driver_.TapAt(screen::ToCanvas(seen.pixel));
        return true;
    }
    return false;
}

bool Player::LeavePopup() {
    if (FindAllByType<ui::Popup>().empty()) return false;
    driver_.Wait(0.4);
    // A tutorial may have come up during the wait. Returning true ends the move, so that the next
    // one follows it.
    if (Tutorial::Current() != nullptr && Tutorial::Current()->IsShowing()) return true;
    // Pop-ups with something to claim are left by claiming it, before any close button is tried.
    if (TapIfThere("OnBtnLevelUpClick") || TapIfThere("OnBtnClaimMilestoneClick")) return true;
    // The pop-ups are looked up again, as the wait may have changed them. One tap is enough for a
    // move.
    for (const ui::Popup* popup : FindAllByType<ui::Popup>()) {
        if (TapIfThere(popup->closeButton ? popup->closeButton->node().name : "OnClickClose")) break;
    }
    // True even if nothing could be tapped, which keeps the player off the board while a pop-up
    // covers it.
    return true;
}

/// A card that can be served may have scrolled out of the strip, as a person would see by the home button's badge: the
/// strip is swiped back to its first cards.
bool Player::FindServableCard() {
    const bool isAnyServable = std::ranges::any_of(
        Data().ListGameCurrentTasks, [](const GameTask* task) { return Data().IsCompleteTask(task->TaskID); });
    if (!isAnyServable || !driver_.Sees("Grip")) return false;
    const Vec2 middle = driver_.PointOf("Grip");
    // The finger goes to the right, which pulls the first cards back into view: with the grip at x
    // = 500 it runs from 200 to 800.
    driver_.DragThrough({middle - Vec2{kStripSwipe, 0}, middle, middle + Vec2{kStripSwipe, 0}});
    driver_.Wait(1);
    return TapIfThere("OnBtnFinishClick");
}

void Player::PlayOnBoard() {
    if (!Board().isInit || TapIfThere("OnBtnFinishClick") || FindServableCard()) return;
    if (Data().AreAllOrdersDone()) return driver_.Tap("OnClickLevelBtn");
    Needs needs;
    for (const KeyValue& entry : Data().ListGameCurrentTasks.front()->CompleteCondition) AddNeed(needs, entry.Key);

    // What is already on the board is used before energy is spent on more.
    if (Cook(needs) || Merge(needs) || OpenGifts()) return;
    // A full board leaves no room to produce, so something is sold, or the player takes a short
    // break if nothing can go.
    if (!Board().HasEmptyCell()) {
        if (!MakeRoom(needs)) Leave(kCoffeeBreak);
    } else if (!TapIfThere("ItemInQueueController") && !Produce(needs)) {
        // Producing also fails when the fitting producers have no drops left. That takes a break
        // of five minutes, while a lack of energy takes an hour and is counted.
        waitsForEnergy += Data().Energy() == 0 ? 1 : 0;
        Leave(Data().Energy() == 0 ? kLongBreak : kCoffeeBreak);
    }
}

bool Player::Cook(const Needs& needs) {
    if (TapIfThere("BTN_Order")) return true;
    for (const ItemPtr& appliance : FreeItems()) {
        if (!appliance->strItemCookHolder.empty()) {
            if (!Board().HasEmptyCell()) return false;
            if (appliance->IsCookItemReady) Leave(kCoffeeBreak);
            Use(appliance);
            return true;
        }
        for (const auto& [dish, count] : needs) {
            // A dish that is already there in the number needed is not cooked again.
            if (Spare(needs, dish) >= 0) continue;
            if (const ItemPtr ingredient = Data().GetRandomIngameItemData(IngredientOf(RowOf(appliance), dish))) {
                driver_.Drag({ingredient->Point.CellName(), appliance->Point.CellName()});
                return true;
            }
        }
    }
    return false;
}

bool Player::Merge(const Needs& needs) {
    for (const ItemPtr& moved : FreeItems()) {
        if (RowOf(moved).IsTopLevel()) continue;
        for (const ItemPtr& twin : Data().GetGameData().IIDOnBoard) {
            // The twin is looked for among all records, not just the free ones, so that a free
            // item can be dragged onto a covered one that allows merging.
            if (twin == moved || twin->ID != moved->ID || !twin->CanMerge()) continue;
            // Merging must not eat into the needs. Two free items are both used up, so 3 at hand
            // with 1 needed may merge, but 2 with 1 needed may not. With a covered twin, one spare
            // item is enough.
            if (Spare(needs, moved->ID) < (twin->ITEM_STATUS == ITEM_STATUS::NONE ? 2 : 1)) continue;
            driver_.Drag({moved->Point.CellName(), twin->Point.CellName()});
            return true;
        }
    }
    return false;
}

bool Player::OpenGifts() {
    for (const ItemPtr& item : FreeItems()) {
        const int kind = RowOf(item).ItemType;
        const bool isChest = kind == item_kind::kChest;
        // Opened chests and free producers put items on the board, so they wait for an empty cell;
        // a consumable does not.
        const bool isOpen = kind == item_kind::kFreeProducer || (isChest && item->UnlockStart == item->kUnlocked);
        if (kind == item_kind::kConsumable || (isOpen && Board().HasEmptyCell())) {
            Use(item);
            return true;
        }
        // A chest is started only while no other is being unlocked.
        if (isChest && item->UnlockStart == item->kUnlockNotStarted &&
            Data().GetGameData().CurrentUnlockChest.empty()) {
            Select(item);
            // If the button is not there, the move goes on with other work.
            return TapIfThere("OnBtnBtnOpenChestClick");
        }
    }
    return false;
}

bool Player::Produce(const Needs& needs) {
    if (Data().Energy() == 0 && !Data().IsUnlimitedEnergy()) return false;
    for (const auto& [id, count] : needs) {
        if (Spare(needs, id) >= 0) continue;
        for (const ItemPtr& maker : FreeItems()) {
            // A maker without drops is passed over in favour of the next one that fits.
            if (!Makes(RowOf(maker), id) || maker->CurrentItemCandrop <= 0) continue;
            const int before = Data().Energy();
            Use(maker);
            // A tap counts only if energy went down, so taps under unlimited energy are left out.
            energySpent += Data().Energy() < before ? 1 : 0;
            return true;
        }
    }
    return false;
}

bool Player::MakeRoom(const Needs& needs) {
    // Lower levels of a needed chain can still be merged up to it: a need for level 4 keeps levels
    // 1 to 4, and level 5 is surplus.
    const auto isOnTheWay = [&needs](const ItemPtr& item) {
        return std::ranges::any_of(needs, [id = ItemId::Of(item->ID)](const auto& need) {
            return ItemId::Of(need.first).chain == id.chain && ItemId::Of(need.first).level >= id.level;
        });
    };
    std::vector<ItemPtr> surplus = FreeItems();
    std::erase_if(surplus, [&](const ItemPtr& item) {
        return RowOf(item).ItemType != item_kind::kPlain || RowOf(item).SellPrice == 0 || isOnTheWay(item);
    });
    // The lowest levels are sold first, as the least work is lost with them; equal levels keep
    // their order.
    std::ranges::stable_sort(surplus, {}, [](const ItemPtr& item) { return RowOf(item).ItemLevel; });
    // Stops at the first item that is sold. An item whose sell button does not show is left
    // selected until the next is tried.
    return std::ranges::any_of(surplus, [this](const ItemPtr& item) {
        Select(item);
        return TapIfThere("OnBtnSellClick");
    });
}

void Player::Leave(double seconds) {
    // Move compares this total to notice that the player was away.
    secondsAway += seconds;
    driver_.Away(seconds);
    driver_.Wait(1.1);
}

void Player::Select(const ItemPtr& item) {
    // Tapping a selected item would use it, so it is left alone. Use counts on this: after Select,
    // one more tap acts on the item.
    if (Board().CurrentSelectedItem != Board().GetItemController(item->InstanceID)) driver_.Tap(item->Point.CellName());
}

void Player::Use(const ItemPtr& item) {
    Select(item);
    driver_.Tap(item->Point.CellName());
}

}  // namespace plume
