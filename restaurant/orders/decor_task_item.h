#pragma once

#include "engine/core/node.h"

namespace plume {

/// On the decoration card: at level 3 it once starts the tutorial that explains the card.
class DecorTaskItem : public Component {
public:
    /// The tutorial's id.
    std::string _tutorialPanel = "FakeCustomerTutorial";

private:
    void OnStart() override { StartRoutine(WaitForLevel()); }
    Routine WaitForLevel() const;
};

}  // namespace plume
