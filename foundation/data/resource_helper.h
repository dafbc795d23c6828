#pragma once

#include <array>
#include <optional>

#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"

namespace plume {

class BoardController;

/// Knows what each level of a consumable item is worth, and names the assets that several screens share.
class ResourceHelper : public SingleInstance<ResourceHelper> {
public:
    // By item level, from 1.
    static constexpr std::array EnergyItem = {1, 6, 15, 40, 100};
    static constexpr std::array GoldItem = {1, 3, 8, 20, 50, 120};
    static constexpr std::array GemItem = {1, 3, 7, 16};
    /// In seconds.
    static constexpr std::array TimeSipItem = {30, 60, 120, 240, 480};
    /// In minutes.
    static constexpr std::array UnlimitedEnergyTime = {5, 10, 15, 30, 60, 120};
    static constexpr std::array ExpItem = {1, 3, 8, 20, 50};

    /// The entry of the chain's table; nothing for another chain, or for a level beyond the table.
    static std::optional<int> AmountOf(int chain, int level);

    /// Sprites laid over an item: 1 the bubble, 2 the cobweb, 3 to 5 the covers, 6 the Christmas cover.
    static constexpr std::array<const char*, 7> itemStaus = {"",
                                                             "status_bubble",
                                                             "status_cobweb",
                                                             "status_cover_1",
                                                             "status_cover_2",
                                                             "status_cover_3",
                                                             "status_cover_christmas"};
    static constexpr const char* QuestionMask = "icon_QuestionMask";

    /// The sprite that hides a sealed or locked item; outside Christmas, one of three at random.
    std::string GetSpriteItemStatusLock() const;
    bool CanEffectItemHightLightBlue(std::string_view id) const;
    /// The name of a rig.
    const std::string& GetSkeletonDataAssetCustomer(int id) const;
    const std::string& GetSkeletonDataAssetCustomerDaily(int id) const;
    std::optional<std::string> GetHotFixSprite(std::string_view name) const;
    static std::string GetIconSprite(std::string_view /*id*/) { return QuestionMask; }
    /// No item has an animated icon of its own.
    static Template GetPfSkeleton(std::string_view /*id*/) { return {}; }

    static Template GetConversationStory();
    static Template GetConversationStoryEvent();
    static Template GetTutorialCoreLoop();
    static Template GetTutorialCoreLoopEvent();
    static Template GetSimpleTutorialCanvas();
    static Template GetMergeTutorialCanvas(int number);
    static Template GetMergeTutorialEventCanvas(int number);
    static Template GetMergeTutorialEventHalloweenCanvas(int number);

    std::vector<std::string> EffectItemHightLightBlue = {"212_9_1", "213_9_1", "214_9_1"};
    std::vector<std::string> SDACustomer = {"customer_1", "customer_2", "customer_3", "customer_4",
                                            "customer_5", "customer_6", "customer_7", "customer_8"};
    std::vector<std::string> SDACustomerDaily = {"daily_customer_1", "daily_customer_2", "daily_customer_3"};
    std::vector<std::string> HotFix;
    /// The icon that flies when a reward is granted.
    Template pfItemDoneTask{"ItemDoneTaskController"};
    /// Set by the board's scene while it is loaded.
    Ref<plume::BoardController> BoardController;
    /// As it stood when the game started; it turns on the hint to open a chest.
    bool IsDoneTask0_1_12 = false;

private:
    void OnStart() override;
};

inline ResourceHelper& Resources() {
    return ResourceHelper::Instance();
}

}  // namespace plume
