/*
 * Runs a toast through showing, closing and switched off, using timers that `OnShow` and `OnHide`
 * start and cancel.
 */
#include "foundation/ui/behaviours/in_game_notification.h"

#include "engine/animation/animator.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr double kShowSeconds = 2.5;
constexpr double kCloseSeconds = 0.3;

}  // namespace

void InGameNotification::OnShow(const Text& text) {
    node().SetActive(true);
    isClosing = false;
    // The end of a toast that was on its way out must not take this one with it.
    disabling_.Stop();
    ani->Play("NotiOn");
    txtNotification->SetText(text);
    // Each show adds a timer and leaves the earlier ones running. The oldest fires first, so a
    // text shown one second into a toast has 1.5 seconds left.
    hiding_.push_back(After(Seconds(kShowSeconds), [this] { OnHide(); }));
}

void InGameNotification::OnHide() {
    // A second call during the closing animation must not start it again.
    if (std::exchange(isClosing, true)) return;
    // Timers left over from later shows would otherwise cut short the next toast.
    for (RoutineHandle& call : hiding_) call.Stop();
    hiding_.clear();
    ani->Play("NotiOff");
    disabling_ = After(Seconds(kCloseSeconds), [this] { Disable(); });
}

InGameNotification& AddInGameNotification(Node& parent) {
    const ui::Built<ui::Toast> toast = ui::AddToast(parent).Named("InGameNotification");
    auto& notification = toast.node().Add<InGameNotification>();
    notification.ani = toast.node().Get<Animator>();
    notification.txtNotification = toast->label;
    return notification;
}

}  // namespace plume
