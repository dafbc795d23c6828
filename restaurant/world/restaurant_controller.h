#pragma once

#include "engine/core/node.h"
#include "foundation/messaging/message.h"

namespace plume {

class Camera;

/// Marks the node of a restaurant with its number.
class RestaurantHelper : public Component {
public:
    int id = 0;
};

/// Opens the second restaurant, and lets the camera reach it, the moment the player has finished the first.
class RestaurantController : public Component, public IMessageHandle {
public:
    static constexpr int kLastLevelOfFirst = 20;

    std::vector<Ref<Node>> listGoRes;
    Ref<Camera> camera;

    void Handle(const Message& /*message*/) override { OpenWhatIsDue(); }

private:
    void OnCreate() override;
    void OpenWhatIsDue() const;
};

}  // namespace plume
