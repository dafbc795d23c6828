#pragma once

#include "engine/core/single_instance.h"

namespace plume {

class TextField;

/// The board's cheat panel, which spawns items. It leaves the board in play, and a tap on an item types its id.
class CheatController : public SingleInstance<CheatController> {
public:
    static Node& Build(Node& parent);

    Ref<TextField> inputField;

    void OnBtnAddClick() const;
    /// One item for each thing that the level's orders ask for.
    void OnBtnAddAllClick();
    void OnClickClose() const { node().Destroy(); }

private:
    void OnStart() override;
    void Spawn(const std::string& id) const;
};

}  // namespace plume
