// How an item view gets from cell to cell, and how it wiggles as a hint.

#include <algorithm>
#include <cmath>

#include "board/grid/board_controller.h"
#include "board/items/base_item_controller.h"
#include "engine/graphics/image.h"
#include "foundation/data/data_controller.h"
#include "foundation/time/global_timer.h"
#include "widgets/theme.h"

namespace plume {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr int kFlightOrder = ui::order::kHud + 10;
/// How high a flight arches, as a share of its length, and at most.
constexpr float kArch = 0.3f;
constexpr float kHighestArch = 110;
constexpr float kLiftedScale = 1.18f;
constexpr float kSettleSeconds = 0.1f;

constexpr int kUsefulMergePriority = 1000;
constexpr float kWiggleReach = 18;
constexpr float kWiggleOutSeconds = 0.3f;
constexpr float kWiggleHoldSeconds = 0.3f;
constexpr float kWiggleBackSeconds = 0.2f;
constexpr float kWiggleRestSeconds = 0.5f;
// Comes to 1.3 seconds, so a whole round lasts 2 * 1.3 + 3 = 5.6 seconds.
constexpr float kWiggleSeconds = kWiggleOutSeconds + kWiggleHoldSeconds + kWiggleBackSeconds + kWiggleRestSeconds;
/// Two wiggles, and a rest.
constexpr float kWiggleRoundSeconds = 2 * kWiggleSeconds + 3;

/// How far the icon leans towards its twin, from 0 to 1, at that time of a round.
float LeanAt(float time) {
    if (time >= 2 * kWiggleSeconds) return 0;
    time = std::fmod(time, kWiggleSeconds);
    if (time < kWiggleOutSeconds) return Eased(Ease::Out, time / kWiggleOutSeconds);
    // Below zero the lean is being held, above it the icon is on its way back. At 0.45 s this
    // gives -0.15, so a full lean; at 0.7 s it gives 0.1, half of the way back in time; at 1.0 s
    // the clamp keeps the lean at 0 for the rest.
    time -= kWiggleOutSeconds + kWiggleHoldSeconds;
    return time < 0 ? 1 : 1 - Eased(Ease::Out, Clamp01(time / kWiggleBackSeconds));
}

}  // namespace

// Read from the node tree each time, so the answer changes as soon as the view gets another
// parent.
IHolder* BaseItemController::Cell() const {
    return node().Parent()->Get<IHolder>();
}

// Has to run before the view is reparented, because `Cell` looks at the current parent. The check
// against `this` keeps a cell that another item has already taken over from being emptied.
void BaseItemController::LeaveCell() {
    IHolder* cell = Cell();
    if (cell != nullptr && cell->GetIItem() == this) cell->SetIItem(nullptr);
}

void BaseItemController::RemovePlaceHolder() {
    parentToReturnTo = placeHolderParent = nullptr;
}

// Neither the parent nor the cell's item changes here: the old cell stays occupied during the
// drag, and `ChangePointAfterDrag` is what leaves it. Clearing `placeHolderParent` keeps the
// target of an earlier drag from being used for this one.
void BaseItemController::Lift() {
    parentToReturnTo = Cell();
    placeHolderParent = nullptr;
    Board().OnDeselectCurrentItem();
    Board().CurrentMoveItem = this;
    node().sortingOrder = ui::order::kFlying;
    node().letsTouchesThrough = true;
    ground->SetActive(false);
    tween::Kill(*figure);
    tween::Scale(figure->At(0, 0), kLiftedScale, kSettleSeconds);
}

// Undoes what `Lift` and `DoMoveToCenter` set, whichever of them came last. `CurrentMoveItem` is
// cleared only if it is this view, since an item that ends its flight must not end the drag of
// another.
void BaseItemController::Land() {
    if (Board().CurrentMoveItem == this) Board().CurrentMoveItem = nullptr;
    tween::Kill(node());
    node().At(0, 0).sortingOrder.reset();
    node().letsTouchesThrough = false;
    canTap = true;
    ground->SetActive(true);
    tween::Kill(*figure);
    figure->At(0, 0).Scaled(1);
    Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
}

// Needs a `placeHolderParent`. The release position is read first, because `Land` moves the node
// to the middle of its new cell, and the old cell is left while it is still the parent.
void BaseItemController::ChangePointAfterDrag() {
    IHolder& cell = *placeHolderParent;
    const Vec2 releasedAt = node().CanvasPosition();
    LeaveCell();
    node().SetParent(cell.GetTransform());
    cell.SetIItem(this);
    SetPoint(cell.GetPoint());
    Land();
    // The view is in its cell at once; only its picture slides the last bit.
    figure->Scaled(kLiftedScale).SetCanvasPosition(releasedAt);
    tween::Move(*figure, {}, kSettleSeconds);
    tween::Scale(*figure, 1, 2 * kSettleSeconds).Eased(Ease::OutBack);
}

// The drop cell may be forgotten only after the move has used it. With both cells cleared, a later
// `DoResetLocalPosition` does nothing.
void BaseItemController::OnMoveToPlaceHolderParent() {
    ChangePointAfterDrag();
    RemovePlaceHolder();
}

// The drop cell must hold an item here, as its record is read without a check.
void BaseItemController::OnSwap() {
    OnSwapMagic(placeHolderParent->GetChildIngameItemData()->InstanceID);
}

// Without a drop cell nothing moves. If no view has that id, this item still takes the cell and
// nobody is displaced.
void BaseItemController::OnSwapMagic(const std::string& iID) {
    IItem* other = Board().GetItemController(iID);
    if (!placeHolderParent) return;
    OnMoveToPlaceHolderParent();
    if (other != nullptr) {
        // There is always one: the cell that this item came from.
        IHolder& refuge = *Board().GetEmptyItemHolderNearest(GetPoint());
        // The displaced item does not call `LeaveCell`: its old cell already points to this item.
        // Its parent changes before the flight, because `DoMoveToCenter` takes the node's position
        // relative to the new cell as its start.
        refuge.SetIItem(other);
        other->SetPoint(refuge.GetPoint());
        other->SetTranformParent(refuge.GetTransform());
        other->DoMoveToCenter(false);
    }
    OnReSelectItem();
}

void BaseItemController::DoResetLocalPosition() {
    // A drag leaves the view under its old parent, so flying to the local origin brings it back to
    // the cell it came from.
    if (parentToReturnTo) DoMoveToCenter(false);
}

void BaseItemController::DoMoveToCenter(bool ShowEffect) {
    // Kept before `Land` sets the position to zero. `Land` also ends an earlier flight and allows
    // taps, so the flight's own settings must follow it.
    const Vec2 from = node().position;
    Land();
    canTap = false;
    node().At(from).sortingOrder = kFlightOrder;
    // A drop that flies over its producer must not swallow the next tap.
    node().letsTouchesThrough = true;
    ground->SetActive(false);
    // A flight of 200 arches 60 high; one of 400 would arch 120 and is held to 110. The factor 4 *
    // t * (1 - t) is 1 at t = 0.5 and 0 at both ends, so the path peaks at exactly `arch` and ends
    // in the middle of the cell.
    const float arch = ShowEffect ? std::min(from.Length() * kArch, kHighestArch) : 0;
    const auto fly = [this, from, arch](float t) { node().At(from * (1 - t) + Vec2{0, 4 * arch * t * (1 - t)}); };
    tween::Value(node(), 0, 1, kFlightSeconds, fly)
        .Eased(ShowEffect ? Ease::Out : Ease::OutStrong)
        .Then(*this, [this, ShowEffect] { DoEffSpawn(ShowEffect); });
}

void BaseItemController::DoEffSpawn(bool ShowEffect) {
    Land();
    if (ShowEffect) Effects().Flash(ITEM_EFFECT::effSpawn, EffectItemController::kBriefSeconds);
}

// The record gets its point, its time stamp and its unlock state before it is handed to the
// inventory. A running unlock goes back to not started. Removing the view comes last, after the
// board has dropped its selection.
void BaseItemController::DropIntoInventory() {
    SetPoint(kInventoryPoint);
    itemData->InInventoryTimeStamp = Timer().GetUnixTimeStampNow();
    if (itemData->UnlockStart == IngameItemData::kUnlocking) itemData->UnlockStart = IngameItemData::kUnlockNotStarted;
    Data().AddItemInventory(itemData);
    Board().CurrentSelectedItem = nullptr;
    Board().OnShowInfo(nullptr);
    OnRemove();
}

// Gives 0, 1000 or 2000: one share if this item is itself sealed or cobwebbed, and one if a sealed
// carton lies next to it. Further cartons add nothing, hence the `break`.
void BaseItemController::CalculatePriority() {
    Priority = Is(ITEM_STATUS::SEAL_TO_NONE) || Is(ITEM_STATUS::COBWEBBED) ? kUsefulMergePriority : 0;
    for (const IHolder* neighbour : Board().GetNeighbor10Point(GetPoint())) {
        const ItemPtr record = neighbour->GetChildIngameItemData();
        if (!record || record->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) continue;
        Priority += kUsefulMergePriority;
        break;
    }
}

// The board may refuse the hint, and then nothing plays. A zero direction means that there is no
// twin to lean towards, so the animator's state is used and no wiggle is stored.
void BaseItemController::DOCanMergeAnimation(Vec2 direction) {
    if (!Board().AddItemDoCanMergeAnimation(*this)) return;
    if (direction == Vec2{}) return Effects().PlayAnimationItemMergeOn();
    wiggleDirection_ = direction;
    wiggleTime_ = 0;
    OnContinuteSuggestMergeAnim();
}

// Direction and time stay as they are, so that `OnContinuteSuggestMergeAnim` can go on from there.
void BaseItemController::OnWaitSuggestMergeAnim() {
    tween::Kill(Icon->node());
    tween::Move(Icon->node(), {}, kWiggleBackSeconds);
}

void BaseItemController::OnContinuteSuggestMergeAnim() {
    if (!wiggleDirection_) return;
    Node& icon = Icon->node();
    const auto lean = [this, &icon, reach = *wiggleDirection_ * kWiggleReach](float time) {
        wiggleTime_ = std::fmod(time, kWiggleRoundSeconds);
        icon.At(reach * LeanAt(wiggleTime_));
    };
    tween::Kill(icon);
    const float from = wiggleTime_;
    // Paused at 4.0, the value runs from 4.0 to 9.6; at 7.0 the remainder is 1.4, which is 0.1
    // into the second wiggle. Both ends are one whole round apart, so the loop has no jump, and
    // linear easing keeps the value equal to seconds.
    tween::Value(icon, from, from + kWiggleRoundSeconds, kWiggleRoundSeconds, lean).Eased(Ease::Linear).Loop();
}

void BaseItemController::StopWiggle() {
    wiggleDirection_.reset();
    tween::Kill(Icon->node());
    Icon->node().At(0, 0);
}

// Picks the state that the item should fall back to, the bubble before stock or a ready dish. An
// item with nothing but side stock keeps its present animation, because `ShowStock` uses the same
// merge state to show that stock.
void BaseItemController::KillCanMergeAnimation() {
    StopWiggle();
    if (Is(ITEM_STATUS::DOUBLE_BUBBLE)) {
        Effects().PlayAnimationItemBubble();
    } else if (itemData->CurrentItemCandrop > 0 || IsDishReady()) {
        Effects().PlayAnimationItemTouchIdle();
    } else if (itemData->CurrentSubTypeItemCandrop <= 0) {
        Effects().PlayAnimationDefault();
    }
}

}  // namespace plume
