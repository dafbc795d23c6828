/*
 * Runs the update pop-up and the version label. Closing is done here and not through ClosePopup,
 * so OnHide repeats its guard and clears the shared flag itself.
 */
#include "foundation/ui/prompts/update_version_panel.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/ui/prompts/outside_links.h"

namespace plume {

void UpdateVersionPanel::Init(bool canDisable) const {
    // Needs the button that Build stores. True hides it, false shows it.
    buttonX->SetActive(!canDisable);
    prefs::SetInt(pref_key::kFirstPlay, 0);
}

void UpdateVersionPanel::OnClickNewVersion() {
    OpenStorePage();
}

void UpdateVersionPanel::OnHide() {
    constexpr double kCloseSeconds = 0.4;
    // A second press during the 0.4 seconds of closing must not start the closing again.
    if (IsClosing()) return;
    Data().showPopup = false;
    // Unlike most pop-ups, it goes on the game's time.
    popup->Disappear();
    popup->node().DestroyAfter(Seconds(kCloseSeconds));
}

std::string VersionText::Version() {
    return "Ver " + device::AppVersion();
}

void VersionText::OnStart() {
    // On a node without a label this does nothing.
    if (auto* label = node().Get<Label>()) label->SetText(Version());
}

}  // namespace plume
