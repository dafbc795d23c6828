// How the player is taken to the furniture of an order, from whichever scene.

#include "engine/core/scenes.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "widgets/theme.h"

namespace plume {
namespace {

constexpr double kPollSeconds = 0.1;
constexpr double kCameraSeconds = 0.5;

bool IsOnBoard() {
    return scenes::ActiveName() == "Merge";
}

Routine LeaveBoard() {
    SceneController::Instance().LoadScene("Decoration", true, true);
    // Either condition ends the wait, so a load that stops without reaching the scene does not
    // hold the routine forever.
    while (scenes::ActiveName() != "Decoration" && SceneController::Instance().isLoading) {
        co_await RealSeconds(kPollSeconds);
    }
}

void BringIntoView(std::string_view funitureId) {
    if (const auto furniture = FurnitureReference::Parse(funitureId)) {
        Bus().Send(LarkMessageType::OnChangeFurnitureSkin, furniture->id, kSavedSkin, false, false);
    }
}

Routine GoToCurrentFurniture() {
    if (IsOnBoard()) co_await LeaveBoard();
    if (const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level())) BringIntoView(level->FunitureID);
}

Node& AddBlockCanvas() {
    Node& block = scenes::Active().AddChild("BlockCanvas").Stretch();
    block.sortingOrder = ui::order::kFlying;
    // Keeps the player from tapping anything beneath while the view moves to the furniture.
    block.catchesTouch = true;
    return block;
}

}  // namespace

void DecorationDataController::OnStart() {
    // This message is what clears `waitForLoading`, through Handle.
    Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, *this);
}

void DecorationDataController::FocusTask(const GameTask& /*task*/) {
    StartRoutine(GoToCurrentFurniture());
}

void DecorationDataController::ShowTaskDetail(const GameTask& task) {
    if (!isCompletingTask) StartRoutine(GoToTaskDetail(task));
}

// The order is taken by value because the routine outlives the call, and the caller's object may
// be gone when the signal is emitted.
Routine DecorationDataController::GoToTaskDetail(GameTask task) {
    isCompletingTask = true;
    // Set before leaving the board, since the message that clears it may arrive while LeaveBoard
    // is still waiting.
    waitForLoading = IsOnBoard();
    if (waitForLoading) co_await LeaveBoard();
    BringIntoView(task.FunitureID);

    const Ref<Node> blockCanvas = AddBlockCanvas();
    // With no loading left to wait for, a fixed half second gives the camera time to arrive.
    if (!waitForLoading) co_await RealSeconds(kCameraSeconds);
    while (waitForLoading && SceneController::Instance().isLoading) co_await RealSeconds(kPollSeconds);
    // Cleared before the signal, so that a listener can already ask for another order's detail.
    isCompletingTask = false;
    if (blockCanvas) blockCanvas->Destroy();
    taskDetailDue.Emit(task);
}

}  // namespace plume
