#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace plume {

class DisplayItem;
class Image;
class NewTaskUIItemController;
class Skeleton;

/// How the cards of the orders strip look and move.
namespace order_card {

/// What every card has: someone standing behind a tray, and a row on the tray that sets its width.
struct Frame {
    Node& root;
    Skeleton& figure;
    Image& tray;
    Node& row;
};
Frame AddFrame(Node& container, std::string name);

/// Gives `card`, which is on the frame's root, everything that an order and a daily task share.
void Furnish(NewTaskUIItemController& card, const Frame& frame);

// These add a cell to the card, and to its list.

DisplayItem& AddRequireCell(NewTaskUIItemController& card);
DisplayItem& AddRewardCell(NewTaskUIItemController& card);
DisplayItem& AddAmountCell(NewTaskUIItemController& card, const std::string& amount);

void ShowTick(const DisplayItem& cell, bool isMet);
void PopUp(Node& node);
void FlyToCell(std::string_view itemId, Vec2 canvasPoint, const DisplayItem& cell);
/// The card shrinks away, after a moment of joy if it was served, and its node is destroyed.
void SeeOff(const NewTaskUIItemController& card);

}  // namespace order_card
}  // namespace plume
