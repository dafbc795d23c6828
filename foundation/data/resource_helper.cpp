/*
 * Looks up what a consumable is worth from its chain and level, and hands out the names of
 * sprites, rigs and templates. Most answers come from the fixed tables and lists in the header,
 * while the cover sprite also depends on the season and on chance.
 */
#include "foundation/data/resource_helper.h"

#include <span>

#include "engine/core/random.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "restaurant/state/christmas_event_config.h"

namespace plume {
namespace {

// These three are indexes into `itemStaus`; reordering that array means changing them as well.
constexpr int kFirstCover = 3;
constexpr int kLastCover = 5;
constexpr int kChristmasCover = 6;

// The spans view static arrays, so they stay valid after the return. The units differ by chain:
// seconds for the time skip, minutes for unlimited energy. Another chain gives an empty span, in
// which `AmountOf` finds no level.
std::span<const int> AmountsOf(int chain) {
    switch (chain) {
        case item_chain::kEnergy: return ResourceHelper::EnergyItem;
        case item_chain::kCoins: return ResourceHelper::GoldItem;
        case item_chain::kGems: return ResourceHelper::GemItem;
        case item_chain::kTimeSkip: return ResourceHelper::TimeSipItem;
        case item_chain::kUnlimitedEnergy: return ResourceHelper::UnlimitedEnergyTime;
        default: return {};
    }
}

// Wraps round the list: with three names, turn 4 gives index 1, the second name. The list must not
// be empty, as the remainder would divide by zero.
const std::string& InTurn(const std::vector<std::string>& names, int turn) {
    return names.at(static_cast<size_t>(turn) % names.size());
}

}  // namespace

void ResourceHelper::OnStart() {
    // Copied once, so finishing the task later does not change the flag.
    IsDoneTask0_1_12 = Data().IsDoneTask("0_1_12");
}

std::optional<int> ResourceHelper::AmountOf(int chain, int level) {
    const std::span<const int> amounts = AmountsOf(chain);
    // Levels count from 1 and the array from 0: level 3 of the coins reads index 2, which is 8,
    // and level 7 lies beyond the six entries.
    if (level < 1 || level > std::ssize(amounts)) return std::nullopt;
    return amounts[level - 1];
}

std::string ResourceHelper::GetSpriteItemStatusLock() const {
    // Each call rolls again, so a caller that wants an item to keep its cover must hold on to the
    // name.
    return itemStaus.at(IsChristmas() ? kChristmasCover : random::Between(kFirstCover, kLastCover));
}

bool ResourceHelper::CanEffectItemHightLightBlue(std::string_view id) const {
    return Contains(EffectItemHightLightBlue, id);
}

const std::string& ResourceHelper::GetSkeletonDataAssetCustomer(int id) const {
    return InTurn(SDACustomer, id);
}

const std::string& ResourceHelper::GetSkeletonDataAssetCustomerDaily(int id) const {
    return InTurn(SDACustomerDaily, id);
}

std::optional<std::string> ResourceHelper::GetHotFixSprite(std::string_view name) const {
    // `HotFix` starts empty, so no name is found until entries are added to it.
    return Contains(HotFix, name) ? std::optional(std::string(name)) : std::nullopt;
}

Template ResourceHelper::GetConversationStory() {
    return Template("Tutorials/ConversationStory");
}

Template ResourceHelper::GetConversationStoryEvent() {
    return Template("Tutorials/Event/ConversationStoryEvent");
}

Template ResourceHelper::GetTutorialCoreLoop() {
    return Template("Tutorials/TutCoreLoop");
}

Template ResourceHelper::GetTutorialCoreLoopEvent() {
    return Template("Tutorials/Event/TutCoreLoopEvent");
}

Template ResourceHelper::GetSimpleTutorialCanvas() {
    return Template("Tutorials/SimpleTutorialCanvas");
}

Template ResourceHelper::GetMergeTutorialCanvas(int number) {
    // The number becomes part of the path as it is: 2 gives "Tutorials/MergeTutorial2".
    return Template("Tutorials/MergeTutorial" + std::to_string(number));
}

Template ResourceHelper::GetMergeTutorialEventCanvas(int number) {
    return Template("Tutorials/Event/MergeTutorialEvent" + std::to_string(number));
}

Template ResourceHelper::GetMergeTutorialEventHalloweenCanvas(int number) {
    return Template("Tutorials/SSEvent/Halloween/Tutorial" + std::to_string(number));
}

}  // namespace plume
