// The developer section of the settings.
#include "engine/controls/text_field.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/settings/setting_panel_controller.h"
#include "restaurant/state/decoration_data_controller.h"

namespace plume {
namespace {

constexpr double kSecondsToRestart = 0.1;

// Coins and gems differ just in the member function passed as `add`; parsing, saving and the
// message are shared. Text that does not parse is logged and leaves the data untouched. The
// message goes out last, so its receivers find the new amount already in place.
void AddTypedAmount(const TextField& field, void (DataController::*add)(int)) {
    const std::optional<int> amount = ParseInt(Trim(field.GetText()));
    if (!amount) return log::Error("\"{}\" is no whole number", field.GetText());
    (Data().*add)(*amount);
    Data().SaveData(false);
    Bus().Send(LarkMessageType::OnDataChange);
}

// An order that is already on the done list is left alone, so its furniture keeps the skin it has
// now. For a new one the id is recorded first, and it stays recorded even if the furniture has no
// decoration state.
void MarkDone(const GameTask& order) {
    if (!AddOnce(Data().GetGameData().DoneTasks, order.TaskID)) return;
    const auto [restaurant, furniture, skin] = ItemId::Of(order.FunitureID);
    if (DecorationState* state = Decorations().GetDecorationState(furniture)) state->SetSkin(skin);
}

}  // namespace

// The stored text is the one source of the state. A preference that was never set reads as
// "false", and any text other than "true" counts as off.
void SettingPanelController::SetupCheatBtn() const {
    const bool isActive = prefs::GetString(pref_key::kIsCheatActive, "false") == "true";
    hideCheatBtn->SetActive(isActive);
    showCheatBtn->SetActive(!isActive);
}

void SettingPanelController::OnClickShowCheat() const {
    prefs::SetString(pref_key::kIsCheatActive, "true");
    SetupCheatBtn();
}

void SettingPanelController::OnClickHideCheat() const {
    prefs::SetString(pref_key::kIsCheatActive, "false");
    SetupCheatBtn();
}

void SettingPanelController::OnClickAddCoinBtn() const {
    AddTypedAmount(*addCoinGemInputField, &DataController::AddGold);
}

void SettingPanelController::OnClickAddGemBtn() const {
    AddTypedAmount(*addCoinGemInputField, &DataController::AddGem);
}

void SettingPanelController::OnClickCompleteTask() {
    const std::string& id = addCoinGemInputField->GetText();
    if (Data().GetGameTaskData(id) == nullptr) return log::Error("There is no order \"{}\"", id);
    log::Info("Completing the orders up to {}", id);
    // Goes through the orders in list order and includes the typed one: with A, B and C in the
    // list and B typed, A and B are marked and C stays open.
    for (const GameTask& order : Data().ListGameTasks) {
        log::Info("{}", order.TaskID);
        MarkDone(order);
        if (order.TaskID == id) break;
    }
    // The running orders are dropped before the save, so the saved data does not list an order as
    // both running and done. The "Reset" scene is loaded only after that.
    Data().GetGameData().CurrentTasks.clear();
    Data().SaveData(false);
    After(RealSeconds(kSecondsToRestart), [] { SceneController::Instance().LoadScene("Reset", true, false); });
}

}  // namespace plume
