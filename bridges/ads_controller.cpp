/*
 * Decides whether an ad may show, keeps a watch count and a time stamp for each placement, and
 * passes the showing to the networks found on the child nodes. For a rewarded video a caller asks
 * CanShowAds, then calls ShowVideoReward, and reports the view with OnWatchAdsCompleted, which
 * counts and saves it. Interstitials depend on four counters and a time gate instead, the banner
 * on the player's class, the level and the scene. Quotas, cooldowns and gates come from
 * PlayerClass, while the records live in adsDataCollection and reach the disk through SaveAdsData.
 */
#include "bridges/ads_controller.h"

#include <algorithm>

#include "bridges/firebase_service_controller.h"
#include "bridges/object_stream.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"

namespace plume {
namespace {

/// Eighteen hours after a video, its placement's count starts again.
constexpr double kCountLapseSeconds = 18 * 3600.0;

double Since(double stamp) {
    return ToolHelper::ConvertToUnixTimeNow() - stamp;
}

// Searches from the back, so of two entries with one name the later wins. The result is null if
// there is none; otherwise it points into the list and holds only until the list grows.
auto* LastNamed(auto& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [name](auto& entry) { return entry.adsName == name; });
    return found != list.rend() ? &*found : nullptr;
}

const std::vector<AdsSetting>& ClassList() {
    return PlayerClass().GetAdsSettings().adsSettings;
}

// A stamp that gives no date counts as another day. The reset is made in memory only and reaches
// the file with the next save.
void ApplyDayReset(AdsData& record) {
    const auto watched = DateTime::FromStamp(record.adsTimeStamp);
    if (!watched || watched->DayOfYear() != DateTime::Now().DayOfYear()) record.adsCount = 0;
}

/// Beginners and payers see no interstitials and no banner.
bool ClassSeesForcedAds() {
    const int playerClass = PlayerClass().GetPlayerClassifyLevel();
    return playerClass >= 1 && playerClass <= 3;
}

}  // namespace

void AdsController::OnRegistration() {
    dataPath = files::InData(kFileName);
}

std::vector<IAdsInterface*> AdsController::adsController() const {
    std::vector<IAdsInterface*> networks;
    for (const Node* child : node().Children()) {
        if (auto* network = child->Get<IAdsInterface>()) networks.push_back(network);
    }
    return networks;
}

IAdsInterface* AdsController::FirstNetwork(bool (IAdsInterface::*answersYes)()) const {
    for (IAdsInterface* network : adsController()) {
        if ((network->*answersYes)()) return network;
    }
    return nullptr;
}

void AdsController::LoadAdsData() {
    if (!files::Exists(dataPath)) return ResetData();
    try {
        adsDataCollection = FromJson<AdsDataCollection>(object_stream::Decode(files::Read(dataPath).value_or("")));
    } catch (const std::runtime_error& error) {
        log::Error("{} cannot be read: {}", kFileName, error.what());
        return ResetData();
    }
    for (AdsData& record : adsDataCollection.adsCollection) record.adsCount = std::max(0, record.adsCount);
    WidenToClassList();
}

// Acts only when there are fewer records than listed placements, and then rebuilds them in the
// class's order. Stored A and B against a list of A, C and D become A with its old count, then new
// C and D. In other cases RecordOf adds a missing name when it is first asked for.
void AdsController::WidenToClassList() {
    std::vector<AdsData>& records = adsDataCollection.adsCollection;
    if (records.size() >= ClassList().size()) return;
    const std::vector<AdsData> stored = std::exchange(records, {});
    for (const AdsSetting& setting : ClassList()) {
        const AdsData* kept = LastNamed(stored, setting.adsName);
        records.push_back(kept != nullptr ? *kept : AdsData{.adsName = setting.adsName});
    }
}

void AdsController::SaveAdsData() const {
    files::Write(dataPath, object_stream::Encode(ToJson(adsDataCollection)));
}

void AdsController::ResetData() {
    adsDataCollection = {};
    WidenToClassList();
    SaveAdsData();
}

AdsSetting AdsController::GetAdsSettingByName(std::string_view name) const {
    const AdsSetting* listed = LastNamed(ClassList(), name);
    return listed != nullptr ? *listed : AdsSetting();
}

AdsData& AdsController::RecordOf(std::string_view name) {
    std::vector<AdsData>& records = adsDataCollection.adsCollection;
    if (AdsData* record = LastNamed(records, name)) return *record;
    // One that the class does not list is kept too, so that its default quota and cooldown hold.
    return records.emplace_back(AdsData{.adsName = std::string(name)});
}

bool AdsController::CanShowAdsWithQuota(std::string_view adsName) {
    AdsData& record = RecordOf(adsName);
    ApplyDayReset(record);
    return record.adsCount < GetAdsSettingByName(record.adsName).adsQuota;
}

bool AdsController::CanShowAds(std::string_view adsName) {
    if (!CanShowAdsWithQuota(adsName)) return false;
    const AdsData& record = RecordOf(adsName);
    // Strictly more, the exact opposite of the test in HasCooldown: with a cooldown of 1800, a
    // placement is still cooling down exactly 1800 seconds after its video.
    return Since(record.adsTimeStamp) > CooldownOf(record);
}

// Besides answering, this may clear the count, so a quota check made before it can still see the
// old one.
bool AdsController::HasCooldown(std::string_view adsName) {
    AdsData& record = RecordOf(adsName);
    // A quota used up in the small hours comes back in the evening, without waiting for the next day.
    if (Since(record.adsTimeStamp) > kCountLapseSeconds) record.adsCount = 0;
    return Since(record.adsTimeStamp) <= CooldownOf(record);
}

int AdsController::GetAdsCooldownSecond(std::string_view adsName) {
    const AdsData& record = RecordOf(adsName);
    return std::max(0, ToolHelper::Saturated(CooldownOf(record) - Since(record.adsTimeStamp)));
}

void AdsController::ResetAdsCoolDown(std::string_view adsName) {
    AdsData& record = RecordOf(adsName);
    ApplyDayReset(record);  // or the new stamp would carry an earlier day's count into today
    // Dates the last video one whole cooldown back, so that the remaining time comes out as 0. The
    // change is not saved here.
    record.adsTimeStamp = ToolHelper::ConvertToUnixTimeNow() - CooldownOf(record);
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
    // Callers ask before they show, and asking is what starts a new day's count.
    AdsData& record = RecordOf(adsName);
    // Added as a double, so that a count at the limit of int does not overflow before Saturated
    // converts it back.
    record.adsCount = ToolHelper::Saturated(record.adsCount + 1.0);
    record.adsTimeStamp = ToolHelper::ConvertToUnixTimeNow();
    SaveAdsData();
    Firebase().LogAdsView(adsName);
}

bool AdsController::IsRewardVideoAdsReady() const {
    return FirstNetwork(&IAdsInterface::IsVideoRewardAdsReady) != nullptr;
}

void AdsController::ShowVideoReward(Action onUserEarnedReward, Action onAdClosed, const std::string& placement) const {
    if (IAdsInterface* network = FirstNetwork(&IAdsInterface::IsVideoRewardAdsReady)) {
        network->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed), placement);
    }
}

bool AdsController::IsInRemoveAdsGrace() {
    return Since(prefs::GetFloat(pref_key::kRemoveAdsTimeStamp)) < PlayerClass().playerClassifyData.TimerInter;
}

bool AdsController::IsInterstitialReady() const {
    const AdsFullCondition& gate = PlayerClass().GetAdsFullCondition();
    if (IsInRemoveAdsGrace() || !ClassSeesForcedAds() || Since(interstitialTimeStamp) < gate.TimeCheck) return false;
    // One counter above its limit is enough. With a limit of 3, a count of 3 is not yet due and 4
    // is.
    const bool isDue = currentDoneLevelCount > gate.DoneLevelCount || currentDecorCount > gate.DecorCount ||
                       currentDoneTaskCount > gate.DoneTaskCount || currentToMapCount > gate.ToMapCount;
    return isDue && FirstNetwork(&IAdsInterface::IsInterstitialAdsReady) != nullptr;
}

void AdsController::ShowInterstitial(Action onInterstitialClose, const std::string& placement) {
    IAdsInterface* network = FirstNetwork(&IAdsInterface::IsInterstitialAdsReady);
    if (network == nullptr) return;
    // The first interstitial of an installation gives way to the notice, which takes over the
    // closing action. The counters and the time stamp stay as they are, so the next request can be
    // due at once.
    if (prefs::GetInt(pref_key::kRemoveAdsNoticeShown) == 0) return ShowRemoveAdsNotice(std::move(onInterstitialClose));

    network->ShowInterstitial(std::move(onInterstitialClose), placement);
    interstitialTimeStamp = static_cast<float>(ToolHelper::ConvertToUnixTimeNow());
    const AdsFullCondition& gate = PlayerClass().GetAdsFullCondition();
    // Resets at the limit as well as above it. With limits of 3, a count of 4 that made the ad due
    // starts again, and so does another at 3, while one at 2 keeps its progress.
    if (currentToMapCount >= gate.ToMapCount) currentToMapCount = 0;
    if (currentDoneTaskCount >= gate.DoneTaskCount) currentDoneTaskCount = 0;
    if (currentDoneLevelCount >= gate.DoneLevelCount) currentDoneLevelCount = 0;
    if (currentDecorCount >= gate.DecorCount) currentDecorCount = 0;
}

void AdsController::ShowRemoveAdsNotice(Action onInterstitialClose) const {
    if (prefs::GetInt(pref_key::kRemoveAdsNoticeShown) == 1) return;
    prefs::SetInt(pref_key::kRemoveAdsNoticeShown, 1);
    const Ref<IRemoveAdsNotice> notice = removeAdsNoticePrefab.Instantiate().GetInChildren<IRemoveAdsNotice>();
    notice->actionClose = std::move(onInterstitialClose);
    Data().showPopup = true;
}

void AdsController::ShowBannerAds() const {
    // A video has bought time without the banner, so one that has just loaded goes at once.
    if (IsInRemoveAdsGrace() || !activeBanner || !ClassSeesForcedAds() ||
        Data().Level() < PlayerClass().playerClassifyData.LevelBannerAds) {
        return HideBannerAds();
    }
    // Showing and hiding both go to the first network without asking whether it is ready, so that
    // they address the same one.
    if (const auto networks = adsController(); !networks.empty()) networks.front()->ShowBanner();
}

void AdsController::HideBannerAds() const {
    if (const auto networks = adsController(); !networks.empty()) networks.front()->HideBanner();
}

bool AdsController::IsBannerShowwed() const {
    return FirstNetwork(&IAdsInterface::IsBannerShowwed) != nullptr;
}

}  // namespace plume
