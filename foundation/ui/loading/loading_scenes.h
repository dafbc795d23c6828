#pragma once

/// The scenes that lead to the playable ones.
namespace plume {

class Node;

/// The studio's mark.
void BuildBootScene(Node& scene);
/// The loading screen with its bar. It brings the scene controller, and both stay for the rest of the run.
void BuildSplashScene(Node& scene);
/// Saves the player's data and loads it anew, as a restart would, and goes on to the restaurant.
void BuildResetScene(Node& scene);
/// The overlay "Loading".
void BuildLoadingScene(Node& scene);

}  // namespace plume
