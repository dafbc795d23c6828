/*
 * Disables the button at the start and enables it after `delay`, cut to whole seconds: 2.9 waits
 * 2.
 */
#include "foundation/ui/behaviours/delay_click_btn.h"

#include <cmath>

#include "engine/controls/button.h"

namespace plume {

void DelayClickBtn::OnStart() {
    const Ref<Button> button = node().Get<Button>();
    if (!button) return;
    button->interactable = false;
    After(RealSeconds(std::trunc(delay)), [button] { button->interactable = true; });
}

}  // namespace plume
