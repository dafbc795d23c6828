/*
 * Files one local implementation under each outside service's interface, handing over its
 * ownership in a unique_ptr. StartGame runs this before anything else, and the cross-promotion
 * bench also calls it ahead of AddStateManagers, so the services are there before any manager is
 * added.
 */
#include "app/game.h"
#include "engine/core/shared.h"
#include "stand_ins/ads/local_ad_mediation.h"
#include "stand_ins/ads/local_consent.h"
#include "stand_ins/local_analytics.h"
#include "stand_ins/local_attribution.h"
#include "stand_ins/local_crash_reports.h"
#include "stand_ins/local_links.h"
#include "stand_ins/local_native_preferences.h"
#include "stand_ins/local_notifications.h"
#include "stand_ins/local_remote_config.h"
#include "stand_ins/local_secret_store.h"
#include "stand_ins/sign_in/local_sign_in.h"

namespace plume {

void ProvideServices() {
    // The type in angle brackets is the interface, not the concrete class. To swap an
    // implementation, change only the make_unique part: code that asks for the interface stays as
    // it is.
    Provide<IAdMediation>(std::make_unique<LocalAdMediation>());
    Provide<IAnalytics>(std::make_unique<LocalAnalytics>());
    Provide<IAttribution>(std::make_unique<LocalAttribution>());
    Provide<IAuthentication>(std::make_unique<LocalAuthentication>());
    Provide<IConsent>(std::make_unique<LocalConsent>());
    Provide<ICrashReports>(std::make_unique<LocalCrashReports>());
    Provide<ILinks>(std::make_unique<LocalLinks>());
    Provide<INativePreferences>(std::make_unique<LocalNativePreferences>());
    Provide<INotifications>(std::make_unique<LocalNotifications>());
    Provide<IRemoteConfig>(std::make_unique<LocalRemoteConfig>());
    Provide<ISecretStore>(std::make_unique<LocalSecretStore>());
    Provide<ISocialLogin>(std::make_unique<LocalSocialLogin>());
    Provide<IVendorSignIn>(std::make_unique<LocalVendorSignIn>());
}

}  // namespace plume
