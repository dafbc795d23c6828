#include "stand_ins/ads/local_consent.h"

#include "engine/core/app.h"
#include "engine/data/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace plume {
namespace {

std::string Answer() {
    return prefs::GetString(LocalConsent::kAnswerKey);
}

}  // namespace

LocalConsent::LocalConsent() {
    EveryFrame(*this, [this] {
        if (updated_) std::exchange(updated_, nullptr)();
    });
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, const Object& owner, Done done) {
    const bool isTestDevice =
        parameters.testDeviceIds.empty() || Contains(parameters.testDeviceIds, device::UniqueId());
    mustAsk_ = isTestDevice && parameters.debugGeography == ConsentRequestParameters::DebugGeography::EEA &&
               !parameters.tagForUnderAgeOfConsent;
    updated_ = owner.WhileAlive([done = std::move(done)] { done(std::nullopt); });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(const Object& owner, Done done) {
    if (!mustAsk_ || !Answer().empty()) return done(std::nullopt);
    ShowConsentForm([dismissed = Done(owner.WhileAlive(std::move(done)))](std::string_view answer) {
        prefs::SetString(kAnswerKey, std::string(answer));
        prefs::Save();
        dismissed(std::nullopt);
    });
}

bool LocalConsent::CanRequestAds() const {
    return Answer().empty() ? !mustAsk_ : Answer() != kNoAds;
}

bool LocalConsent::HasConsented() const {
    return Answer() == kPersonalisedAds;
}

}  // namespace plume
