/*
 * Fans one ad impression out to analytics, attribution and the game services, each with its own
 * choice of fields. IronsourceImpressionTracking is the entry that checks for revenue and calls
 * the other three in turn. Those can also be called directly, and then report a missing revenue as
 * 0.
 */
#include "bridges/mediation/impression_tracking.h"

#include "engine/core/shared.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "game_services/analytics/zuno_analytics.h"

namespace plume {
namespace {

constexpr const char* kPlatform = "IronSource";
// Revenue is passed on under this currency without conversion, so it has to arrive in dollars.
constexpr const char* kCurrency = "USD";

// A supplier that was left out gives an empty text, since calling an empty std::function would
// throw.
std::string Supplied(const ImpressionSuppliers::Supplier& supplier) {
    return supplier ? supplier() : "";
}

}  // namespace

void IronsourceImpressionTracking::LogImpression(const ImpressionData& impression,
                                                 const ImpressionSuppliers& suppliers) {
    // Tests whether a revenue is present, not its size: an impression that earned 0 is still
    // reported.
    if (!impression.revenue) return;
    FirebaseImpressionTracking::LogImpression(impression);
    AdjustImpressionTracking::LogImpression(impression);
    ZunoImpressionTracking::LogImpression(impression, suppliers);
    log::Warning("DataImpress{}", ToJson(impression));
}

void FirebaseImpressionTracking::LogImpression(const ImpressionData& impression) {
    Service<IAnalytics>().LogEvent("ad_impression", {{"ad_platform", kPlatform},
                                                     {"ad_source", impression.adNetwork},
                                                     {"ad_unit_name", impression.instanceName},
                                                     {"ad_format", impression.adUnit},
                                                     {"value", impression.revenue.value_or(0)},
                                                     {"currency", kCurrency}});
}

void AdjustImpressionTracking::LogImpression(const ImpressionData& impression) {
    Service<IAttribution>().TrackAdRevenue({.source = "ironsource_sdk",
                                            .revenue = impression.revenue.value_or(0),
                                            .currency = kCurrency,
                                            .network = impression.adNetwork,
                                            .unit = impression.instanceName,
                                            .placement = impression.placement});
}

// Asks the suppliers at the time of the impression, so the texts describe the player as of now.
// Without a target level nothing is sent, while the other three may be missing.
void ZunoImpressionTracking::LogImpression(const ImpressionData& impression, const ImpressionSuppliers& suppliers) {
    if (!suppliers.targetLevel) return;
    const std::string targetLevel = suppliers.targetLevel();
    const double revenue = impression.revenue.value_or(0);
    zuno::ZunoAnalytics::AdImpressionLog(
        targetLevel, kPlatform, impression.adNetwork, impression.adUnit, revenue,
        {Supplied(suppliers.group), Supplied(suppliers.subGroup), Supplied(suppliers.userType)});
    log::Info("Zuno Tracking {}__{}", targetLevel, revenue);
}

}  // namespace plume
