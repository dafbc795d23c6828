/*
 * Builds the rating prompt and the feedback pop-up, and wires their buttons to the controllers.
 * The stars get an animator with two states that share one swelling motion: `StarFlash` loops over
 * all five until a choice is made, and `StarIdle` runs once over the chosen ones. The controller
 * starts both states by name, so the names here and there must match.
 */
#include <cmath>
#include <numbers>

#include "foundation/ui/prompts/outside_links.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/settings/rate_us_controller.h"

namespace plume {
namespace {

/// A rise and fall that passes along the stars from left to right as `t` goes from 0 to 1.
float Wave(float t, int star) {
    // Each star starts 0.1 of the cycle after its left neighbour and swells for 0.4 of it. Star 0
    // peaks at t = 0.2 and star 4 at 0.6, which is back at rest by 0.8. In the flash of 1.6
    // seconds that leaves a pause of 0.32 seconds before the next wave.
    return std::sin(std::numbers::pi_v<float> * Clamp01(2.5f * t - 0.25f * static_cast<float>(star)));
}

void AddStars(Node& column, RateUsController& rateUs) {
    Node& row = ui::AddRow(column, {.gap = 12}).Sized(prompt::kWidth, 150);
    for (int i = 0; i < RateUsController::kTopRating; ++i) {
        Node& slot = row.AddChild(fmt::format("OnClickStar{}", i + 1)).Sized(136, 136);
        rateUs.stars.at(i) = ui::AddImage(slot, rateUs.imageMats[0]).Sized(136);
        // `i` is captured by value, so each button keeps its own number from 1 to 5.
        ui::MakeButton(slot).OnClick(rateUs, [&rateUs, i] { rateUs.OnClickStar(i + 1); });
    }
    const auto swell = [&rateUs](float t, int count) {
        // Stars from `count` on are set to scale 1, not skipped, which undoes a swell that the
        // flash left half finished.
        for (int i = 0; i < RateUsController::kTopRating; ++i) {
            rateUs.stars.at(i)->node().Scaled(1 + (i < count ? 0.22f * Wave(t, i) : 0));
        }
    };
    rateUs.star = row.Add<Animator>();
    rateUs.star->onRealTime = true;
    rateUs.star->AddState(
        "StarFlash",
        {.length = 1.6f, .pose = [swell](float t) { swell(t, RateUsController::kTopRating); }, .loops = true});
    // `currentStar` is read at each step, so `OnClickStar` must set it before it plays this state.
    rateUs.star->AddState("StarIdle",
                          {.length = 0.5f, .pose = [swell, &rateUs](float t) { swell(t, rateUs.currentStar); }});
}

}  // namespace

Node& RateUsController::Build(Node& parent) {
    using enum ui::Hue;
    auto [popup, rateUs] =
        AddPopupWith<RateUsController>(parent, "RateUsController", {.title = Localized("rate_us_title")});
    rateUs.storeUrl = StoreUrl();
    ui::Built(*popup.closeButton).OnClick(rateUs, &RateUsController::OnClickClose);
    Node& column = prompt::AddColumn(popup);
    ui::AddImage(column, "medallion_chef").Sized(320);
    prompt::AddWords(column, Localized("rate_us_text"), 110);
    AddStars(column, rateUs);

    rateUs.quickAnswers = prompt::AddChoices(column);
    prompt::AddChoice(*rateUs.quickAnswers, "OnClick4Stars", Blue, Localized("rate_us_not_yet"))
        .OnClick(rateUs, &RateUsController::OnClick4Stars);
    prompt::AddChoice(*rateUs.quickAnswers, "OnClick5Stars", Green, Localized("rate_us_love"), "ui_heart")
        .OnClick(rateUs, &RateUsController::OnClick5Stars);
    // This button and the next share a handler, since `Rate` picks the way by `currentStar`. Both
    // start hidden, so neither can be tapped before a star is chosen.
    rateUs.goBtn = prompt::AddButton(column, "OnClickContinue", Green, Localized("rate_us_store"))
                       .OnClick(rateUs, &RateUsController::OnClickContinue)
                       .Hidden();
    rateUs.feedBackBtn = prompt::AddButton(column, "OnClickContinue", Blue, Localized("rate_us_feedback"))
                             .OnClick(rateUs, &RateUsController::OnClickContinue)
                             .Hidden();
    return popup.node();
}

Node& FeedbackController::Build(Node& parent) {
    auto [popup, feedback] = AddPopupWith<FeedbackController>(
        parent, "FeedbackController", {.title = Localized("feedback_title"), .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(feedback, &FeedbackController::OnClickClose);
    Node& column = prompt::AddColumn(popup);
    prompt::AddPicture(column, "ui_mail");
    prompt::AddWords(column, Localized("feedback_text"));
    prompt::AddButton(column, "OnClickSendEmail", ui::Hue::Green, Localized("feedback_send"))
        .OnClick(feedback, &FeedbackController::OnClickSendEmail);
    return popup.node();
}

}  // namespace plume
