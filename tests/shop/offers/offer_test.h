#pragma once

#include "engine/controls/button.h"
#include "engine/data/record.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/table_text.h"
#include "foundation/scenes/scene_controller.h"
#include "shop/packs/iap_pack_helper.h"
#include "tests/support/game/restaurant.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {

/// A test of the timed offers.
class OfferTest : public RestaurantTest {
protected:
    static constexpr double kHour = 3600;

    static std::string IdOf(const std::string& packName) { return IAPPackHelper::kIdPrefix + packName; }

    /// Taps, and waits for whatever opens or closes.
    void Press(const std::string& target) {
        Tap(target);
        Wait(0.7);
    }

    Vec2 PlaceOf(const std::string& holder, const std::string& button) const {
        return Ref(Ref(Find(holder))->Find(button))->CanvasPosition();
    }

    void PressOn(const std::string& holder, const std::string& button) {
        TapAt(PlaceOf(holder, button));
        Wait(0.7);
    }

    void Collect() {
        PressOn("RewardPanelController", "OnClickClose");
        ASSERT_TRUE(WaitUntil([] { return scenes::Root().Find("RewardPanelController") == nullptr; }));
    }

    /// Presses the buy button on a card or a pop-up, and collects.
    void Buy(const std::string& holder) {
        PressOn(holder, "RewardPurchase");
        Collect();
    }

    /// Quits, stays away that long, and comes back to a restaurant whose offers keep quiet.
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        KeepOffersQuiet();
        ASSERT_TRUE(WaitUntil([] { return SceneController::TryInstance() != nullptr; }));
        SceneController::Instance().LoadScene("Decoration", false, true);
        WaitForScene();
        Wait(0.5);
    }

    /// Before the launch: a remote table of packs that is the built-in one as `edit` leaves each of its rows.
    void PlantPacks(const std::string& table, const std::function<void(Pack&)>& edit) {
        Packs edited;
        PlantSave([&](GameData& /*data*/) { edited = TableText::BuiltIn(table).As<Packs>(); });
        for (Pack& pack : edited.packs) edit(pack);
        PlantRemoteValue(table, ToJson(edited));
    }
};

}  // namespace plume
