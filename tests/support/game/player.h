#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/data/game_data.h"
#include "tests/support/driver.h"

namespace plume {

/// Plays the game with taps and drags alone, and spends nothing but energy and time: it does what the tutorials point
/// at, and in between works on one order after another.
class Player {
public:
    explicit Player(Driver& driver);

    /// Does the next thing, on whatever screen is showing.
    void Move();

    /// One move of a tutorial; false when none is showing.
    std::function<bool()> followTutorial;
    /// Whether it takes the time a new player takes over each move, rather than outrunning one many times over. The
    /// clock moves on while it thinks, so that energy comes back and producers recharge as they would for a person.
    bool atAPersonsPace = false;
    /// Taps on producers that cost energy.
    int energySpent = 0;
    /// The times it left for want of energy.
    int waitsForEnergy = 0;
    double secondsAway = 0;

private:
    /// How many of each item the order in hand needs on the board, with the ingredients and makers of what it lacks.
    using Needs = std::map<std::string, int>;

    bool TapIfThere(const std::string& name);
    bool FindServableCard();
    bool LeavePopup();
    void PlayOnBoard();
    bool Cook(const Needs& needs);
    bool Merge(const Needs& needs);
    bool OpenGifts();
    bool Produce(const Needs& needs);
    bool MakeRoom(const Needs& needs);
    void Think(double seconds);
    void Leave(double seconds);
    void Select(const ItemPtr& item);
    void Use(const ItemPtr& item);

    Driver& driver_;
};

}  // namespace plume
