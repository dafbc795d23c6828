#pragma once

#include <array>
#include <optional>

#include "engine/core/single_instance.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/currency.h"
#include "foundation/messaging/message.h"

namespace plume {

/// The strip at the top of the restaurant and of the board: level, energy, coins and gems. It regenerates energy,
/// counts unlimited energy down, and flies what the player earns to its counter.
class TopBarController : public SingleInstance<TopBarController>, public IMessageHandle {
public:
    static constexpr std::string_view SHOULD_SHOW_TOP_NOTIFICATION = "should_show_top_notification";
    static constexpr float kHeight = 150;
    /// The shop opens from this player level on.
    static constexpr int kShopLevel = 5;

    /// Adds the bar along the top edge of `parent`.
    static TopBarController& Build(Node& parent);

    Ref<Node> goStarterPackIcon;
    Ref<Label> levelText;
    Ref<Label> goldText;
    Ref<Label> rubyText;
    Ref<Label> energyText;
    Ref<Label> energyCountDownText;
    /// The capsule that the countdown stands on.
    Ref<Node> energyCountDown;
    Ref<Node> tfGold;
    Ref<Node> tfRuby;
    Ref<Node> tfEnergy;
    Ref<Image> TaskLevelProgress;
    Ref<Image> energyIcon;
    Ref<Node> effCanLevelUp;
    Ref<Node> gemNotification;
    Ref<Node> buyEnergyIcon;
    Ref<Node> buyGemIcon;
    std::string sfxCollectExperience = "sfx_collect_experience";
    std::string sfxLvUpAvailable = "sfx_lv_up_available";
    /// Ordinary energy, and unlimited energy.
    std::array<std::string_view, 2> imageEneryIcons{"icon_Energy", "ui_unlimited_energy"};

    void Handle(const Message& message) override;
    void UpdateStatus() const;
    /// The energy, or the time for which it is still unlimited.
    static Text EnergyText();
    /// Shows the badge that tells of a free gem video.
    void CheckNotification() const;
    static int CalculateTimePassUnlimitedEnergy();
    /// The minutes and seconds of unlimited energy that are left: "62:05".
    static std::string UnlimitedTimeText();
    void UpdateTextEnergyCountTime(bool active, const std::string& text) const;

    void OnClickOpenShop(std::string_view focusRegion) const { OnClickOpenShopItem(focusRegion, false); }
    /// `isOpenWithInfo` puts the shop over an item's information pop-up.
    void OnClickOpenShopItem(std::string_view focusRegion, bool isOpenWithInfo) const;
    static void OnClickEnergyBtn();
    static void OnClickCashExchange();
    static void OnClickLevelBtn();

    // Fly-ins, from a canvas point. The caller has changed the amounts already. Those that are given a destination
    // are silent.

    void SpawnEarnEffect(Currency currency, Vec2 start, int amount);
    void SpawnEarnEffect(Currency currency, Vec2 start, Vec2 destination, int amount);
    void SpawnEarnEffectForCollection(Currency currency, Vec2 start, int amount, Vec2 point);
    void SpawnEarnGoldEffect(Vec2 start, int amount) { SpawnEarnEffect(Currency::Coin, start, amount); }
    void SpawnEarnRubyEffect(Vec2 start, int amount) { SpawnEarnEffect(Currency::Gem, start, amount); }
    void SpawnEarnEnergyEffect(Vec2 start, int amount) { SpawnEarnEffect(Currency::Energy, start, amount); }
    void SpawnEarnUnlimitedEnergyEffect(Vec2 start, int amount) const;
    void SpawnEarnUnlimitedEnergyEffect(Vec2 start, Vec2 destination, int amount) const;

    Label& CounterOf(Currency currency) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CountDownUnlimitedEnergy() const;
    void Regenerate() const;
    Node& IconOf(Currency currency) const;
    void CountUp(Currency currency);

    /// Game times of the last once-a-second pass and of the last badge check.
    double timeStamp = 0;
    double notiTimeStamp = 0;
};

}  // namespace plume
