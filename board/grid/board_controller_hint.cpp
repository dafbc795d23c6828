// The merge hint: two equal items that wiggle towards each other while the player is idle.

#include <algorithm>
#include <optional>

#include "board/cooking/cook_tut_controller.h"
#include "board/grid/board_controller.h"
#include "board/screen/tutorial_markers.h"
#include "engine/data/lists.h"
#include "engine/input/input.h"

namespace plume {
namespace {

// Counted from the latest touch, since SetWaitSuggestMerge stops a wait that is still running.
constexpr float kTouchPauseSeconds = 3;

using Group = std::vector<IItem*>;

// The moved item has the status NONE, while the target may have another one, such as a cobwebbed
// twin.
struct Pair {
    IItem* moved;
    IItem* target;

    int Score() const { return moved->GetPriority() + target->GetPriority(); }
};

bool HasStatus(const IItem& item, ITEM_STATUS status) {
    return item.GetIngameItemData()->ITEM_STATUS == status;
}

/// What an order is waiting for should not be merged away.
bool MayBeHinted(const IItem& item) {
    // These two tests come first, so a cobweb does not lift them. It lifts only the order and
    // daily game tests below.
    if (item.IsMaxLevel() || !item.GetIngameItemData()->CanMerge()) return false;
    return HasStatus(item, ITEM_STATUS::COBWEBBED) || (!item.TaskRequired() && !item.DailyGameTaskRequired());
}

/// Equal items, the groups in the order in which they first appear.
std::vector<Group> GroupEquals(const std::vector<Ref<IItem>>& items) {
    std::vector<Group> groups;
    for (const Ref<IItem>& item : items) {
        if (!MayBeHinted(*item)) continue;
        // Comparing with the first member is enough, as a group holds equal icons. The pointer is
        // used up before a later emplace_back can move the groups.
        Group* group =
            FindIf(groups, [&](const Group& known) { return BoardController::IsSameIcon(*known[0], *item); });
        (group != nullptr ? *group : groups.emplace_back()).push_back(item.Get());
    }
    return groups;
}

// Takes the group by value because it sorts it. With priorities 9 (cobwebbed), 7 and 5 (both free)
// it returns 7 as moved and 9 as target, a score of 16. A group without a free item gives nothing.
std::optional<Pair> BestPairOf(Group group) {
    if (group.size() < 2 || item_chain::IsDish(group[0]->GetItemDataBase().ItemTypeID)) return std::nullopt;
    // The sort below and Pair::Score both read the priority, so it has to be brought up to date
    // first.
    for (IItem* item : group) item->CalculatePriority();
    std::ranges::stable_sort(group, std::greater(), &IItem::GetPriority);
    IItem* const* movable = FindIf(group, [](const IItem* item) { return HasStatus(*item, ITEM_STATUS::NONE); });
    if (movable == nullptr) return std::nullopt;
    return Pair{*movable, *movable == group[0] ? group[1] : group[0]};
}

}  // namespace

void BoardController::OnEnable() {
    // The connection is keyed by this object, which is what OnDisable uses to end it.
    TheInput().onFingerDown.Connect(*this, [this](const Finger&) { SetWaitSuggestMerge(); });
}

void BoardController::OnDisable() {
    TheInput().onFingerDown.Disconnect(*this);
}

void BoardController::CheckCanMerge() {
    if (CurrentMoveItem) return;
    std::optional<Pair> best;
    for (const Group& group : GroupEquals(ItemControllers)) {
        const std::optional<Pair> pair = BestPairOf(group);
        // Strictly greater, so on a tie the group that appeared first on the board stays.
        if (pair && (!best || pair->Score() > best->Score())) best = pair;
    }
    if (!best) return;
    // A view that is wiggling already would go on towards its old partner.
    if (!IsHinted(*best->moved) || !IsHinted(*best->target)) KillCanMergeAnimation();
    icCanMerge1 = best->moved;
    icCanMerge2 = best->target;
    // While the cooking lesson is present, a stove pair is remembered but does not wiggle.
    if (best->moved->GetIngameItemData()->ID == cooking_lesson::kStove && FindByType<CookTutController>()) return;

    // Measured between the parent cells, as the views themselves move. From (100, 0) to (300, 0)
    // the moved item gets (1, 0) and the target (-1, 0).
    const auto placeOf = [](const IItem* item) { return item->GetTransform().Parent()->CanvasPosition(); };
    const Vec2 direction = (placeOf(best->target) - placeOf(best->moved)).Normalized();
    best->moved->DOCanMergeAnimation(direction);
    best->target->DOCanMergeAnimation(-direction);
}

bool BoardController::AddItemDoCanMergeAnimation(IItem& item) {
    return AddOnce(ItemDoCanMergeAnimation, &item);
}

void BoardController::RemoveItemDoCanMergeAnimation(IItem& item) {
    if (RemoveFirst(ItemDoCanMergeAnimation, &item)) item.KillCanMergeAnimation();
}

void BoardController::KillCanMergeAnimation() {
    // The exchange empties the list before the loop, so a change to the list during these calls
    // cannot disturb the iteration.
    for (const Ref<IItem>& item : std::exchange(ItemDoCanMergeAnimation, {})) item->KillCanMergeAnimation();
}

// Also forgets the pair, so ResumeHintLater cannot bring it back.
void BoardController::HardKillCanMerge() {
    KillCanMergeAnimation();
    icCanMerge1 = icCanMerge2 = nullptr;
}

// Stops the wiggling but keeps the pair, unlike ReSetCanMerge.
void BoardController::CheckKillCanMergeAnimation(const IItem& item) {
    if (IsHinted(item)) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(const IItem& item) {
    if (!IsHinted(item)) return;
    HardKillCanMerge();
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
}

void BoardController::CheckItemDoCanMergeAnimation() {
    // Loops over a copy, because RemoveItemDoCanMergeAnimation takes entries out of the list.
    for (const Ref<IItem>& item : std::vector(ItemDoCanMergeAnimation)) {
        if (!IsHinted(*item)) RemoveItemDoCanMergeAnimation(*item);
    }
}

// Stopping the old routine restarts the pause: touches at 0 and 2 seconds resume the hint at 5,
// not at 3.
void BoardController::SetWaitSuggestMerge() {
    ie_WaitSuggestMerge.Stop();
    if (icCanMerge1) icCanMerge1->OnWaitSuggestMergeAnim();
    if (icCanMerge2) icCanMerge2->OnWaitSuggestMergeAnim();
    ie_WaitSuggestMerge = StartRoutine(ResumeHintLater());
}

Routine BoardController::ResumeHintLater() {
    co_await Seconds(kTouchPauseSeconds);
    // During the pause either item may have gone or changed, so the pair is tested again before it
    // goes on; otherwise a new one is searched.
    if (icCanMerge1 && icCanMerge2 && IsSameIcon(*icCanMerge1, *icCanMerge2)) {
        icCanMerge1->OnContinuteSuggestMergeAnim();
        icCanMerge2->OnContinuteSuggestMergeAnim();
    } else {
        HardKillCanMerge();
        CheckCanMerge();
    }
}

}  // namespace plume
