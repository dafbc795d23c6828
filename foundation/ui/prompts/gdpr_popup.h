#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Asks whether data about the player may be used for ads, notes the answer, and opens the restaurant. It is meant
/// for a built-in scene such as "Splash". The ad network has a consent step of its own (`UMPManager`).
class GDPRPopup : public PopupController {
public:
    static constexpr std::string_view GDPR = "gdpr";

    static Node& Build(Node& parent);

    /// The address of the privacy policy.
    std::string privacy;

    /// Only players in Europe's time zones are asked; the others count as agreeing.
    static bool CanDisplayGDPRPopup(double utcOffsetHours = UtcOffsetHours());
    static bool IsUserAllowAdsConsent(double utcOffsetHours = UtcOffsetHours());

    void OnclickPrivacy() const;
    void OnClickAgree() { Answer(kAgreed); }
    void OnClickDeny() { Answer(kDeclined); }

private:
    static constexpr int kUnanswered = -1;
    static constexpr int kDeclined = 0;
    static constexpr int kAgreed = 1;

    static double UtcOffsetHours();
    void Answer(int choice) const;
};

}  // namespace plume
