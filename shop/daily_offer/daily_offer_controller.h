#pragma once

#include "engine/core/scenes.h"
#include "foundation/data/pref_keys.h"

namespace plume {

/// The button of the three packs that can each be bought once a day.
class DailyOfferController : public Component {
public:
    static constexpr std::string_view SHOULD_OPEN_DAILY_OFFER_PACK = pref_key::kShouldOpenDailyOfferPack;

    static Node& Build(Node& parent);
    /// From level 6, while one of today's packs is left.
    static bool IsDailyOfferPackActive();

    /// The board's copy, which would be one too many in the restaurant.
    bool IsOnTopBar = false;
    Template dailyOfferPanel{"DailyOfferPanelController"};

    void OnClick(Action callbackWhenClose = {}) const;
    void OnBtnClick() const { OnClick(); }
    /// Opens the panel when a launch or the level-up has asked for that.
    void CheckOpenPanelDailyOfferPack() const;

private:
    void OnCreate() override;
};

}  // namespace plume
