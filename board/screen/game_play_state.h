#pragma once

#include "engine/core/scenes.h"
#include "engine/core/state_machine.h"
#include "foundation/messaging/message.h"

namespace plume {

class HintHand;
class Label;

/// The board screen around the grid: it starts the board and its tutorials, keeps the badges, shows toasts and the
/// piggy bank's count, and leaves for the restaurant.
class GamePlayState : public State, public IMessageHandle {
public:
    /// Throws away from the board.
    static GamePlayState& Instance();
    static GamePlayState* TryInstance();

    Template taskPanel{"TaskPanelController"};
    Ref<Node> dailyOfferNotification;
    Ref<Node> taskNotification;
    Ref<Label> totalTask;
    /// Developer buttons, for test devices.
    Ref<Node> cheat;
    Ref<Node> goCheatPiggy;
    Ref<HintHand> handTutorial;
    Ref<Node> notification;
    Ref<Label> txtNotification;
    Ref<Node> goPiggyBank;
    Ref<Label> txtPiggyProcess;
    Ref<Node> goDonePiggy;
    /// A tutorial is pointing, so the screen's own hands must not.
    bool ignoreLoopTutorial = false;

    void Handle(const Message& message) override;

    /// Counts the orders that can be served, and reports each the first time it can.
    void CheckTaskNotification() const;
    void CheckShopNotification();
    /// Adds one to the piggy bank, from the level at which it is offered until its last tier is bought.
    void CountMergeForPiggyBank();
    /// Pops the counter up for a moment.
    void PiggyBankCount();
    /// Dropped while another toast shows.
    void ShowNotification(const std::string& text);
    void IgnoreLoopTutorial(bool Ignore);

    void OnClickTaskBtn() const;
    void OnClickMenuBtn() const;
    void BTN_CHEAT_PiggyBank();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine Activate();
    /// What follows the loading of the scene.
    static Routine Welcome();

    /// The game time of the last look at the shop's offers.
    double timeStamp = 0;
};

}  // namespace plume
