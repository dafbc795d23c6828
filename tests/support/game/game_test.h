#pragma once

#include "foundation/data/data_controller.h"
#include "tests/support/app_test.h"

namespace plume {

/// A test of the whole game. Nothing runs until `Launch`.
class GameTest : public AppTest {
protected:
    GameTest() : GameTest(Extent::WholeGame) {}

    /// Launches, goes from the splash screen straight to that scene, and waits until it is ready.
    void Play(const std::string& scene);
    /// Waits until the splash screen, or the switch that is under way, has given way to a scene that is ready.
    void WaitForScene();

    /// Before `Launch`: writes a new game's save, or the one planted before, as `edit` leaves it. Inside `edit` the
    /// state managers are running, and the preferences that it sets are kept.
    void PlantSave(const std::function<void(GameData&)>& edit);
    /// Before `Launch`: the remote configuration holds this value from an earlier launch.
    void PlantRemoteValue(const std::string& key, const std::string& text);
    /// The same for orders, which are joined by the built-in orders of every other id: the levels name them all.
    void PlantRemoteOrders(const std::string& orders);

    /// The parameters, as JSON, of every analytics event of that name so far, in this run and in earlier ones.
    std::vector<std::string> Events(const std::string& name) const;
    /// The whole path of a file in the data folder; also while nothing runs.
    std::string DataFile(std::string_view name) const;

    enum class Extent { WholeGame, StateOnly };
    explicit GameTest(Extent extent);

private:
    void Start() const;

    Extent extent_;
};

/// The same with only the state managers and one empty scene: no screens, sound or ad networks.
class StateTest : public GameTest {
protected:
    StateTest() : GameTest(Extent::StateOnly) {}
};

// For `PlantSave`, and for a running game's record.

/// Marks every tutorial as shown.
void SkipTutorials(GameData& data);
/// Puts the player at the start of that level, with every earlier order done and no tutorial to come.
void ReachLevel(GameData& data, int level);
/// Puts an item on a cell, in place of whatever was there.
IngameItemData& PutItem(GameData& data, const std::string& id, Point cell, ITEM_STATUS status = ITEM_STATUS::NONE);
void SetAmount(GameData& data, int collectibleId, int amount);

}  // namespace plume
