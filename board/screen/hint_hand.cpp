#include "board/screen/hint_hand.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/animation/skeleton.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/data/data_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"

namespace plume {
namespace {

constexpr float kBlinkSeconds = 1.7f;
constexpr float kEarlyHintDelay = 7;
constexpr float kIdleSeconds = 5;
constexpr float kIdleHintDelay = 1;
/// The early hint runs below this player level, and the idle hint from it on.
constexpr int kIdleHintLevel = 4;
constexpr std::string_view kFirstFridge = "1_2_4";
constexpr int kIceCreamTubChain = 31;
/// Where the hand shows while the level can be finished: over the finish-all button, on a 1080 × 1920 screen. It keeps
/// its distance from the top of the screen, as the orders strip does.
constexpr Vec2 kFinishAllSpot{-374, 666};
constexpr float kHalfCanvasHeight = 960;
/// A waiting reward is hinted at this far below the queue.
constexpr float kBelowQueueUnits = 1;

bool HasOrders() {
    return !Data().ListGameCurrentTasks.empty();
}

/// The first cell with a plain item that `matches`.
const Node* FirstCell(const auto& matches) {
    for (const Ref<IHolder>& cell : GamePlayController::Instance().ItemHolders) {
        const ItemPtr record = cell->GetChildIngameItemData();
        if (!record || record->ITEM_STATUS != ITEM_STATUS::NONE) continue;
        if (matches(*record, cell->GetIItem()->GetItemDataBase())) return &cell->GetTransform();
    }
    return nullptr;
}

const Node* StockedFridge() {
    return FirstCell([](const IngameItemData& record, const ItemDataBase& /*row*/) {
        return record.ID == kFirstFridge && record.CurrentItemCandrop > 0;
    });
}

/// The lowest chain of which an order asks for an item that is not on the board.
std::optional<int> LowestMissingChain() {
    std::optional<int> lowest;
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        for (const KeyValue& wanted : order->CompleteCondition) {
            const std::optional<ItemId> item = ItemId::Parse(wanted.Key);
            if (!item)
                throw std::invalid_argument(fmt::format("{} asks for {}, which is no item", order->TaskID, wanted.Key));
            if (Data().CountItem(wanted.Key) == 0 && (!lowest || item->chain < *lowest)) lowest = item->chain;
        }
    }
    return lowest;
}

/// The cell of an idle appliance, or of a producer with stock, of that chain.
const Node* ReadyMaker(int chain) {
    const int producerKind = chain == kIceCreamTubChain ? item_kind::kRefilledProducer : item_kind::kTimedProducer;
    return FirstCell([=](const IngameItemData& record, const ItemDataBase& row) {
        if (row.ItemTypeID != chain) return false;
        if (row.ItemType == item_kind::kAppliance) return record.strItemCookHolder.empty();
        return row.ItemType == producerKind && record.CurrentItemCandrop > 0;
    });
}

std::optional<Vec2> PlaceOf(const Node* target) {
    return target != nullptr ? std::optional(target->CanvasPosition()) : std::nullopt;
}

/// A finished level comes first, then a waiting reward, then whatever makes an item of the missing chain.
std::optional<Vec2> NextStep(const Node& screen, std::optional<int> missingChain) {
    const GamePlayController& board = GamePlayController::Instance();
    if (board.NewTaskUIController->BtnFinishAll->IsActive()) {
        return Vec2{kFinishAllSpot.x, screen.CanvasRect().max.y - kHalfCanvasHeight + kFinishAllSpot.y};
    }
    if (!Data().GetGameData().ListItemInQueue.empty()) {
        return board.NewTaskUIController->GOQueue->CanvasPosition() - Vec2{0, kWorldUnit * kBelowQueueUnits};
    }
    return missingChain && HasOrders() ? PlaceOf(ReadyMaker(HintHand::ReturnToItemTypeIDMachine(*missingChain)))
                                       : std::nullopt;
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
    std::optional<int> missing;
    try {
        missing = LowestMissingChain();
    } catch (const std::exception& error) {
        // An order that names no item cannot be hinted at; the hand stays down until the next touch.
        log::Error("[DecorBtnTutorialLoop] Error: {}\n{}", error.what(), "HintHand::LowestMissingChain");
        return;
    }
    idleLoop_ = StartRoutine(
        Blink(kIdleHintDelay, [missing, screen = Ref(*node().Parent())] { return NextStep(*screen, missing); }));
}

void HintHand::TutorialLoop() {
    StartRoutine(Blink(kEarlyHintDelay, [] {
        return Data().Level() < kIdleHintLevel && HasOrders() ? PlaceOf(StockedFridge()) : std::nullopt;
    }));
}

Routine HintHand::Blink(float delay, std::function<std::optional<Vec2>()> findTarget) const {
    co_await Seconds(delay);
    while (true) {
        const std::optional<Vec2> target = GamePlayState::Instance().ignoreLoopTutorial ? std::nullopt : findTarget();
        if (target) {
            hand->node().SetActive(true).SetCanvasPosition(*target);
            hand->Play("press", true);
            co_await Seconds(kBlinkSeconds);
            Hide();
        }
        co_await Seconds(kBlinkSeconds);
    }
}

}  // namespace plume
