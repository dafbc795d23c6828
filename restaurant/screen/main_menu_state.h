#pragma once

#include "engine/core/scenes.h"
#include "foundation/data/key_value.h"
#include "restaurant/screen/screen_state.h"

namespace plume {

class Label;
struct PlayerLevelData;

/// The restaurant's main screen. After every load it performs the level-up that is due, or else opens at most one
/// pop-up; and it hosts the buttons that lead everywhere else. While the player decorates it is switched off, and
/// only `FindByType<MainMenuState>(Search::All)` finds it.
class MainMenuState : public ScreenState {
public:
    MainMenuState() : ScreenState(50, 160) {}

    Ref<Node> decorationBtn;
    Ref<Node> taskNotification;
    Ref<Label> totalTask;
    /// Where the items of a level's reward fly to.
    Ref<Node> itemInQueuePosition;
    Template taskPanelPrefab{"TaskPanelController"};
    Template settingPanelPrefab{"SettingPanelController"};

    void Handle(const Message& message) override;

    // The level-up.

    /// No order of the level is left undone; so a level that asks for no order is finished at once.
    static bool IsLevelFinished();
    /// Raises the level if all its orders are done, and tells `done` whether it did. It outlasts this state, so start
    /// it on the state machine.
    Routine CheckFinishAllTask(std::function<void(bool)> done);
    void ClaimReward(const std::vector<KeyValue>& rewards) const;

    // Tutorials and stories, each shown once. True when it started now.

    static bool ShowDailyMissionTut();
    static bool ShowCollectionTut();
    static bool ShowPiggyBankTut();
    /// The mini-games have no tutorials.
    static bool ShowMiniGameTut() { return false; }
    static bool ShowMiniGame1Tut() { return false; }
    /// Asks those five, from the piggy bank's on, until one starts.
    static bool ShowFirstDueTutorial();
    /// Only at the level that brings the collection.
    static void ShowCollectionTutorial();
    static void CheckShowStory_OpenRes2();
    static void ShowRateUsPrefab();

    // Pop-ups. True when it opened; `callBack` runs when it closes.

    static bool ShowMiniGameAfterInterAds();
    static bool ShowPiggyBankAfterInterADs(const Action& callBack);
    static bool ShowStarterPackAfterInterAds(const Action& callBack);
    static bool ShowDailyOfferPackAfterInterAds(const Action& callBack);
    static void CallBackShowRelax();

    // Buttons.

    /// Play: to the board, unless the day's milestone waits to be claimed.
    static void OnClickStartBtn();
    void LoadMergeScene();
    void OnClickDecorationBtn();
    void OnClickTaskBtn() const;
    void OnClickSettingBtn() const;
    static void OnClick_DrawGame();
    static void OnClick_EmojiGame() { OnClick_DrawGame(); }

    /// Counts the orders that can be served.
    void CheckTaskNotification() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnter() override;
    void OnLeave() override;

    void OnLoadingCompleted();
    void LevelUp(const PlayerLevelData& finished);
    void CelebrateLevel(int level) const;
    static void RunPopUpChain(bool hasLeveledUp);
};

}  // namespace plume
