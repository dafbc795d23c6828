#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/text/label.h"

namespace plume {

/// A video that pays. The reward comes at the moment it is earned, whether or not the button that offered it still
/// exists: so `onReward` grants and saves from values it has captured, and reaches views only through a `Ref`.
struct RewardedVideo {
    std::string placement;
    Action onReward;
    /// Is told whether the reward was earned.
    std::function<void(bool rewarded)> onClosed;
    /// The place that the game services are told of once a video that paid has closed; empty tells them nothing.
    std::string reportAs = placement;
    /// Whether the video counts toward the placement's quota and cooldown.
    bool isCounted = true;
    /// Whether the back end, too, is told of a video that paid.
    bool tellsBackEnd = false;
};

/// Shows the video. False, and nothing is called, when none is ready.
bool ShowRewardedVideo(RewardedVideo video);
/// The placement is under its quota and past its cooldown, and a video is ready.
bool CanOfferVideo(std::string_view placement);
/// The shop's way of telling analytics that a video is on offer: under the key "source", and from test devices too.
void ReportShopVideo(std::string_view placement);

/// Keeps the parts of a video offer in step with the ad policy. Any part may be left out. Put it on a node that stays
/// switched on: it shows and hides the parts, and not itself.
class RewardedButton : public Component {
public:
    enum class State { Ready, CoolingDown, Unavailable };
    enum class Report { Usual, AsShop, None };

    std::string placement;
    Report report = Report::Usual;
    /// Shown while a video can be watched, which is reported each time it comes to be so.
    Ref<Node> watch;
    /// Shown during the cooldown, while the day's quota lasts, with the time left in `waitTime`.
    Ref<Node> wait;
    Ref<Label> waitTime;
    /// Shown otherwise.
    Ref<Node> unavailable;
    Signal<State> onStateChanged;

    /// Runs by itself a few times a second.
    void Refresh();

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::optional<State> state_;
    int secondsShown_ = -1;
    double nextRefresh_ = 0;
};

}  // namespace plume
