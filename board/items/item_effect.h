#pragma once

namespace plume {

/// The effects that an item can show, each made from the template of the same number.
enum class ITEM_EFFECT {
    effChestCanDrop,
    effCanMerge,
    effSpawn,
    effCanDropSub,
    effCanDrop,
    effUseTimeSkip,
    effItemType4,
    goTapMe,
    goOpenMe,
    goFull,
    goRecharging,
    effCanCollectCook,
};

inline constexpr int kItemEffectCount = 12;

}  // namespace plume
