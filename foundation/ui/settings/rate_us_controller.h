#pragma once

#include <array>

#include "foundation/ui/settings/base_panel.h"

namespace plume {

/// Asks for a rating. Five stars lead to the store, and fewer to the feedback pop-up.
class RateUsController : public BasePanel {
public:
    static constexpr std::string_view kRatingKey = "rating";
    static constexpr int kTopRating = 5;

    /// Leaves a player who has given five stars in peace, unless it is forced.
    static void Spawn(Node& parent, bool forceSpawn);
    static Node& Build(Node& parent);

    std::array<Ref<Image>, kTopRating> stars;
    /// The sprites of an empty star and of a lit one.
    std::array<std::string_view, 2> imageMats{"star_off", "star_on"};
    Ref<Animator> star;
    /// The two short answers, which give way to one of the other buttons when a star is chosen.
    Ref<Node> quickAnswers;
    Ref<Node> goBtn;
    Ref<Node> feedBackBtn;
    std::string storeUrl;
    int currentStar = 0;

    void OnClickStar(int count);
    void OnClickContinue() { Rate(currentStar); }
    void OnClick5Stars() { Rate(kTopRating); }
    /// Stores no rating.
    void OnClick4Stars();
    void OnClickClose() { OnHide(); }
    void OnHide() override;

private:
    void OnStart() override;
    void Rate(int rating);
};

/// Invites a player who gave fewer than five stars to write to us.
class FeedbackController : public PopupController {
public:
    static void Spawn(Node& parent);
    static Node& Build(Node& parent);

    void OnClickSendEmail();
    void OnClickClose() { ClosePopup(); }
};

}  // namespace plume
