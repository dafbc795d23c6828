#pragma once

#include "restaurant/screen/screen_state.h"

namespace plume {

/// The screen on which every renovated piece of furniture offers its skins.
class MenuDecorationState : public ScreenState {
public:
    static void Build(Node& state);

    MenuDecorationState() : ScreenState(165, 265) {}

    void OnClickMenuBtn() const;
    /// Taking a picture of the restaurant is not offered.
    static void OnClickCaptureBtn() {}

private:
    void OnEnter() override;
    void OnLeave() override;
};

}  // namespace plume
