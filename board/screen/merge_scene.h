#pragma once

namespace plume {

class Node;

/// The scene "Merge": the board under its awning, with the bars and buttons around it.
void BuildMergeScene(Node& scene);

}  // namespace plume
