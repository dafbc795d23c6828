/*
 * Works out the state of the starter offer from stored stamps, the packs' rows and the A/B
 * switches, keeping no copy of the result, so each call answers for the present moment. The age of
 * pack 0 decides which pack is active, and the discount, the countdown and the check for a pack on
 * sale follow from that. Until StampFirstShowing has run, an age is 0 and pack 0 stays active.
 */
#include "shop/starter/starter_offer.h"

#include <cmath>

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume::starter_offer {
namespace {

constexpr int kFirstLevel = 4;
constexpr std::array kSaleValues{75, 90};
constexpr float kNoStamp = -1;

std::string PackId(int pack) {
    return IAPPackHelper::kIdPrefix + PackName(pack);
}

float StampOf(int pack) {
    return prefs::GetFloat(IAPPackHelper::GetTimeStampKey(PackId(pack)), kNoStamp);
}

int LifetimeOf(int pack) {
    const std::optional<Pack> row = IAPPackHelper::GetPack(PackId(pack));
    // A pack without a row counts as having no lifetime, for which SecondsLeft gives 0.
    return row ? row->packLifeTime : 0;
}

/// Never below 0, although a float stamp may have been rounded to half a minute in the future.
double AgeOf(int pack) {
    const float stamp = StampOf(pack);
    return stamp == kNoStamp ? 0 : std::max(DateTime::Now().Stamp() - stamp, 0.0);
}

}  // namespace

bool IsStarterPackActive() {
    if (Data().Level() < kFirstLevel || IAPPackHelper::IsBought(PackId(0)) || IAPPackHelper::IsBought(PackId(1))) {
        return false;
    }
    return IAPPackHelper::GetPackOnSale(PackName(GetActivePack())).has_value();
}

int GetActivePack() {
    // Pack 0 is still active at an age equal to its lifetime, and gives way only beyond it.
    return AgeOf(0) > LifetimeOf(0) ? 1 : 0;
}

std::string PackName(int pack) {
    const ABTestIAPData& switches = Data().abTestIAPData;
    const bool isNew = pack == 0 ? switches.isStarterPack1New : switches.isStarterPack2New;
    // Pack 1 with its switch on is "newstarter2new". The id and the stamp's key are made from this
    // name, so they vary with the switch too.
    return fmt::format("newstarter{}{}", pack + 1, isNew ? "new" : "");
}

int PercentOff() {
    return kSaleValues.at(GetActivePack());
}

void StampFirstShowing() {
    if (StampOf(0) != kNoStamp) return;
    const auto now = static_cast<float>(DateTime::Now().Stamp());
    // Both packs get the same stamp, so by the time pack 1 becomes active its age already includes
    // the lifetime of pack 0.
    for (const int pack : {0, 1}) prefs::SetFloat(IAPPackHelper::GetTimeStampKey(PackId(pack)), now);
}

double SecondsLeft() {
    const int pack = GetActivePack();
    const int lifetime = LifetimeOf(pack);
    // The remainder makes the countdown repeat: with a lifetime of 3600 and an age of 5000, 1400
    // seconds of the second round are gone and 2200 are left.
    return lifetime > 0 ? lifetime - std::fmod(AgeOf(pack), lifetime) : 0;
}

}  // namespace plume::starter_offer
