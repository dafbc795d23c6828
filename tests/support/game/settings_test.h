#pragma once

#include "engine/controls/text_field.h"
#include "stand_ins/local_links.h"
#include "tests/support/game/game_test.h"

namespace plume {

/// A test of the settings and of what they lead to.
class SettingsTest : public GameTest {
protected:
    using Edit = std::function<void(GameData&)>;

    /// At level 3, where no offer opens by itself.
    void PlayRestaurant(const Edit& edit = {}) {
        PlantSave([&edit](GameData& data) {
            ReachLevel(data, 3);
            if (edit) edit(data);
        });
        Play("Decoration");
        Wait(1.5);
    }

    void OpenSettings(const Edit& edit = {}) {
        PlayRestaurant(edit);
        Press("OnClickSettingBtn");
    }

    /// Taps, and waits for whatever opens or closes.
    void Press(const std::string& button) {
        Tap(button);
        Wait(0.7);
    }

    /// Replaces what the field on show holds.
    void Enter(const std::string& text) {
        Find("InputField")->Get<TextField>()->SetText("");
        Tap("InputField");
        Type(text);
    }

    static const std::vector<std::string>& OpenedLinks() {
        return dynamic_cast<LocalLinks&>(Service<ILinks>()).Opened();
    }
};

}  // namespace plume
