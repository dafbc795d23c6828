#pragma once

#include "engine/core/node.h"

namespace plume {

/// The relax corner's button, with a badge while a video waits, and the ways in that other screens use.
class RelaxCornerIcon : public Component {
public:
    static Node& Build(Node& parent);

    static void OnClick();
    /// Opens it unasked, unless the ladder is done or it or the starter offer showed within the last half minute.
    static void OnLinkClick();
    /// The shop has closed without a purchase: opens it, at most once in half an hour, if a video waits.
    static void OpenAfterShop();
    static bool CanShowRelaxCornerAds();
    /// A step's video can be watched now.
    static bool CanShowAds();

    Ref<Node> notification;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(KeepBadgeCurrent()); }
    Routine KeepBadgeCurrent();
};

}  // namespace plume
