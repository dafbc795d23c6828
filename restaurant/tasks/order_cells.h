#pragma once

/// What the task list and the task detail both show of an order.
namespace plume {

class Node;
struct GameTask;

/// The player level that a level order waits for; 0 when it names none.
int LevelRequirementOf(const GameTask& task);
/// A cell for each item that the order asks for: ticked, or with how many of them the board holds.
void AddRequirementCells(Node& row, const GameTask& task, float cellSize);

}  // namespace plume
