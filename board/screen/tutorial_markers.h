#pragma once

#include "engine/core/component.h"

namespace plume {

/// The ids of the tutorials that the board starts or asks about. Those that an item starts carry the item's id.
namespace board_tutorial {
inline constexpr const char* kFirstMerges = "3_1_3";
inline constexpr const char* kRewardQueue = "11100000";
inline constexpr const char* kStuckBoard = "20000000";
inline constexpr const char* kTakeFromInventory = "GetItemFromInventoryTutorial";
inline constexpr const char* kShop = "ShopTutorial";
inline constexpr const char* kCooking = "CookingTutorial";
inline constexpr const char* kDailyTasks = "DailyTutorial";
inline constexpr const char* kBubble = "tutorialDoubBubble";
inline constexpr const char* kRecharge = "tutorialRecharge";
inline constexpr const char* kCoin = "204_4_1";
inline constexpr const char* kChest = "107_6_1";
inline constexpr const char* kFullEnergy = "202_4_5";
}  // namespace board_tutorial

namespace cooking_lesson {
inline constexpr int kLevel = 7;
inline constexpr const char* kStove = "8_8_4";
inline constexpr const char* kEgg = "7_1_1";
}  // namespace cooking_lesson

/// Carried by the cooking tutorial's step that waits for the egg. Until that is done, the stove cannot be dragged.
class CookingStepMarker : public Component {
public:
    bool isDoneTut = false;
};

}  // namespace plume
