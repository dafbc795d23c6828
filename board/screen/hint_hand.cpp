#include "board/screen/hint_hand.h"

#include <array>
#include <optional>

#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "foundation/data/data_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"

namespace plume {
namespace {

constexpr float kBlinkSeconds = 1.7f;
constexpr float kEarlyHintDelay = 7;
constexpr float kIdleSeconds = 5;
/// The early hint runs below this player level, and the idle hint from it on.
constexpr int kIdleHintLevel = 4;
constexpr std::string_view kFirstFridge = "1_2_4";
constexpr int kIceCreamTubChain = 31;

bool HasOrders() {
    return !Data().ListGameCurrentTasks.empty();
}

const Node* FirstCell(const std::vector<IHolder*>& cells, bool (*matches)(const IngameItemData&)) {
    for (const IHolder* cell : cells) {
        if (matches(*cell->GetChildIngameItemData())) return &cell->GetTransform();
    }
    return nullptr;
}

bool HasStock(const IngameItemData& record) {
    return record.CurrentItemCandrop > 0;
}

/// The lowest chain of which an order asks for an item that is not on the board.
std::optional<int> LowestMissingChain() {
    std::optional<int> lowest;
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        for (const KeyValue& wanted : order->CompleteCondition) {
            const int chain = ItemId::Of(wanted.Key).chain;
            if (Data().CountItem(wanted.Key) == 0 && (!lowest || chain < *lowest)) lowest = chain;
        }
    }
    return lowest;
}

/// The cell of an idle appliance, or of a producer with stock, of that chain.
const Node* ReadyMaker(int chain) {
    const GamePlayController& board = GamePlayController::Instance();
    const auto appliances = board.GetItemHoldersContainItemTypeIDAndItemType(chain, item_kind::kAppliance);
    if (!appliances.empty()) {
        return FirstCell(appliances, [](const IngameItemData& record) { return record.strItemCookHolder.empty(); });
    }
    const int kind = chain == kIceCreamTubChain ? item_kind::kRefilledProducer : item_kind::kTimedProducer;
    return FirstCell(board.GetItemHoldersContainItemTypeIDAndItemType(chain, kind), &HasStock);
}

}  // namespace

int HintHand::ReturnToItemTypeIDMachine(int itemTypeIDMin) {
    constexpr int kFirstListed = 5;
    constexpr std::array kMakers{4,  4, 4,  1,  8, 1,  10, 10, 10, 1,  14, 1,  16, 16, 1,  19,
                                 19, 1, 22, 22, 1, 25, 25, 1,  28, 29, 28, 31, 22, 22, 25, 25};
    const int position = itemTypeIDMin - kFirstListed;
    return position >= 0 && position < std::ssize(kMakers) ? kMakers.at(position) : 1;
}

void HintHand::OnEnable() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger&) { OnTouch(); });
}

void HintHand::OnDisable() {
    TheInput().onFingerDown.Disconnect(*this);
}

void HintHand::Hide() const {
    hand->node().SetActive(false);
}

void HintHand::OnTouch() {
    timeShowHandTut = 0;
    isAcceptShowHand = true;
    idleLoop_.Stop();
    Hide();
}

void HintHand::OnUpdate() {
    // A finger that is still down is not idle.
    if (!isAcceptShowHand || Data().Level() < kIdleHintLevel || !TheInput().Fingers().empty()) return;
    timeShowHandTut += Time().Delta();
    if (timeShowHandTut <= kIdleSeconds) return;
    isAcceptShowHand = false;
    idleLoop_ = StartRoutine(IdleLoop());
}

Routine HintHand::Blink(const Node* target) const {
    if (target != nullptr && !GamePlayState::Instance().ignoreLoopTutorial) {
        hand->node().SetActive(true).SetCanvasPosition(target->CanvasPosition());
        hand->Play("press", true);
        co_await Seconds(kBlinkSeconds);
        Hide();
    }
    co_await Seconds(kBlinkSeconds);
}

Routine HintHand::TutorialLoop() const {
    co_await Seconds(kEarlyHintDelay);
    while (Data().Level() < kIdleHintLevel) {
        const Node* fridge =
            FirstCell(GamePlayController::Instance().GetItemHoldersContainItem(kFirstFridge), &HasStock);
        co_await Blink(HasOrders() ? fridge : nullptr);
    }
}

Routine HintHand::IdleLoop() const {
    co_await Seconds(1);
    const GamePlayController& board = GamePlayController::Instance();
    Node& finishAll = *board.NewTaskUIController->BtnFinishAll;
    while (finishAll.IsActive()) co_await Blink(&finishAll);
    while (Data().CountItemInQueue() > 0) co_await Blink(board.goInQueue.Get());
    const std::optional<int> missing = LowestMissingChain();
    while (missing && HasOrders()) co_await Blink(ReadyMaker(ReturnToItemTypeIDMachine(*missing)));
}

}  // namespace plume
