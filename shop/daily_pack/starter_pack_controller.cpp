/*
 * Rebuilds the strip's cards from the day's draw at creation and whenever the refresh time has
 * passed. Init always starts from an empty row, so repeating it adds no duplicates.
 */
#include "shop/daily_pack/starter_pack_controller.h"

#include "foundation/messaging/message_manager.h"
#include "shop/offers/offer_rules.h"
#include "shop/packs/iap_pack_helper.h"
#include "widgets/indicators.h"

namespace plume {

void StarterPackController::OnCreate() {
    auto& countdown = ui::MakeCountdown(*countdownText, [this] { return offer::SecondsUntil(refreshesAt_); });
    countdown.onElapsed.Connect(*this, [this] { PackUpdate(); });
    Init();
}

void StarterPackController::OnEnable() {
    // The time may have run out while the shop showed another tab.
    if (offer::SecondsUntil(refreshesAt_) <= 0) PackUpdate();
}

void StarterPackController::PackUpdate() {
    Init();
    // The daily pack button answers this with its own Init, which sends nothing, so the two do not
    // call each other in a loop.
    Bus().Send(LarkMessageType::OnBuyDailyPack);
}

void StarterPackController::Init() {
    refreshesAt_ = offer::NextNoonOrMidnight();
    // The cells are hidden and forgotten while their nodes still exist, before the row is cleared.
    for (const Ref<BoxElement>& cell : std::exchange(packsActive, {})) cell->SetVisible(false);
    cards->DestroyChildren();
    int pool = 0;
    for (const PackStaterData draw = kDraw.Todays(); const KeyValue& drawn : draw.Pack) {
        const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(drawn.Key);
        if (pack && drawn.Value == PackStaterData::kOnOffer) {
            BoxElement& cell = AddCard(*pack, pool);
            // Counts the cards shown, so it differs from the pool once an earlier pack is left
            // out.
            cell.Index = static_cast<int>(packsActive.size());
            cell.SetupContext(Context);
            packsActive.emplace_back(cell);
        }
        // Moves on for skipped packs too, so a card keeps its pool's colour: with the first pack
        // sold, the second still gets pool 1.
        pool = (pool + 1) % DailyDraw::kPools;
    }
    // Nothing in this class shows the strip again.
    if (packsActive.empty()) node().SetActive(false);
}

}  // namespace plume
