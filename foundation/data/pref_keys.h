#pragma once

#include <string>
#include <string_view>

/// The preference keys that more than one folder reads or writes. The spellings are those in players' files.
namespace plume::pref_key {

/// The highest level known to be in the save on disk; a save below it is a stale one.
inline constexpr std::string_view kCurrentPlayerLevel = "CURRENT_PLAYER_LEVEL";
inline constexpr std::string_view kFirstPlay = "First_Play";
inline constexpr std::string_view kLanguageCode = "language_code";
inline constexpr std::string_view kFirstLuckyGift = "first_lucky_gift";
inline constexpr std::string_view kLevelUsedEnergy = "current_level_used_energy";
/// The text "true" while the cheats are on.
inline constexpr std::string_view kIsCheatActive = "IsCheatActive";

// Set to 1 at every launch, and to 0 by whoever acts on them.
inline constexpr std::string_view kShouldShowTopNotification = "should_show_top_notification";
inline constexpr std::string_view kShouldPlayHello = "should_play_hello";
inline constexpr std::string_view kShouldOpenPiggyBank = "should_open_piggy_bank";
inline constexpr std::string_view kShouldOpenDailyOfferPack = "should_open_daily_offer_pack";
inline constexpr std::string_view kShouldOpenStarter = "should_open_starter";

/// Seconds of play since an offer last showed; it may show again once they stand at `ready`.
struct OfferCounter {
    std::string_view key;
    int ready;
};
inline constexpr OfferCounter kStarterCounter{"Counter_Time_Spawn_Starter", 31};
inline constexpr OfferCounter kHourglassCounter{"Counter_Time_Spawn_Hourglass", 301};
inline constexpr OfferCounter kPiggyCounter{"Counter_Time_Spawn_Piggy", 301};

/// A float: all the money spent.
inline constexpr std::string_view kTotalSpent = "total_spended";
/// A float stamp: the last video that suspended interstitials and the banner.
inline constexpr std::string_view kRemoveAdsTimeStamp = "removeads_timestamp";
inline constexpr std::string_view kRemoveAdsNoticeShown = "IsShowRemoveAdsNotice";
inline constexpr std::string_view kPiggyBankTier = "piggy_bank_type_";
inline constexpr std::string_view kPiggyBankCount = "count_piggy_bank";
inline constexpr std::string_view kInventoryPackTier = "inventory_pack_type_";

/// 1 once today's offer pack of that number, from 1, was bought.
inline constexpr int kDailyOfferPacks = 3;
inline std::string DailyOfferPack(int number) {
    return "daily_offer_pack_" + std::to_string(number);
}

/// The item id in a slot, from 0, of the shop's six-item list, and how many of it are left.
inline constexpr int kSaleSlots = 6;
inline std::string SaleItem(int slot) {
    return "active_freebies_" + std::to_string(slot);
}
inline std::string SaleItemsLeft(int slot) {
    return "active_freebies_slot_" + std::to_string(slot) + "_remain";
}

/// 1 once that producer has had its first fill.
inline std::string ItemFilledOnce(const std::string& instanceId) {
    return "ItemStackCount_" + instanceId;
}

// These two exist once the order was reported as started, and as servable.
inline std::string OrderStarted(const std::string& taskId) {
    return taskId + "start";
}
inline std::string OrderServable(const std::string& taskId) {
    return taskId + "CheckTask";
}

}  // namespace plume::pref_key
