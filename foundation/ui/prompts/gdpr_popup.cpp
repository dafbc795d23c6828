/*
 * Decides from the stored answer and the clock's time zone whether to ask for consent, and stores
 * the choice before it loads the restaurant.
 */
#include "foundation/ui/prompts/gdpr_popup.h"

#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/services/links.h"
#include "foundation/scenes/scene_controller.h"

namespace plume {
namespace {

bool IsEuropean(double utcOffsetHours) {
    // Both ends count. An offset of 7200 seconds is 2 hours and lies inside; one of -3600 is -1
    // and lies outside.
    return utcOffsetHours >= 0 && utcOffsetHours <= 3;
}

}  // namespace

double GDPRPopup::UtcOffsetHours() {
    return Time().UtcOffset() / 3600.0;
}

bool GDPRPopup::CanDisplayGDPRPopup(double utcOffsetHours) {
    return prefs::GetInt(GDPR, kUnanswered) == kUnanswered && IsEuropean(utcOffsetHours);
}

bool GDPRPopup::IsUserAllowAdsConsent(double utcOffsetHours) {
    // A stored refusal matters only inside the range: it gives false at offset 2 but true at
    // offset 5.
    return prefs::GetInt(GDPR, kUnanswered) == kAgreed || !IsEuropean(utcOffsetHours);
}

void GDPRPopup::OnclickPrivacy() const {
    Service<ILinks>().Open(privacy);
}

void GDPRPopup::Answer(int choice) const {
    prefs::SetInt(GDPR, choice);
    popup->Close();
    SceneController::Instance().LoadScene("Decoration", false, true);
}

}  // namespace plume
