/*
 * Asks the player to confirm or cancel the use of a magic item on another item, with game time
 * stopped meanwhile. Spawn stores both items, fills the texts through SetUpData and stops the time
 * shortly afterwards. Either answer goes through Resume, which restarts the time and closes the
 * window, and is then passed to the magic item's view if WaitingMagic still finds it. A refused
 * confirmation changes nothing, so the window goes on waiting.
 */
#include "board/information/magic_info_panel_controller.h"

#include "board/information/formula.h"
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/core/clock.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr double kPauseAfterSeconds = 0.5;

}  // namespace

MagicInfoPanelController& MagicInfoPanelController::Spawn(const std::string& idSource, const std::string& idMagic,
                                                          const std::string& instanceIDSource,
                                                          const std::string& instanceIDMagic,
                                                          ItemController& itemmagic) {
    auto& panel = Open<MagicInfoPanelController>("MagicInfoPanelController", false);
    panel.idItemSource = idSource;
    panel.idItemMagic = idMagic;
    panel.instanceIDItemSource = instanceIDSource;
    panel.instanceIDItemMagic = instanceIDMagic;
    panel.itemMagicController = itemmagic;
    panel.SetUpData();
    // The delay runs in real time. An answer given within that half second must not be followed by
    // a stop that nobody would lift, hence the check.
    panel.After(RealSeconds(kPauseAfterSeconds), [&panel] {
        if (!panel.isAnswered_) Time().SetTimeScale(0);
    });
    return panel;
}

void MagicInfoPanelController::SetUpData() {
    const int chain = ItemId::Of(idItemMagic).chain;
    strItemResult = MagicResults(idItemMagic, idItemSource);
    formula->Show(idItemSource, idItemMagic, strItemResult);
    popup->title->SetText(Localized("name_" + idItemMagic));
    txtDescription->SetText(Localized(fmt::format("description_magic_{}", chain)));
    txtConfirmBtn->SetText(Localized(fmt::format("confirm_magic_{}", chain)));
}

void MagicInfoPanelController::BTN_OnClickConfirm() {
    if (isAnswered_) return;
    const auto freeCells = BoardController::kCellCount - std::ssize(GamePlayController::Instance().GetAllItemOnBoard());
    // Each result needs a free cell: 3 results with 2 cells free are refused, and so is an empty
    // result.
    if (strItemResult.empty() || freeCells < std::ssize(strItemResult)) return ShowNotice();
    Resume();
    if (ItemController* magic = WaitingMagic()) magic->OnConfirmMagic(strItemResult);
}

void MagicInfoPanelController::BTN_OnClickCancel() {
    if (isAnswered_) return;
    Resume();
    if (ItemController* magic = WaitingMagic()) magic->OnSwapMagic(instanceIDItemSource);
}

void MagicInfoPanelController::ShowNotice() const {
    ui::PlaySound("sfx_cant_spawn");
    GOContent->SetActive(false).SetActive(true);
}

ItemController* MagicInfoPanelController::WaitingMagic() const {
    const GamePlayController& board = GamePlayController::Instance();
    // The view alone proves little, since it can be given another record; looking it up by
    // instance id shows that it still stands for the same item.
    const bool isWaiting = board.GetItemController(instanceIDItemMagic) == itemMagicController.Get() &&
                           board.GetItemController(instanceIDItemSource) != nullptr;
    return isWaiting ? itemMagicController.Get() : nullptr;
}

void MagicInfoPanelController::Resume() {
    // Set before the window closes, so that the delayed stop and OnDestroy both leave the time
    // scale alone from here on.
    isAnswered_ = true;
    Time().SetTimeScale(1);
    OnHide();
}

void MagicInfoPanelController::OnDestroy() {
    // Gone with its scene, unanswered.
    if (!isAnswered_) Time().SetTimeScale(1);
}

}  // namespace plume
