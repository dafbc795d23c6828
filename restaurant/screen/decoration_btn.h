#pragma once

#include "engine/core/component.h"
#include "foundation/messaging/message.h"

namespace plume {

class Label;

/// Writes on the task button how many of the level's orders are done.
class DecorationBtn : public Component, public IMessageHandle {
public:
    Ref<Label> tmp;

    void Handle(const Message& /*message*/) override { Refresh(); }

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh() const;
};

}  // namespace plume
