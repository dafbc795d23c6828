#pragma once

namespace plume {

/// Starts the game in the running app: its services, templates and scenes, and then the boot scene.
void StartGame();

/// Gives the outside services their local implementations.
void ProvideServices();
/// The table of templates by address.
void RegisterTemplates();
void RegisterScenes();
/// The managers that hold the player's state, awake and with the save loaded.
void AddStateManagers();
/// The other managers that live for the whole run, in the order in which they start.
void AddManagers();

}  // namespace plume
