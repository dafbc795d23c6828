#include "foundation/ui/gift_code/gift_code_panel.h"

#include "bridges/zuno_controller.h"
#include "engine/controls/text_field.h"
#include "engine/core/clock.h"
#include "engine/core/state_machine.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/rewards.h"
#include "foundation/data/table_checks.h"
#include "foundation/ui/rewards/reward_panel_controller.h"

namespace plume {
namespace {

constexpr size_t kShortestCode = 4;
constexpr float kCloseSeconds = 0.25f;
/// Of game time between two looks at the code's length.
constexpr double kCheckSeconds = 1;

std::optional<GiftPack> ReadGift(const std::string& strPack) {
    try {
        auto gift = FromJson<GiftPack>(strPack);
        if (!CanGrantRewards(gift.packs.Items, reward_rule::kGiftCode)) {
            log::Error("The gift holds a reward that cannot be granted");
            return std::nullopt;
        }
        // A gift is a handful of things, paid as a table's rewards are: more is a mistake at the server, which
        // would saturate the currencies or bloat every save.
        if (const auto fault = table_check::RewardsFault("the gift", gift.packs.Items)) {
            log::Error("The gift cannot be paid: {}", *fault);
            return std::nullopt;
        }
        const int64_t items = CountRewardItems(gift.packs.Items, reward_rule::kGiftCode);
        if (Data().CanQueueItems(items)) return gift;
        log::Error("The gift holds {} items, more than the reward queue may hold", items);
    } catch (const json::Error& error) {
        log::Error("The gift cannot be read: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

void GiftCodePanel::OnStart() {
    timeStamp = Time().GameTime();
    CheckRedeemButton();
}

void GiftCodePanel::OnUpdate() {
    if (Time().GameTime() - timeStamp < kCheckSeconds) return;
    timeStamp = Time().GameTime();
    CheckRedeemButton();
}

void GiftCodePanel::CheckRedeemButton() const {
    redeemBtn->SetAvailable(DecodeUtf8(inputField->GetText()).size() >= kShortestCode);
}

void GiftCodePanel::OnClickRedeem() {
    // First, since a refusal may come at once.
    stateMachine->Next();
    // The server uses the code up, so the request must outlive the panel.
    const auto onGift = [panel = Ref(*this)](const std::string& strPack) {
        if (panel) return panel->OnRedeemSuccess(strPack);
        ApplyGift(strPack);
    };
    GameServices().LogGiftCode(GameServices(), inputField->GetText(), onGift,
                               WhileAlive([this](const std::string& message) { OnRedeemFailed(message); }));
}

void GiftCodePanel::OnRedeemSuccess(const std::string& strPack) {
    ApplyGift(strPack) ? OnClickClose() : OnRedeemFailed("Server error!");
}

bool GiftCodePanel::ApplyGift(const std::string& strPack) {
    const std::optional<GiftPack> gift = ReadGift(strPack);
    if (!gift) return false;
    // Whoever has spent anything sees no interstitials and no banner.
    if (gift->IsRemoveAds) prefs::SetFloat(pref_key::kTotalSpent, prefs::GetFloat(pref_key::kTotalSpent) + 1);
    GrantRewards(gift->packs.Items, reward_rule::kGiftCode);
    Data().SaveData(true);
    prefs::Save();
    RewardPanelController::Spawn(gift->packs);
    return true;
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) const {
    stateMachine->ChangeState(*failState);
    failMessage->SetText(message);
}

void GiftCodePanel::OnClickClose() const {
    popup->Close(kCloseSeconds);
}

}  // namespace plume
