#pragma once

#include "engine/animation/animator.h"
#include "engine/core/single_instance.h"
#include "foundation/data/ingame_item_data.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/rewards.h"
#include "foundation/data/table_rows.h"

namespace plume {

class InfoDetailController;
class InventoryPanelController;

/// The hub of the restaurant's or the board's interface. It routes item information, grants rewards and flies them to
/// where they went, slides the screen's regions in and out, and paces the timed offers.
class UIController : public SingleInstance<UIController> {
public:
    /// The five regions of the screen; any may be missing. `AddRegion` makes one.
    Ref<Animator> AniRight;
    Ref<Animator> AniBotRight;
    Ref<Animator> AniBotLeft;
    Ref<Animator> AniTopRight;
    Ref<Animator> AniLeft;
    /// On the board only.
    Ref<plume::InfoDetailController> InfoDetailController;
    Ref<plume::InventoryPanelController> InventoryPanelController;
    /// Where items fly to: the reward queue on the board, the Play button in the restaurant.
    Ref<Node> tfInQueue;
    Ref<Node> goBtnPlay;
    Ref<Node> GridObject;
    /// Points at the Play button when the player has been idle in the restaurant.
    Ref<Node> handObj;
    /// The information pop-ups that are open; each new one is drawn that much higher.
    int countListItem = 0;
    int counterTimePlay = 0;
    int counterTimeHourglass = 0;
    int counterTimePiggy = 0;

    enum class Region { Left, Right, BottomLeft, BottomRight, TopRight };
    /// A node all over `parent` whose content slides off its side of the screen and back.
    Node& AddRegion(Node& parent, Region region);

    void SetUpUI() const { ShowAllMainMenuUI(false); }
    void ShowAllMainMenuUI(bool ignoreTopMenu) const;
    void HideAllMainMenuUI(bool ignoreTopMenu) const;
    void ShowLeft() const { Play(AniLeft, "LeftOn"); }
    void ShowRight() const { Play(AniRight, "RightOn"); }
    void ShowBottomLeft() const { Play(AniBotLeft, "BottomLeftOn"); }
    void ShowBottomRight() const { Play(AniBotRight, "BottomRightOn"); }
    void ShowTopRight() const { Play(AniTopRight, "TopLeftOn"); }
    void HideLeft() const { Play(AniLeft, "LeftOff"); }
    void HideRight() const { Play(AniRight, "RightOff"); }
    void HideBottomLeft() const { Play(AniBotLeft, "BottomLeftOff"); }
    void HideBottomRight() const { Play(AniBotRight, "BottomRightOff"); }
    void HideTopRight() const { Play(AniTopRight, "TopLeftOff"); }

    /// Takes the board out of sight behind a large pop-up, or brings it back, if the scene has one. It stays switched
    /// on, so that whatever is cooking goes on.
    static void ShowGrid(bool shown);

    /// Opens the pop-up that tells of the item's chain, or of its dish.
    void ShowLisItemByItemTypeID(const std::string& ID);
    void CountListItem(int amount);
    /// Shows the item in the board's info bar.
    void OnShowInfo(const ItemPtr& record) const;
    static void ShowBuyEnergy();
    static void ShowDiscoveryReward(const std::string& ItemID, int Level);

    // These grant, and fly an icon from the node to where the reward went. None of them saves.

    void SpawnTaskReward(const GameTask& gameTask, const Node* tf);
    void SpawnReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos);
    void SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos);
    void SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos);
    void SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos);
    /// Grants nothing: the star only shows that the level has come closer.
    static void SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos);
    /// Into the reward queue, whatever its chain.
    void SpawnItemReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos);
    Node* GetFlyAnimationTarget(int TypeItemID) const;
    /// Where an item flies to in this scene, on the canvas.
    Vec2 ItemDestination() const;

    /// Sets an offer's counter back to 0 and lets it climb again.
    void RestartOfferCounter(const pref_key::OfferCounter& counter);

private:
    static void Play(const Ref<Animator>& region, std::string_view state);

    void OnCreate() override;
    void OnUpdate() override;
    void Grant(const KeyValue& reward, const RewardRule& rule, const Node& spawnPosition, bool ajustSpawnPos);
    void StartOfferCounter(const pref_key::OfferCounter& counter);

    // Each adds 1 to its preference every second of play until the offer is ready.
    Routine CountDownTimeSpawn() { return Count(pref_key::kStarterCounter, &counterTimePlay); }
    Routine CountDownTimeSpawnHourglass() { return Count(pref_key::kHourglassCounter, &counterTimeHourglass); }
    Routine CountDownTimeSpawnPiggy() { return Count(pref_key::kPiggyCounter, &counterTimePiggy); }
    static Routine Count(pref_key::OfferCounter counter, int* copy);

    /// The game time of the last touch.
    double instructionTime = 0;
    RoutineHandle starterCount_;
    RoutineHandle hourglassCount_;
    RoutineHandle piggyCount_;
};

}  // namespace plume
