#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace plume {

/// A full-screen ad with a countdown on real time. The player can sit it out, or close it at any moment.
class AdCard : public Component {
public:
    float seconds = 0;
    /// The countdown stands still while this is set.
    bool isHeld = false;

    /// The seconds that are left, once a frame.
    Signal<float> onProgress;
    Signal<> onFinished;
    Signal<> onClosed;

    void Close();

private:
    void OnUpdate() override;

    float played_ = 0;
    bool isClosed_ = false;
};

/// `turn` chooses the advertiser: they come round one after another.
AdCard& BuildAdCard(Node& parent, int turn, float seconds, bool isRewarded);
Node& BuildAdBanner(Node& parent, int turn);

}  // namespace plume
