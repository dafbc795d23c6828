/*
 * Matches the saved furniture states to the built-in definitions and carries out changes of skin.
 * Loading adds missing states and rebuilds those whose number of skins differs from the
 * definition. LoadData has to come before GetDecorationData, whose fallback to the first
 * definition throws while there are none.
 */
#include "restaurant/state/decoration_data_controller.h"

#include <algorithm>

#include "bridges/api_controller.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/table_text.h"
#include "foundation/messaging/message_manager.h"

namespace plume {
namespace {

/// The definition's fresh state, but owning whatever `old` did.
DecorationState FreshKeepingOwned(const DecorationData& definition, const DecorationState& old) {
    DecorationState state = DecorationState::Fresh(definition);
    // Stops at the shorter list, so skins added since keep their fresh state. Values above kOwned
    // are brought down to kOwned, which is why LoadData applies the shown skin again afterwards.
    for (size_t skin = 0; skin < std::min(state.skins.size(), old.skins.size()); ++skin) {
        if (old.skins[skin] >= DecorationState::kOwned) state.skins[skin] = DecorationState::kOwned;
    }
    return state;
}

void ReportChoice(int id, int skin) {
    const std::string anyChoice = fmt::format("{}{}", DecorationDataController::FIRST_DECOR, id);
    // Furniture 112 with skin 1 gives "first_decor112", which marks any choice for the piece, and
    // "redecor1121", which marks this one.
    const std::string thisChoice = fmt::format("{}{}{}", DecorationDataController::REDECOR, id, skin);
    const bool isFirst = !prefs::HasKey(anyChoice);
    // The default of -1 matches no skin, because SetDecorationSkin lets only indexes from 0
    // through.
    if (!isFirst && prefs::GetInt(thisChoice, -1) == skin) return;
    prefs::SetString(anyChoice, "");
    prefs::SetInt(thisChoice, skin);
    Api().TrackFirstChoice(FirstChoiceTracking(fmt::format("1_{}_{}", id, skin), isFirst ? "complete" : "reselect"));
}

}  // namespace

void DecorationDataController::LoadData() {
    dataDecorationCollection = TableText::BuiltIn("decoration_data").As<DecorationCollection>();
    for (const DecorationData& definition : dataDecorationCollection.decorationsCollection) {
        // Fetched anew for each definition, since adding a state may move the others and leave an
        // older pointer dangling.
        DecorationState* saved = GetDecorationState(definition.id);
        if (saved == nullptr) {
            Data().GetGameData().decorationStates.push_back(DecorationState::Fresh(definition));
        } else if (saved->skins.size() != definition.skinPrices.size()) {
            // Has to be read before the state is overwritten, as the rebuilt one does not record
            // which skin was applied.
            const int shown = saved->Skin();
            *saved = FreshKeepingOwned(definition, *saved);
            if (shown != 0) saved->SetSkin(shown);
        }
    }
}

DecorationState* DecorationDataController::GetDecorationState(int id) const {
    return FindBy(Data().GetGameData().decorationStates, &DecorationState::id, id);
}

const DecorationData& DecorationDataController::GetDecorationData(int id) const {
    const std::vector<DecorationData>& definitions = dataDecorationCollection.decorationsCollection;
    const DecorationData* found = FindBy(definitions, &DecorationData::id, id);
    return found != nullptr ? *found : definitions.at(0);
}

void DecorationDataController::UnlockDecoration(int id) {
    if (DecorationState* state = GetDecorationState(id)) {
        state->skins = FreshKeepingOwned(GetDecorationData(id), *state).skins;
    }
}

void DecorationDataController::SetDecorationSkin(int id, int skin, bool isTaskDecoration) {
    DecorationState* state = GetDecorationState(id);
    if (state == nullptr) return;
    if (skin < 0 || skin >= std::ssize(state->skins)) return log::Error("Furniture {} has no skin {}", id, skin);
    // Set before the message goes out, so that a receiver reading the saved state finds the new
    // skin.
    state->SetSkin(skin);
    Bus().Send(LarkMessageType::OnChangeFurnitureSkin, id, skin, true, isTaskDecoration);
    Data().SaveData(true);
    ReportChoice(id, skin);
}

int DecorationDataController::GetActiveRestaurant() const {
    // The last level renovates nothing, and stays where the one before it was.
    for (int level = Data().Level(); level > 0; --level) {
        const PlayerLevelData* row = Data().GetPlayerLevelData(level);
        if (row == nullptr) continue;
        // "2_205_1" gives restaurant 2 and so index 1; a leading 0 is raised to 1 and gives index
        // 0. Without a leading number the search goes on to the level below.
        if (const auto restaurant = ParseInt(Split(row->FunitureID, '_').front())) return std::max(1, *restaurant) - 1;
    }
    return 0;
}

}  // namespace plume
