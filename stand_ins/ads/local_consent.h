#pragma once

#include "engine/core/signal.h"
#include "engine/services/consent.h"

namespace plume {

/// Asks for consent with a form of its own and keeps the answer on the device. The local ads collect nothing, so the
/// form is required only of a test device that is told to be in the European Economic Area.
class LocalConsent final : public IConsent, public Object {
public:
    static constexpr std::string_view kAnswerKey = "consent_answer";
    static constexpr std::string_view kPersonalisedAds = "personalised";
    static constexpr std::string_view kBasicAds = "basic";
    static constexpr std::string_view kNoAds = "none";

    LocalConsent();

    void Update(const ConsentRequestParameters& parameters, const Object& owner, Done done) override;
    void LoadAndShowConsentFormIfRequired(const Object& owner, Done done) override;
    bool CanRequestAds() const override;
    bool HasConsented() const override;

private:
    bool mustAsk_ = false;
    Action updated_;
};

/// A form over everything else, which closes on the first answer.
void ShowConsentForm(const std::function<void(std::string_view answer)>& onAnswer);

}  // namespace plume
