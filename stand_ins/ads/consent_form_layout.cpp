/*
 * Shows a popup with three answers about ads and hands the chosen one to the caller after closing
 * itself.
 */
#include "stand_ins/ads/local_consent.h"
#include "widgets/kit.h"

namespace plume {

void ShowConsentForm(const std::function<void(std::string_view answer)>& onAnswer) {
    // Hangs from the persistent scene, so that a change of scene does not take it away unanswered.
    ui::Popup& form = ui::AddPopup(scenes::Persistent(), "ConsentForm",
                                   {.title = Localized("consent_form_title"),
                                    .size = {920, 1180},
                                    .ribbon = "ribbon_blue",
                                    .closeButton = "",
                                    .order = ui::order::kOutside});
    Node& body = *form.body;
    ui::AddImage(body, "ui_user").Sized(150).At(0, 400);
    ui::AddLabel(body, Localized("consent_form_text"), ui::kBody, {760, 320}).At(0, 150);

    float y = -110;
    const auto addChoice = [&](std::string name, ui::Hue hue, std::string textKey, std::string_view answer) {
        // The click keeps its own copy of onAnswer, because the caller's reference may be gone by
        // then. The answer is a view, so it has to point to text that lasts, as the constants
        // below do.
        ui::AddButton(body, std::move(name), {.hue = hue, .text = Localized(std::move(textKey)), .size = {700, 130}})
            .At(0, y)
            .OnClick(form, [&form, onAnswer, answer] {
                form.Close();
                onAnswer(answer);
            });
        // The buttons land at -110, -265 and -420.
        y -= 155;
    };
    addChoice("ConsentToPersonalisedAds", ui::Hue::Blue, "consent_form_personalised", LocalConsent::kPersonalisedAds);
    addChoice("ConsentToBasicAds", ui::Hue::Blue, "consent_form_basic", LocalConsent::kBasicAds);
    addChoice("RefuseAds", ui::Hue::Blue, "consent_form_refuse", LocalConsent::kNoAds);
}

}  // namespace plume
