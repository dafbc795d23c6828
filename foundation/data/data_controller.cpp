// Start-up, tutorials and the upload hook. The other subjects have a file each beside this one.
#include "foundation/data/data_controller.h"

#include <algorithm>

#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/player_classify_controller.h"
#include "engine/core/settings.h"
#include "engine/data/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/save_file.h"
#include "foundation/time/global_timer.h"
#include "restaurant/state/decoration_data_controller.h"

namespace plume {
namespace {

constexpr double kSecondsBetweenPosts = 15;

/// Keeps the device's language from the first launch on, if the game speaks it. A device in another language is left
/// to follow the device, so that it changes with it to one of ours.
void PickLanguageOnce() {
    if (prefs::HasKey(pref_key::kLanguageCode)) return;
    const std::string system = device::Language();
    const bool isSpoken = std::ranges::any_of(localization::kLanguages, [&system](const Language& language) {
        return language.code == system || language.isoCode == system;
    });
    if (isSpoken) prefs::SetString(pref_key::kLanguageCode, std::string(localization::CurrentLanguage().code));
}

}  // namespace

void DataController::OnRegistration() {
    using namespace pref_key;
    for (const auto flag : {kShouldShowTopNotification, kShouldPlayHello, kShouldOpenPiggyBank,
                            kShouldOpenDailyOfferPack, kShouldOpenStarter}) {
        prefs::SetInt(flag, 1);
    }
    KEY = settings::Text("saveKey");
    dataPath = files::InData(save_file::kName);
    dataPathBackUp = files::InData(save_file::kBackUpName);
}

void DataController::OnCreate() {
    prefs::SetInt(pref_key::kFirstPlay, 1);
    Timer().SubcribeImmortalTimer(*this);
    postDataTimeStamp = Timer().GetUnixTimeStampNow();
    PickLanguageOnce();
    LoadData(true);
}

void DataController::LoadData(bool loadSceneDeco) {
    PrepareGameData();
    LoadLocalData();
    LoadVersiondata();
    Decorations().LoadData();
    PlayerClass().LoadData();
    Ads().LoadAdsData();
    if (!loadSceneDeco) return;
    for (const auto& counter : {pref_key::kPiggyCounter, pref_key::kStarterCounter, pref_key::kHourglassCounter}) {
        prefs::SetInt(counter.key, counter.ready);
    }
}

bool DataController::IsDoneTutorial(std::string_view id) {
    return Contains(GetGameData().Tutorials, id);
}

void DataController::AddDoneTutorial(std::string_view id) {
    if (AddOnce(GetGameData().Tutorials, id)) SaveData();
}

void DataController::OnTick() {
    const double now = Timer().GetUnixTimeStampNow();
    if (!shouldPostData || now - postDataTimeStamp <= kSecondsBetweenPosts) return;
    shouldPostData = false;
    postDataTimeStamp = now;
    Firebase().PostData();
}

}  // namespace plume
