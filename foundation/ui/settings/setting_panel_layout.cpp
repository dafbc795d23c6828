/*
 * Builds the settings pop-up from top to bottom: two sound switches, a grid of buttons, the new
 * version button, the developer section and the version line. Nodes that the controller shows,
 * hides or fills later are stored in its fields on the way, and `OnStart` relies on them. A switch
 * is made of a button that takes the tap and a disabled slider that carries the value to the knob
 * and the look.
 */
#include "engine/animation/tween.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/settings/setting_panel_controller.h"
#include "foundation/ui/settings/slider_controller.h"

namespace plume {
namespace {

using Settings = SettingPanelController;

// Distance from the middle of the track to either end, so the knob covers 88 in all.
constexpr float kKnobTravel = 44;
constexpr Vec2 kTrackPlace{prompt::kWidth / 2 - 124, 0};

/// A strip that is one large switch, so that a tap anywhere on it counts.
ui::Built<Button> AddSwitch(Node& column, std::string name, std::string_view icon, const Text& text, Ref<Node>& whenOn,
                            Ref<Node>& whenOff) {
    Node& strip = ui::AddImage(column, "inset").Named(std::move(name)).Sized(prompt::kWidth, 140);
    ui::AddImage(strip, icon).Sized(96).Anchor(anchor::kLeft).At(80, 0);
    ui::AddLabel(strip, text, ui::kHeading.Size(48).Aligned(Align::Left), {260, 100}).At(-110, 0);
    // Both track images lie on the same spot, and `ShowSwitch` keeps one of them active. The knob
    // is added after them so that it is drawn on top.
    whenOff = ui::AddImage(strip, "toggle_off").Scaled(1.25f).At(kTrackPlace);
    whenOn = ui::AddImage(strip, "toggle_on").Scaled(1.25f).At(kTrackPlace);
    Node& knob = ui::AddImage(strip, "knob").Scaled(1.25f).At(kTrackPlace - Vec2{kKnobTravel, 0});

    auto& look = strip.Add<SliderController>();
    look.handle = ui::AddImage(knob, "").Sized(42).At(0, 2);
    look.handleSprites = {"", "tick"};
    // The off text goes to index 0 and the on text to index 1, the order in which
    // `SliderController` reads them. They share one place, as only one shows at a time.
    for (const int position : {0, 1}) {
        const Text status = Localized(position == 0 ? "setting_off" : "setting_on");
        look.statusTexts.at(position) =
            ui::AddLabel(strip, status, ui::kNote.Aligned(Align::Right), {130, 80}).At(92, 0);
    }
    // The knob starts at the off end, so its icon and the status text are set to off as well.
    look.OnValueChanged(0);

    auto& slider = strip.Add<Slider>();
    slider.SetEnabled(false);  // it follows the setting, not the finger
    // Turns the value into a place on the track: 0 gives an offset of -44, 0.5 the middle and 1
    // gives +44. The move runs on real time, so a paused game does not hold it up.
    slider.onChanged.Connect(look, [&look, &knob](float value) {
        look.OnValueChanged(value);
        tween::Move(knob, kTrackPlace + Vec2{Lerp(-kKnobTravel, kKnobTravel, value), 0}, 0.15f).RealTime();
    });
    return ui::MakeButton(strip);
}

void AddButtons(Node& column, Settings& settings) {
    using enum ui::Hue;
    // Two cells of 380 and the gap of 20 take up 780 across.
    Node& grid =
        ui::AddGrid(column,
                    {.columns = 2, .cell = {380, 130}, .gap = {20, 20}, .centresLastRow = true, .fitsContent = true})
            .Sized(prompt::kWidth, 0);
    // `operation` is `auto` because the handlers differ in type: some are static functions, others
    // const or non-const members. The button is returned so that the caller can keep those that
    // `OnStart` shows or hides.
    const auto add = [&](std::string name, ui::Hue hue, std::string textKey, std::string_view icon, auto operation) {
        return prompt::AddChoice(grid, std::move(name), hue, Localized(std::move(textKey)), icon)
            .OnClick(settings, operation);
    };
    add("OnClickLanguageBtn", Blue, "setting_language", "ui_language", &Settings::OnClickLanguageBtn);
    settings.btnGiftCode = add("OnClickGiftCode", Orange, "setting_gift_code", "ui_gift", &Settings::OnClickGiftCode);
    add("OnClickContactUs", Blue, "setting_contactus", "ui_mail", &Settings::OnClickContactUs);
    add("OnClickRateUs", Green, "setting_rate_us", "star_on", &Settings::OnClickRateUs);
    settings.saveProgressBtn =
        add("OnClickSaveProgress", Blue, "setting_save_progress", "ui_cloud", &Settings::OnClickSaveProgress);
    settings.progressSavedBtn =
        add("OnClickLogOut", Green, "setting_progress_saved", "ui_user", &Settings::OnClickLogOut);
    settings.BtnDeleteAccount =
        add("OnBtnDeleteAccountClick", Red, "setting_delete_account", "ui_trash", &Settings::OnBtnDeleteAccountClick);
}

}  // namespace

Node& SettingPanelController::Build(Node& parent) {
    auto [popup, settings] = AddPopupWith<Settings>(parent, "SettingPanelController",
                                                    {.title = Localized("title_settings"), .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(settings, &Settings::OnClickClose);
    Node& column = prompt::AddColumn(popup);
    settings.settingPanel = column;
    AddSwitch(column, "OnMusicSlideValueChanged", "ui_music", Localized("setting_music"), settings.musicSliderOn,
              settings.musicSliderOff)
        .OnClick(settings, &Settings::OnMusicSlideValueChanged);
    AddSwitch(column, "OnSfxSlideValueChanged", "ui_sound", Localized("setting_sound"), settings.sfxSliderOn,
              settings.sfxSliderOff)
        .OnClick(settings, &Settings::OnSfxSlideValueChanged);
    AddButtons(column, settings);
    settings.newVersionNotification =
        prompt::AddButton(column, "OnClickNewVersion", ui::Hue::Purple, Localized("setting_new_version"), "ui_bell")
            .OnClick(settings, &Settings::OnClickNewVersion);
    ui::AddBadge(*settings.newVersionNotification);
    settings.AddDeveloperSection();
    // Empty for now; `OnStart` writes the version and the user type into it.
    settings.version = ui::AddLabel(column, "", ui::kNote, {prompt::kWidth, 44}).Named("Version");
    return popup.node();
}

}  // namespace plume
