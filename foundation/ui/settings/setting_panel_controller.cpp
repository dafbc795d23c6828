/*
 * Fills the settings panel when it starts and answers its buttons. The sound switches hold no
 * state of their own: a tap flips the setting in `AudioController`, and `SetSoundBtn` then draws
 * both switches from what is stored there.
 */
#include "foundation/ui/settings/setting_panel_controller.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/player_classify_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/prompts/outside_links.h"
#include "foundation/ui/prompts/update_version_panel.h"
#include "foundation/ui/settings/rate_us_controller.h"
#include "foundation/ui/settings/slider_controller.h"
#include "foundation/ui/sound/audio_controller.h"

namespace plume {
namespace {

// Swaps the two track images and moves the slider. The `SliderController` is looked up from
// `whenOn` through its parents, so the image has to stay inside the strip that carries it.
void ShowSwitch(Node& whenOn, Node& whenOff, bool isOn) {
    whenOn.SetActive(isOn);
    whenOff.SetActive(!isOn);
    whenOn.GetInParents<SliderController>()->SetSlideValue(isOn ? 1 : 0);
}

}  // namespace

void SettingPanelController::OnStart() {
    version->SetText(VersionText::Version() + " " + PlayerClass().UserType());
    SetSoundBtn();
    newVersionNotification->SetActive(!Data().CheckVersion());
    cheatPanel->SetActive(Firebase().IsTestDevice());
    SetupCheatBtn();
    for (const Ref<Node>& button : {saveProgressBtn, progressSavedBtn, BtnDeleteAccount}) button->SetActive(false);
    btnGiftCode->SetActive(true);
}

void SettingPanelController::SetSoundBtn() const {
    ShowSwitch(*musicSliderOn, *musicSliderOff, AudioController::Music());
    ShowSwitch(*sfxSliderOn, *sfxSliderOff, AudioController::SFX());
}

void SettingPanelController::OnMusicSlideValueChanged() const {
    Audio().SetMusic(!AudioController::Music());
    SetSoundBtn();
}

void SettingPanelController::OnSfxSlideValueChanged() const {
    Audio().SetSFX(!AudioController::SFX());
    SetSoundBtn();
}

void SettingPanelController::OnClickLanguageBtn() {
    OpenPopup(Template("LanguagesPanel"));
}

void SettingPanelController::OnClickContactUs() {
    OpenSupportMail("___");
}

void SettingPanelController::OnClickRateUs() const {
    // Forced, so that the prompt opens even for a player whose stored rating is five.
    RateUsController::Spawn(*node().Parent(), true);
}

void SettingPanelController::OnClickNewVersion() {
    OpenStorePage();
}

void SettingPanelController::GiveWayTo(std::string address) {
    // The next panel is created only if this one agrees to close; otherwise the tap changes
    // nothing.
    if (ClosePopup()) Template(std::move(address)).Instantiate();
}

}  // namespace plume
