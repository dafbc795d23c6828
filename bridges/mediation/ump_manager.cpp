/*
 * Runs the consent step as a chain of callbacks: the service updates its information, shows a form
 * if required, and `Finish` runs the stored action that starts the ads. The three actions must be
 * stored before `Init`, because the later steps read them from the members.
 */
#include "bridges/mediation/ump_manager.h"

#include "bridges/mediation/iron_source_ads_controller.h"
#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/services/consent.h"

namespace plume {

void UMPManager::OnRegistration() {
    _isDebug = settings::Flag("consent.isDebug");
    _testDeviceIds = settings::Texts("consent.testDeviceIds");
}

void UMPManager::OnStart() {
    InitUMP([] { IronSourceAdsController::Instance().InitIronsource(); }, [] { Time().SetTimeScale(0); },
            [] { Time().SetTimeScale(1); });
}

void UMPManager::InitUMP(Action callback, Action pauseFunc, Action resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void UMPManager::Init() {
    ConsentRequestParameters parameters;
    if (_isDebug) {
        parameters.debugGeography = ConsentRequestParameters::DebugGeography::EEA;
        parameters.testDeviceIds = _testDeviceIds;
    }
    Service<IConsent>().Update(parameters, *this, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void UMPManager::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    // A failed update goes to the callback before the game is paused, so there is nothing to
    // resume.
    if (consentError) return Finish();
    PauseGame();
    Service<IConsent>().LoadAndShowConsentFormIfRequired(*this, [this](const auto& formError) {
        // Resuming comes before the checks, so neither a form error nor a refusal leaves the time
        // scale at 0.
        ResumeGame();
        if (formError || Service<IConsent>().CanRequestAds()) Finish();
    });
}

void UMPManager::PauseGame() const {
    if (_pauseFunc) _pauseFunc();
}

void UMPManager::ResumeGame() const {
    if (_resumeFunc) _resumeFunc();
}

void UMPManager::Finish() const {
    if (_callback) _callback();
}

}  // namespace plume
