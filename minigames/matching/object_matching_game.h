#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/image.h"
#include "engine/graphics/line.h"

namespace plume {

struct Finger;

enum class TypeOfObj { typeA = 0, typeB = 1 };

/// One picture of the matching game, from which the player drags a line to a picture of the other column.
class ObjectMatchingGame : public Component {
public:
    static Node& Build(Node& parent);

    int matchId = 0;
    /// `typeA` stands on the left.
    TypeOfObj typeOfObj = TypeOfObj::typeA;
    Ref<Image> sprRdr;
    /// The highlight behind the picture.
    Ref<Node> sprRdrBG;
    Ref<Line> lineRenderer;
    /// Its partner.
    Ref<ObjectMatchingGame> objectMatchForm;
    bool isDragging = false;
    Vec2 endPoint;
    bool isConnect = false;
    bool isRight = false;
    Signal<> onJoined;

    void Down(const Finger& finger);
    void Drag(const Finger& finger);
    void Up();

private:
    void OnCreate() override;
    /// Breaks its pair, on both sides.
    void Part();
    void Reset();
    void JoinTo(ObjectMatchingGame& other);
    /// Where lines meet it: on its inner edge, on the canvas.
    Vec2 Socket() const;
    void DrawLineTo(Vec2 canvasPoint) const;

    int finger_ = 0;
};

}  // namespace plume
