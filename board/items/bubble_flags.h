#pragma once

#include <string_view>

namespace plume {

inline constexpr std::string_view LUCKY_GIFT_ADS_NAME = "Ad_Luckygift_Bubble";

/// Keeps the time-skip and lucky-gift bubbles rare: one of each at a time. Reached as `Shared<BubbleFlags>()`.
struct BubbleFlags {
    bool canAddBubble209_4_1 = true;
    bool canAddBubbleLuckyGift = true;

    /// The bubble around that item has burst or was opened, so another of its sort may come.
    void Release(std::string_view itemId);
};

}  // namespace plume
