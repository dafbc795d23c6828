/*
 * Ties tutorial steps to items on the board. A focus script waits a frame, picks a cell once and
 * has the step's frame follow it; an item pointer holds on to the item's record and gives the
 * frame a target that finds the cell anew on each call. Taps then select the item or press the
 * info bar's button. A step whose item is missing may end, or stay with its words alone.
 */
#include "tutorials/steps/item_markers.h"

#include "board/grid/i_holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/i_item.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/tutorial_markers.h"
#include "foundation/data/data_controller.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/steps/dialog_steps.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

constexpr double kLandingSeconds = 0.5;

GamePlayController& Board() {
    return GamePlayController::Instance();
}

}  // namespace

TargetFrame& FocusFrameOf(const Component& script) {
    return *Ref<TargetFrame>(script.node().GetInChildren<TargetFrame>(Search::All));
}

IHolder* LastMergeableCell(const std::string& itemId) {
    IHolder* last = nullptr;
    for (IHolder* cell : Board().GetItemHoldersContainItem(itemId)) {
        // Later matches overwrite earlier ones: if the first and third of four cells can merge,
        // the third is returned, and null if none can.
        if (cell->GetChildIngameItemData()->CanMerge()) last = cell;
    }
    return last;
}

Routine ItemFocus::Focus() {
    if (!HasCandidates()) {
        EndStep(*this);
        co_return;
    }
    co_await NextFrame();
    activeHolder = ChooseCell();
    // HasCandidates promises no cell: a board with holders but no double bubble passes
    // BubbleItemFocusTutorial's check and gives null here. The frame then follows nothing, and
    // OnClickItem does nothing.
    if (activeHolder) FocusFrameOf(*this).Follow(activeHolder->GetTransform());
}

void ItemFocus::OnClickItem() const {
    if (IItem* item = activeHolder ? activeHolder->GetIItem() : nullptr) item->OnSelectItem(true);
}

bool BubbleItemFocusTutorial::HasCandidates() const {
    return !Board().ItemHolders.empty();
}

IHolder* BubbleItemFocusTutorial::ChooseCell() const {
    for (IHolder* cell : Board().GetAllItemOnBoard()) {
        if (cell->GetChildIngameItemData()->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) return cell;
    }
    return nullptr;
}

bool MergeItemFocusTutorial::HasCandidates() const {
    return !Board().GetItemHoldersContainItem(itemId).empty();
}

Routine ItemPointer::PointAtItem() {
    const IItem* view = Board().GetItemControllerByItemID(ItemID, status_);
    // A record set beforehand is kept, such as the info bar's item that TapHereTutorial stores.
    if (!it && view != nullptr) it = view->GetIngameItemData();
    co_await Seconds(kLandingSeconds);
    MuteHint(true);
    TargetFrame& frame = FocusFrameOf(*this);
    // A step that points at one of the item's buttons keeps that target.
    Target& target = frame.target;
    if (!it) {
        // A bubble's lesson has nothing to teach without one; the others go on with their words.
        if (status_ == ITEM_STATUS::DOUBLE_BUBBLE) {
            Tutorial::Of(*this).End();
        } else if (!target) {
            frame.Hide();
            // Where the pointer was the only way on, the step would hold the player.
            if (frame.iteractBtn) EndStep(*this);
        }
        co_return;
    }
    if (target) co_return;
    // The closure holds the record, not the view or the cell, so the target moves with the item
    // and becomes null once the board no longer has it.
    target = [record = it]() -> Node* {
        if (Board().GetItemController(record->InstanceID) == nullptr) return nullptr;
        return &Board().GetItemHolder(record->Point)->GetTransform();
    };
}

void ItemPointer::Select() const {
    if (IItem* view = it ? Board().GetItemController(it->InstanceID) : nullptr) view->OnSelectItem(true);
}

void CoinTapHereTutorial::OnClickOnItem() const {
    Select();
    Select();
}

void CoinTapHereTutorial::ResetIgnoreLoopTutorial() {
    MuteHint(false);
}

void TapHereTutorial::OnStart() {
    if (ItemID == kShownItem) it = Board().infoBar->iid;
    if (it) ItemID = it->ID;
    ItemPointer::OnStart();
}

void BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick() const {
    Board().infoBar->OnBtnUnlockClick();
    EndStep(*this);
    // Marked after the press, unlike OnClickBreakBubble, which records its own mark first.
    Data().AddDoneTutorial(board_tutorial::kBubble);
}

}  // namespace plume
