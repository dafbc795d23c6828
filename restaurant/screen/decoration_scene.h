#pragma once

namespace plume {

class Node;

/// The scene "Decoration": the restaurants, and the three screens that lie over them.
void BuildDecorationScene(Node& scene);

}  // namespace plume
