#pragma once

#include <string>
#include <vector>

#include "tests/support/game/game_test.h"

namespace plume {

/// A test that follows tutorials, and looks at each step before it does what that asks.
class TutorialTest : public GameTest {
protected:
    /// Opens the scene at that level, with only these tutorials still to come.
    void PlayWithDue(const std::string& scene, int level, const std::vector<std::string>& due,
                     const std::function<void(GameData&)>& edit = {});
    /// One move of `FollowTutorial`.
    bool Follow();
    /// Until no tutorial is left, closing the reward pop-ups on the way.
    void FollowToEnd();
    void FollowUntil(const std::string& step);
    /// Nothing of a tutorial is left, in the scene or in the screens' state.
    void ExpectScreenReleased();
    /// The onboarding steps reported so far.
    std::vector<std::string> Reports() const;

    /// In the order they first waited for the player.
    std::vector<std::string> tutorialsMet;
    std::vector<std::string> stepsMet;
    bool shootsSteps = false;

private:
    void LookAtStep(const std::string& step);

    Ref<Node> lastTutorial_;
};

}  // namespace plume
