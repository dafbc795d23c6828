#pragma once

#include "engine/core/component.h"
#include "engine/text/localization.h"
#include "foundation/data/currency.h"
#include "foundation/data/key_value.h"

/// The steps that the shop's cells have in common.
namespace plume {

/// Whether the player has that many coins or gems. If not, the open shop turns to the section that sells them.
bool CheckFunds(Currency currency, int price);

/// Ends a purchase or a claim whose price is taken and whose goods are granted: both reach the disk in one save, the
/// marks follow, and the reward pop-up shows the goods.
void CompletePurchase(const KeyValue& goods);
/// The same for one item, which it first puts into the reward queue.
void DeliverItem(const std::string& itemId, bool refreshesQueue);

/// Seconds of game time between earning a video's reward and being paid it.
constexpr double kSecondsBeforePay = 0.15;

/// Shows a video at `placement` and pays `pay` a moment after the reward was earned, counting the view first when
/// `isCounted`. The wait belongs to the ad policy and not to the cell, so that closing the shop meanwhile loses
/// nothing. False, and nothing is paid, when no video is ready.
bool ShowVideoThenPay(const std::string& placement, Action pay, bool isCounted = true,
                      Wait delay = Seconds(kSecondsBeforePay));
/// Pays the same moment later, as what gems buy in place of a video is.
void PayAfterAMoment(Action pay);

/// "3 Left".
Text StockText(int left);
/// The same for the videos that a placement still allows today.
Text VideosLeftText(std::string_view placement);

}  // namespace plume
