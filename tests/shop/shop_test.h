#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/packs/iap_pack_helper.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/board_test.h"

namespace plume {

/// A test on the board of a player who has come to buy something. The starter pack is bought already, so that it
/// does not step in front of the shop.
class ShopTest : public BoardTest {
protected:
    void Arrive(int level, int gems, int coins = 0) {
        PlayBoard(level, {{"4_3", "3_1_1"}}, [=](GameData& data) {
            SetAmount(data, Collectible::kGem, gems);
            SetAmount(data, Collectible::kGold, coins);
            data.ListItemInQueue.clear();
            prefs::SetInt(std::string(IAPPackHelper::kIdPrefix) + "newstarter1", 1);
        });
        Wait(0.5);
    }

    void Visit(std::string_view section) {
        TopBarController::Instance().OnClickOpenShop(section);
        Wait(0.6);
    }

    /// Taps, and waits for whatever opens or closes.
    void Press(const std::string& target) {
        Tap(target);
        Wait(0.7);
    }

    /// The node of that name that is switched on, whether or not it is scrolled into view.
    static Node* Shown(const Node& top, const std::string& name) {
        for (Node* child : top.Children()) {
            if (!child->IsActive()) continue;
            if (Node* found = child->name == name ? child : Shown(*child, name)) return found;
        }
        return nullptr;
    }

    /// Scrolls a card into view.
    Node& Card(const std::string& name) {
        Node& card = *Ref(Shown(scenes::Root(), name));
        if (auto* list = card.GetInParents<ScrollView>()) list->Reveal(card, false);
        Frames(2);
        return card;
    }

    Vec2 ButtonOn(const std::string& card, const std::string& button) {
        return Ref(Shown(Card(card), button))->CanvasPosition();
    }

    void PressOn(const std::string& card, const std::string& button) {
        TapAt(ButtonOn(card, button));
        Wait(0.7);
    }

    void Collect() {
        PressOn("RewardPanelController", "OnClickClose");
        ASSERT_TRUE(WaitUntil([] { return Shown(scenes::Root(), "RewardPanelController") == nullptr; }));
    }
};

}  // namespace plume
