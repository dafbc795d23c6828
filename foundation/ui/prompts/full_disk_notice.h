#pragma once

#include "engine/core/node.h"

namespace plume {

/// Tells the player that their progress cannot be saved until the device has room again: once, and again only after
/// a save has gone through in between, since every save tries anew.
class FullDiskNotice : public Component {
public:
    static constexpr std::string_view kText = "txt_no_room_to_save";

private:
    void OnCreate() override;
    static void Tell();
};

}  // namespace plume
