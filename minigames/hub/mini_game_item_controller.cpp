/*
 * Fills one entry of the hub from its level record and carries out what its buttons ask for.
 * SetupData has to run first, since the other methods read the record and the list type that it
 * stores. A level is locked, open or won; a box is unearned, ready to claim or claimed. Wins and
 * claims are asked of MiniGameController whenever they are needed, so the entry keeps no copy that
 * could go stale.
 */
#include "minigames/hub/mini_game_item_controller.h"

#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "minigames/mini_game_controller.h"

namespace plume {
namespace {

// Used both to ask whether a video can be offered and to show it, so that the two speak of the
// same placement.
constexpr const char* kReplayPlacement = "MiniGame";

}  // namespace

void MiniGameItemController::SetupData(size_t index, TypeOfMiniGame type) {
    typeOfMiniGame = type;
    record = MiniGameController::Instance().Levels(type).at(index);
    node().name = record.name;
    const bool isBox = record.type == MiniLevelType::reward;
    typeGameGroup->SetActive(!isBox);
    typeRewardGroup->SetActive(isBox);
    // The name of a record has to parse: a card takes its first number as the level, a box takes
    // both as the range of levels that earns it.
    if (!isBox) return ShowCard(record.ParseName().value().first);
    txtTitle->SetText("Rewards");
    ShowRewards();
    ShowBoxProgress();
}

void MiniGameItemController::ShowCard(int level) {
    const bool isOpen = Data().Level() >= record.lvlUnlock;
    // A win counts only on an open level, which keeps the three states apart: a locked card never
    // shows the tick or the replay button, even if a win is on record.
    const bool isWon = isOpen && MiniGameController::IsWon(typeOfMiniGame, record.name);
    txtTitle->SetText("Level " + std::to_string(level));
    imgContain->SetSprite(isOpen ? sprContainOpen : sprContainLock);
    imgGameBG->SetSprite(isOpen ? sprImgGameBGOpen : sprImgGameBGLock);
    imgGameBG->tint.a = isOpen ? 1 : 0.45f;
    imgGame->SetSprite(MiniGameController::Instance().PictureOf(typeOfMiniGame, level));
    imgGame->node().SetActive(isOpen);
    imgLock->SetActive(!isOpen);
    goLock->SetText(Localized("mini_unlock_level", record.lvlUnlock));
    goLock->node().SetActive(!isOpen);
    btnGray->SetActive(!isOpen);
    goNotDoneYet->SetSprite(record.type == MiniLevelType::draw ? "ui_brush" : "ui_heart");
    goNotDoneYet->node().SetActive(isOpen && !isWon);
    btnPlay->SetActive(isOpen && !isWon);
    goClear->SetActive(isWon);
    goDoneLevel->SetActive(isWon);
    btnWatchAdsToReplay->node().SetActive(isWon);
}

void MiniGameItemController::OnUpdate() {
    // Whether a video can be offered may change while the hub is open, so it is asked anew on each
    // update, but only for a button that is running.
    if (btnWatchAdsToReplay->IsRunning()) btnWatchAdsToReplay->SetAvailable(CanOfferVideo(kReplayPlacement));
}

void MiniGameItemController::ShowRewards() const {
    for (const Ref<MiniGameRewardController>& slot : listMiniGameReward) {
        slot->node().SetActive(false);
        for (const KeyValue& reward : record.rewards) {
            if (reward.Key != slot->key) continue;
            slot->node().SetActive(true);
            slot->quantity = reward.Value;
            slot->txtQuantity->SetText(reward.Value);
        }
    }
}

// Both ends of the range count: levels 5 to 8 with 3 of them won give 3 / 4 = 0.75. The last level
// must not lie before the first, or the divisor could be 0.
float MiniGameItemController::ShareWon() const {
    const auto [first, last] = record.ParseName().value();
    int won = 0;
    for (int level = first; level <= last; ++level)
        won += MiniGameController::IsWon(typeOfMiniGame, CardName(level)) ? 1 : 0;
    return static_cast<float>(won) / static_cast<float>(last - first + 1);
}

void MiniGameItemController::ShowBoxProgress() const {
    const bool isClaimed = MiniGameController::IsClaimed(typeOfMiniGame, record.name);
    imgProgress->fillAmount = ShareWon();
    // The exact comparison holds, because a number divided by itself gives exactly 1. The
    // percentage is cut off, not rounded: 2 of 3 wins show as 66%.
    const bool isEarned = imgProgress->fillAmount == 1;
    txtProgress->SetText(fmt::format("{}%", static_cast<int>(imgProgress->fillAmount * 100)));
    imgContain->SetSprite(isClaimed || isEarned ? sprContainOpen : sprContainLock);
    goClaimed->SetActive(isClaimed);
    goCollectDone->SetActive(isClaimed);
    goRewardNotDoneYet->SetActive(!isClaimed);
    btnClaim->SetActive(!isClaimed && isEarned);
    btnClaimGray->SetActive(!isClaimed && !isEarned);
}

void MiniGameItemController::OnClick_Play() const {
    MiniGameController::Instance().Play(typeOfMiniGame, record);
}

void MiniGameItemController::OnClick_PlayWithAds() const {
    ShowRewardedVideo(
        {.placement = kReplayPlacement,
         .onReward = [list = typeOfMiniGame, card = record] { MiniGameController::Instance().Play(list, card); },
         .reportAs = ""});
}

void MiniGameItemController::OnClick_ClaimReward() {
    // Checked again here, so that a second click after the claim pays nothing.
    if (ShareWon() < 1 || MiniGameController::IsClaimed(typeOfMiniGame, record.name)) return;
    for (const KeyValue& reward : record.rewards) Pay(reward);
    MiniGameController::SetClaimed(typeOfMiniGame, record.name);
    // Saved after both the payment and the mark, so that this save takes in the two together.
    Data().SaveData();
    ShowBoxProgress();
}

void MiniGameItemController::Pay(const KeyValue& reward) const {
    const auto fly = [&](const Granted& paid) {
        if (paid.currency)
            return TopBarController::Instance().SpawnEarnEffect(*paid.currency, node().CanvasPosition(), paid.amount);
        ItemProp::Spawn({}, reward.Key).FlyTo(UIController::Instance().ItemDestination());
        Data().queueChanged.Emit();
    };
    if (CurrencyNamed(reward.Key)) return GrantRewards({reward}, reward_rule::kUnreported, fly);
    // A key that names no currency is granted as a lucky gift, whatever it says.
    fly(GrantLuckyGift({}));
}

}  // namespace plume
