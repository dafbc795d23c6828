/*
 * Hangs the run-long managers on a new node under the persistent root and wakes them with one call
 * at the end. The two ad sources go under the node of Ads() instead, so AddStateManagers, which
 * adds AdsController, has to run first, as it does in StartGame.
 */
#include "app/game.h"
#include "bridges/ads_controller.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "bridges/mediation/iron_source_ads_controller.h"
#include "bridges/mediation/ump_manager.h"
#include "bridges/push_notification_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "bridges/sign_in/apple_sign_in_controller.h"
#include "bridges/sign_in/facebook_controller.h"
#include "engine/core/scenes.h"
#include "foundation/tools/pool/smart_pool.h"
#include "foundation/ui/behaviours/main_thread_jobs.h"
#include "foundation/ui/prompts/full_disk_notice.h"
#include "foundation/ui/sound/audio_controller.h"
#include "minigames/mini_game_controller.h"

namespace plume {

void AddManagers() {
    Node& managers = scenes::Persistent().AddChild("Managers").Stretch();
    // The opening music is named between Add and the Wake below, so it is already set when the
    // managers wake.
    managers.AddChild("AudioController").Add<AudioController>().openingMusic = "music_restaurant";
    managers.AddChild("SmartPool").Add<Brenmar::Tools::SmartPool>();
    managers.AddChild("MainThreadJobs").Add<MainThreadJobs>();
    managers.AddChild("FullDiskNotice").Add<FullDiskNotice>();
    managers.AddChild("PushNotificationController").Add<PushNotificationController>();
    managers.AddChild("UMPManager").Add<UMPManager>();
    Ads().node().AddChild("IronSourceAdsController").Add<IronSourceAdsController>();
    Ads().node().AddChild("RumoAdsController").Add<RumoAdsController>();
    managers.AddChild("AccountTransactionController").Add<AccountTransactionController>();
    managers.AddChild("FacebookController").Add<FacebookController>();
    managers.AddChild("AppleSignInController").Add<AppleSignInController>();
    managers.AddChild("MiniGameController").Add<MiniGameController>();
    // By now every sibling exists, whichever order they were added in. A new manager goes above
    // this line.
    Wake(managers);
}

}  // namespace plume
