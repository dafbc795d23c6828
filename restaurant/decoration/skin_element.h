#pragma once

#include "engine/core/node.h"
#include "foundation/messaging/message.h"

namespace plume {

class Image;
class Label;
namespace ui {
class GlossyButton;
}

/// Whether the skin can be applied. The shabby look never can.
bool OwnsSkin(int furnitureId, int skin);
/// Pays for a locked skin, if the coins cover it, and reports that. Nothing is saved, and no message is sent.
bool TryBuySkin(int furnitureId, int skin);

/// One skin's card in the chooser: a tap previews it, and its button buys it.
class SkinElement : public Component, public IMessageHandle {
public:
    static SkinElement& Spawn(int furnitureId, int skin, Node& parent);

    int furnitureId = 0;
    int skin = 0;
    Ref<Label> txtCost;
    Ref<Image> skinIcon;
    Ref<ui::GlossyButton> btnUnlock;
    Ref<Node> focusFrame;
    /// The lock with the buy button, and what takes their place.
    Ref<Node> lockIcon;
    Ref<Node> ownedMark;

    void SetUpData() const;
    void SetButtonBuy() const;
    void OnClick() const;
    void OnBtnBuySkinClick() const;
    void Handle(const Message& message) override;

private:
    void OnCreate() override;
    void Preview() const;
};

}  // namespace plume
