#pragma once

#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "foundation/data/decoration_state.h"
#include "foundation/messaging/message.h"

namespace plume {

struct GameTask;

/// Owns the furniture's definitions, changes which skins the player owns and shows, and takes the player to a piece.
class DecorationDataController : public SingleInstance<DecorationDataController>, public IMessageHandle {
public:
    /// The beginnings of the preference keys that mark a choice as reported.
    static constexpr std::string_view FIRST_DECOR = "first_decor";
    static constexpr std::string_view REDECOR = "redecor";

    /// Reads the definitions and gives each a saved state of its length. No skin that still exists is lost.
    void LoadData();
    /// Null for an unknown id. Do not keep it: the save may be loaded again.
    DecorationState* GetDecorationState(int id) const;
    /// The first definition stands in for an unknown id.
    const DecorationData& GetDecorationData(int id) const;
    /// Readies a piece for its renovation: nothing is applied, and what is free or paid for is owned.
    void UnlockDecoration(int id);
    /// Applies the skin, tells the furniture, saves, and reports a choice not made before.
    void SetDecorationSkin(int id, int skin, bool isTaskDecoration);
    /// The restaurant of the current level, from 0.
    int GetActiveRestaurant() const;

    /// Goes to the restaurant, shows the order's furniture, and has the order's panel opened.
    void ShowTaskDetail(const GameTask& task);
    /// Goes to the restaurant and shows the furniture of the current level, whatever the order.
    void FocusTask(const GameTask& task);
    void Handle(const Message& /*message*/) override { waitForLoading = false; }

    DecorationCollection dataDecorationCollection;
    /// The furniture is in view: the restaurant should open the order's panel.
    Signal<const GameTask&> taskDetailDue;
    /// `ShowTaskDetail` is under way.
    bool isCompletingTask = false;

private:
    void OnStart() override;
    Routine GoToTaskDetail(GameTask task);

    bool waitForLoading = false;
};

inline DecorationDataController& Decorations() {
    return DecorationDataController::Instance();
}

}  // namespace plume
