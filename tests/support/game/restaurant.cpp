/*
 * Puts the restaurant and the player's record into a wanted state while the game runs.
 * BecomePlayerAt changes the live data and renovates through RenovateBelow, and KeepOffersQuiet
 * hooks into scene loading, so it has to be called before the scene it should affect.
 */
#include "tests/support/game/restaurant.h"

#include "bridges/ads_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "shop/remove_ads/remove_ads_prompts.h"

namespace plume {

void KeepOffersQuiet() {
    // The connection belongs to the persistent node, so it outlives scene changes and acts on each
    // later load.
    scenes::OnLoaded().Connect(scenes::Persistent(), [](const Node& scene, scenes::Mode /*mode*/) {
        if (scene.name != "Decoration") return;
        using namespace pref_key;
        for (const auto key : {kShouldOpenPiggyBank, kShouldOpenStarter, kShouldOpenDailyOfferPack})
            prefs::SetInt(key, 0);
        prefs::SetInt(RemoveAdsPopup::REMOVE_ADS_POPUP_TIMESTAMP, DateTime::Now().DayOfYear());
        Data().FirstCheckOpen = false;
        Ads().ShowStarter = false;
    });
}

void RenovateBelow(int level) {
    for (const PlayerLevelData& row : Data().PlayerLevelDatas()) {
        const auto piece = FurnitureReference::Parse(row.FunitureID);
        // Strictly below: at level 5 the pieces of levels 1 to 4 get their skins. Rows that do not
        // parse, or name no skin, are passed over.
        if (row.Level < level && piece && piece->skin)
            Decorations().GetDecorationState(piece->id)->SetSkin(*piece->skin);
    }
}

void BecomePlayerAt(int level) {
    GameData& data = Data().GetGameData();
    data.Level = level;
    data.CurrentTasks.clear();
    data.Tutorials = {"10000000", "3_1_3", "11100000", "DailyTutorial"};
    // The level and the emptied orders must be in place before the list is reset.
    Data().ReSetListGameCurrentTasks();
    RenovateBelow(level);
}

}  // namespace plume
