#pragma once

// The steps that wait for the player to do something on the board.

#include <string>
#include <vector>

#include "board/screen/tutorial_markers.h"
#include "engine/core/state_machine.h"
#include "foundation/messaging/message.h"

namespace plume {

class DragHand;
class IHolder;
class TargetFrame;

/// A step that ends on one of the board's messages.
class BoardListenerStep : public State, public IMessageHandle {
public:
    /// The cells that it is about.
    std::vector<Ref<IHolder>> activeHolders;

protected:
    explicit BoardListenerStep(LarkMessageType heard) : heard_(heard) {}

    /// From the step's first start.
    virtual Routine Begin() = 0;
    void Listen();
    /// Also lowers what the step has lifted.
    void StopListening();

private:
    void OnStart() final { StartRoutine(Begin()); }
    void OnDisable() final { StopListening(); }

    LarkMessageType heard_;
};

/// A listener step that lifts its cells over the tutorial, and shows a drag between them.
class DragListenerStep : public BoardListenerStep {
public:
    Ref<DragHand> handTutorial;

protected:
    using BoardListenerStep::BoardListenerStep;

    /// From the first of `activeHolders` to the second.
    void ShowDrag();
};

/// Waits for two of an item to be merged.
class MergeEventListenerTutorial : public DragListenerStep {
public:
    explicit MergeEventListenerTutorial(std::string item)
        : DragListenerStep(LarkMessageType::OnItemMerged), itemId(std::move(item)) {}

    std::string itemId;
    /// What the merge makes.
    std::string mergeId;

    void Handle(const Message& message) override;

private:
    Routine Begin() override;
};

/// Waits for an ingredient to be put into an appliance.
class CookEventListenerTutorial : public DragListenerStep {
public:
    CookEventListenerTutorial() : DragListenerStep(LarkMessageType::OnItemCooked) {}

    std::string itemId = cooking_lesson::kEgg;
    std::string cookId = cooking_lesson::kStove;

    void Handle(const Message& message) override;

private:
    void OnAttach() override { marker_ = node().Add<CookingStepMarker>(); }
    Routine Begin() override;

    /// Keeps the stove in its place until its `isDoneTut` is set.
    Ref<CookingStepMarker> marker_;
};

/// Waits for an item to be dropped on the inventory button.
class DropInventoryTutorial : public DragListenerStep {
public:
    DropInventoryTutorial() : DragListenerStep(LarkMessageType::OnTutorial20000000) {}

    void Handle(const Message& message) override;

private:
    Routine Begin() override;
};

/// Passes taps on to a producer until it has given enough of an item.
class MergeSpawnEventListener : public BoardListenerStep {
public:
    MergeSpawnEventListener(std::string producer, std::string item, int count)
        : BoardListenerStep(LarkMessageType::OnItemSpawned),
          itemId(std::move(producer)),
          spawnId(std::move(item)),
          numberRequired(count) {}

    std::string itemId;
    std::string spawnId;
    int numberRequired;
    int currentCount = 0;
    Ref<IHolder> activeHolder;

    void Handle(const Message& message) override;
    void OnClickItem();

private:
    Routine Begin() override;

    int dropsSeen_ = 0;
};

}  // namespace plume
