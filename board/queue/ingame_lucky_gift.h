#pragma once

#include "restaurant/character/character_gift.h"

namespace plume {

class Image;
class Label;

/// The board's lucky gift: it shows for twenty seconds at a time, and then stays away for the video's cooldown. Both
/// spans go on when the board is left and opened again.
class IngameLuckyGift : public CharacterGift {
public:
    void OnClickFreeGift() override;

    Ref<Label> txtCoolDown;
    Ref<Image> MaskClock;

private:
    enum class Phase { Waiting, Shown, Away };

    Routine Run() override;
    void Advance();
    void ShowGift() const;
    void NoteGoingAway();

    Phase phase_ = Phase::Waiting;
    int cooldownSeconds_ = 0;
    double TimeStampIGLGLastActive = 0;
    double TimeStampIGLGLastDeactive = 0;
};

IngameLuckyGift& BuildLuckyGift(Node& slot);

}  // namespace plume
