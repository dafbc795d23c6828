#pragma once

#include "engine/core/node.h"
#include "foundation/messaging/message.h"

namespace plume {

class CameraFurnitureFocus;
class CharacterAI;
class Image;
class Label;
class Look;
struct FurniturePlan;

/// One piece of furniture in the restaurant: it shows its skin, swaps it with a flourish, and carries the bubbles that
/// lead to the level's orders and to its skins.
class DecorationItem : public Component, public IMessageHandle {
public:
    static constexpr std::string_view IS_FOCUS = "isFocus";
    /// `Finished` at the game's last level, which has no orders and never rises: nothing is left to do.
    enum class TaskIcon { None = 0, Open = 1, Done = 2, Finished = 3 };

    /// `room` takes the parts that stand. The plan must outlive it.
    static DecorationItem& Build(Node& restaurant, Node& room, const FurniturePlan& plan);

    int id = 0;
    /// The one that shows, which may be a preview.
    int skin = 0;
    TaskIcon taskIconState = TaskIcon::None;
    /// Seconds of a press until it shows that it is a hold, and until it opens the skin chooser.
    float holdTrigger = 0.5f;
    float holdDuration = 1.5f;

    Ref<Look> activeSkin;
    Ref<Node> taskBubble;
    /// The hammer, or the trophy once the game is finished.
    Ref<Image> taskIcon;
    Ref<Node> decorationBubble;
    /// On the decoration bubble: the skins owned, and the sign that another can be paid for.
    Ref<Label> skinCount;
    Ref<Node> affordableBadge;

    void Handle(const Message& message) override;

    /// Opens the skin chooser.
    void OnClickRenovateBtn();
    /// Opens the level panel.
    void OnClickTaskBtn();
    /// A finger came down on its look, and left it.
    void OnSelect(Vec2 canvasPoint);
    void OnDeselected();

private:
    static constexpr int kNoFurniture = -1;

    void OnCreate() override;
    void OnStart() override;

    void Init(int furnitureId);
    void PlayOnTaskBubble(std::string_view state, double secondsUntilIdle = 0);
    void ShowDecorationBubble() const;
    void SetFocus(bool focused);
    bool AcceptsTap();
    int SavedSkin() const;
    CameraFurnitureFocus& Camera() const;
    CharacterAI& Character() const;

    void OnChangeFurnitureSkin(int furnitureId, int newSkin, bool appear, bool byTask);
    Routine ShowWhenInView(int newSkin, float cameraSeconds);
    Routine ChangeSkin(int newSkin, bool appear);
    void Appear();
    Routine Hold(Vec2 canvasPoint);

    // How it looks.
    Look& AddLook(int ofSkin) const;
    void RaiseDust(const Look& old) const;
    void Sparkle() const;
    Node& AddFingerHold(Vec2 canvasPoint) const;

    const FurniturePlan* plan_ = nullptr;
    Ref<Node> room_;
    Ref<Node> activeFingerHold;
    /// Game times of the last press or release, and of the last tap on a bubble.
    double timeStamp = -1;
    double btnTimeStamp = -1;
    bool shouldShowTaskBubble = true;
    bool isFocus = false;
    /// The skin that was just applied and has yet to appear; 0 for none.
    int skinToAppear_ = 0;
    RoutineHandle focusing_;
    RoutineHandle swapping_;
    RoutineHandle holding_;
    RoutineHandle calmingBubble_;
};

}  // namespace plume
