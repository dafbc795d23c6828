#pragma once

#include <map>
#include <optional>
#include <set>

#include "bridges/kept_item_table.h"
#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "engine/services/analytics.h"
#include "foundation/data/table_text.h"

namespace plume {

struct RemoteCMPData {
    int type = 0;
    PLUME_FIELDS(type)
};

/// "test_ids": the devices that see the developer tools.
struct TestIdCollection {
    std::vector<std::string> ids;
    PLUME_FIELDS(ids)
};

/// The game's door to the remote configuration, analytics and crash reports. It fetches at every launch and nothing
/// waits for it, so a table read at start-up takes a new value at the next launch.
class FirebaseServiceController : public SingleInstance<FirebaseServiceController> {
public:
    /// Makes the balance tables ignore the service. The setting "remoteConfigTestMode".
    bool isTestMode = false;
    bool isFirebaseInited = false;
    /// The fetch is over, however it went.
    bool isCompleted = false;
    /// The authentication service may be used: a second after the start, or as soon after as the services can run.
    bool isAuthReady = false;
    RemoteCMPData remoteCMPData;
    int currentDay = 0;

    // Tables: the active remote value, else the built-in text. Read one with `.As<Record>()`.

    /// Also where the service no longer holds a table it can take, the items that the player holds keep their rows.
    TableText GetItemData() const { return isTestMode ? TableText::BuiltIn(kItemTable) : ItemTable(); }
    TableText GetTaskData() const { return BalanceTable("task_data"); }
    TableText GetLevelData() const { return BalanceTable("Level_Data"); }
    TableText GetInfoMaxLevel() const { return BalanceTable("Info_Max_Level"); }
    TableText GetDoubleBubbleConfig() const { return BalanceTable("Double_Bubble_Config"); }
    TableText GetMilestonesData() const { return BalanceTable("Milestones_Data"); }
    TableText GetDiscoveryList() const { return BalanceTable("DiscoveryList"); }
    TableText GetDiscoveryRewards() const { return BalanceTable("DiscoveryRewards"); }
    TableText GetCollectionTabData() const { return BalanceTable("CollectionItemData"); }
    TableText GetCollectionRewardbData() const { return BalanceTable("CollectionRewardData"); }
    TableText GetShopItemConfig() const { return BalanceTable("Shop_Item_Config"); }
    TableText GetFirstBoardData() const { return BalanceTable("First_Board_Data"); }
    TableText GetFirstDropsData() const { return BalanceTable("First_Drops_Data"); }
    TableText GetDailygameTask() const { return BalanceTable("DailyTask"); }
    TableText GetRelaxCornerData() const { return BalanceTable("relax_corner"); }
    TableText GetIAPConfigData() const { return BalanceTable("IAP_Config"); }
    TableText GetChristmasEvent() const { return BalanceTable("Christmas_data"); }
    TableText GetPlayerClassifyData() const { return BalanceTable("Player_Classify_Data"); }
    TableText GetItemToSellData() const { return RemoteTable("Item_To_Sell_Data"); }
    TableText GetVersionApp() const { return RemoteTable("version_data"); }
    TableText GetNewUpdateData() const { return RemoteTable("new_update"); }
    TableText GetABTestIAPData() const { return RemoteTable("ab_test_iap"); }
    TableText GetLevelEmojiNormalData() const { return RemoteTable("level_emoji_normal"); }
    TableText GetLevelEmojiChallengeData() const { return RemoteTable("level_emoji_challenge"); }
    TableText GetRemoteCMPData() const { return RemoteTable("remote_CMP"); }
    bool GetEnableGiftCodeIOS() const { return RemoteValue("EnableGiftCodeIOS") == "1"; }
    std::vector<std::string> GetPlayTestIds() const;
    bool IsTestDevice() const;

    // Analytics.

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) const;
    void LogEarn(std::string_view name, int amount, std::string_view source) const;
    void LogSpend(std::string_view name, int amount, std::string_view source) const;

    /// Also starts counting the seconds spent on the level.
    void LogStartLevel();
    void LogLevelStartDay() const;
    void LogWinLevel() const;
    void LogLevelUsedEnergy() const;
    void LogLevelBuyEnergy() const;
    void LogLevelUsedRecharge(std::string_view idItem) const;
    void LogLevelBreakedBubble(std::string_view idItem) const;
    void LogItemBuyShop(std::string_view idItem) const;
    void LogUnlockDecoration(std::string_view decorationID) const;

    /// Also starts counting the seconds spent on the order.
    void LogStartTaskItem(const std::string& taskID);
    void LogFinishTaskItem(const std::string& taskID) const;
    void LogStartDailyMission() const { LogEvent("StartDailyMission"); }
    void LogFinishDailyMission() const { LogEvent("FinishDailyMission"); }
    void LogSkipStory(std::string_view KeyText) const;

    void LogShowInterstitialComplete(std::string_view placement) const;
    void LogShowRewardVideoComplete(std::string_view placement) const;
    /// Test devices send none of these three.
    void LogUserGuideByStep(std::string_view txtKey) const;
    void LogAdsShow(std::string_view adsName) const;
    void LogAdsView(std::string_view adsName) const;

    void LogErrorBoard() const { LogEvent("NoItemOnBoard"); }
    void LogErrorDeserializeData(std::string_view data, std::string_view err) const;
    void LogUsingBackUpData(std::string_view data) const;

    /// Places where events can be added; none is sent today.
    void LogEventTaskStart(std::string_view /*taskID*/) const {}
    void LogEventTaskEnd(std::string_view /*taskID*/) const {}
    void LogEventBoosterUsed(std::string_view /*boosterID*/) const {}

    /// The login day that the day events carry.
    int GetCurrentDay() const;

    /// The save asks to be uploaded; sign-in knows whether there is an account to upload to.
    void PostData() const { postRequested.Emit(); }
    Signal<> postRequested;

    // Accounts. Any callback may be empty; a failure comes with a text for the player.
    using TextCallback = std::function<void(const std::string& message)>;
    using AccountCallback = std::function<void(const std::string& message, bool isFirstTimeLoggedIn)>;
    void SignInWithFBToken(const std::string& token, TextCallback successCallback, TextCallback failCallback) const;
    /// Ties this game to the account that has just signed in. It is the first time if the account had no game yet.
    void SaveDataToDatabase(AccountCallback successCallback, TextCallback failCallback) const;
    void SignOutAuth() const;
    /// Deletes the account and then everything on the device, and starts a new game.
    void DeleteAccount() const;

private:
    void OnRegistration() override;
    void OnStart() override;
    void OnDependenciesChecked(const std::optional<std::string>& failure);
    void OnFetchCompleted(const std::optional<std::string>& failure);

    static constexpr std::string_view kItemTable = "Item_Data";

    std::string RemoteValue(std::string_view key) const;
    TableText ItemTable() const;
    TableText RemoteTable(std::string_view key) const;
    TableText BalanceTable(std::string_view key) const;
    /// Why a remote table cannot stand in for the built-in one.
    std::optional<std::string> FaultOf(const TableText& table) const;

    /// Adds 1 to the preference every second, and deletes it once `goesOn` fails. One count runs for each key.
    Routine CountPlayTime(std::string key, std::function<bool()> goesOn);

    bool isUnavailable_ = false;
    bool isAuthDue_ = false;
    std::vector<std::string> runningCounts_;
    /// The remote texts checked in this run, by key, and what was wrong with them.
    mutable std::map<std::string, std::pair<std::string, std::optional<std::string>>, std::less<>> checked_;
    /// The tables being judged now.
    mutable std::set<std::string, std::less<>> checking_;
    mutable KeptItemTable keptItems_;
    /// The item table in use once the tables have been judged, and the remote value it was chosen for.
    mutable std::optional<std::pair<std::string, TableText>> itemTable_;
};

inline FirebaseServiceController& Firebase() {
    return FirebaseServiceController::Instance();
}

}  // namespace plume
