/*
 * Runs the rating prompt from the choice of a star to its outcome. A tapped star only sets
 * `currentStar` and swaps the buttons; `Rate` then stores the number and goes on to the store or
 * to the feedback pop-up. Both ways close the prompt through `OnHide`.
 */
#include "foundation/ui/settings/rate_us_controller.h"

#include "engine/platform/preferences.h"
#include "engine/services/links.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/prompts/outside_links.h"

namespace plume {
namespace {

/// On this level the prompt takes the starter pack's turn, so it hands the turn back when it closes.
constexpr int kStarterPackLevel = 4;
constexpr double kSecondsToStarterPack = 0.45;

// The level is read again here, because 0.45 seconds pass after `OnHide` has scheduled this call.
void HandOverToStarterPack() {
    if (Data().Level() == kStarterPackLevel) OfferStarterPack({});
}

}  // namespace

void RateUsController::Spawn(Node& parent, bool forceSpawn) {
    if (!forceSpawn && prefs::GetInt(kRatingKey) >= kTopRating) return;
    Template("RateUsController").Instantiate(parent);
    Data().showPopup = true;
}

void RateUsController::OnStart() {
    star->Play("StarFlash");
    OnShow(PanelType::RateUsController);
}

void RateUsController::OnClickStar(int count) {
    currentStar = count;
    // A count of 3 lights indexes 0 to 2 and empties 3 and 4, so a lower second choice also shows
    // correctly.
    for (int i = 0; i < kTopRating; ++i) stars.at(i)->SetSprite(imageMats[i < count ? 1 : 0]);
    quickAnswers->SetActive(false);
    goBtn->SetActive(count == kTopRating);
    feedBackBtn->SetActive(count < kTopRating);
    star->Play("StarIdle");
}

void RateUsController::Rate(int rating) {
    prefs::SetInt(kRatingKey, rating);
    if (rating < kTopRating) return OnClick4Stars();
    Service<ILinks>().Open(storeUrl);
    OnHide();
}

void RateUsController::OnClick4Stars() {
    OnHide();
    FeedbackController::Spawn(*node().Parent());
}

void RateUsController::OnHide() {
    // A second call during closing would schedule the starter pack twice.
    if (IsClosing()) return;
    BasePanel::OnHide();
    if (Data().Level() == kStarterPackLevel) After(Seconds(kSecondsToStarterPack), &HandOverToStarterPack);
    popup->Close();
}

void FeedbackController::Spawn(Node& parent) {
    Template("FeedbackController").Instantiate(parent);
    Data().showPopup = true;
}

void FeedbackController::OnClickSendEmail() {
    OpenSupportMail("###");
    ClosePopup();
}

}  // namespace plume
