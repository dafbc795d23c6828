#pragma once

#include "engine/graphics/line.h"

/// Small scripts for laying out and joining cards. No level uses them today.
namespace plume {

/// Shuffles two rows of cards and lays each out in a line, one above its node and one below.
class RandomizeCards : public Component {
public:
    std::vector<Ref<Node>> cardsTop;
    std::vector<Ref<Node>> cardsBottom;
    /// Between the cards of a row, and from the middle to each row.
    float offsetV = 0;
    float offsetH = 0;

private:
    void OnStart() override;
    void LayOut(std::vector<Ref<Node>>& row, float height) const;
};

/// Draws a line from the finger to `object1`, and keeps it when the finger lifts near one of the targets.
class DrawLineBetweenObjects : public Component {
public:
    Ref<Line> line;
    Ref<Node> object1;
    std::vector<Ref<Node>> object2;

private:
    void OnCreate() override;
    void DrawFrom(Vec2 canvasPoint) const;
    void Release(Vec2 canvasPoint) const;
};

/// Says which card another belongs to.
class ObjectMatchForm : public Component {
public:
    int matchId = 0;

    int Get_ID() const { return matchId; }
};

}  // namespace plume
