/*
 * Announces over the message bus when the decoration screen is entered and left, and rechecks the
 * daily missions' notification once its button has requested the main menu.
 */
#include "restaurant/decoration/menu_decoration_state.h"

#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {

void MenuDecorationState::OnEnter() {
    Bus().Send(LarkMessageType::OnDecorationStateEnable);
}

void MenuDecorationState::OnLeave() {
    Bus().Send(LarkMessageType::OnDecorationStateDisable);
}

void MenuDecorationState::OnClickMenuBtn() const {
    ChangeState("MainMenuState");
    DailyMissions().CheckNotification();
}

}  // namespace plume
