#pragma once

#include <array>
#include <string>

#include "engine/core/single_instance.h"

namespace plume {

class Image;

/// What the scene "Loading" holds: something that covers the screen as it appears, until it is told to clear it.
class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    /// Returns the seconds that clearing takes.
    virtual float FadeOut() = 0;
};

/// Chooses the first playable scene and performs every later switch, one at a time. Each ends with the message
/// `OnLoadingCompleted`, which screens take as the sign that their scene is ready.
///
/// The playable scenes are "from the store", and are left behind the overlay. The others ("Splash", "Reset") are
/// built in, and are left behind the loading screen with its bar.
class SceneController : public SingleInstance<SceneController> {
public:
    bool isLoading = false;
    Ref<Image> progressBar;
    Ref<Node> loadCanvas;
    /// The bar's everyday sprite, and its Christmas one.
    std::array<std::string, 2> progressBars;

    /// Does nothing while a switch is running. One that cannot be made is logged, and the game stays where it is.
    void LoadScene(std::string sceneName, bool currentFromStore, bool nextFromStore);
    /// The same, but it cuts a running switch short.
    void ForceLoadScene(std::string sceneName, bool currentFromStore, bool nextFromStore);
    void LoadSceneMergeToDeco(std::string sceneName) { LoadScene(std::move(sceneName), true, true); }

private:
    void OnStart() override;
    Routine OpenFirstScene();
    Routine SwitchBehindOverlay(std::string sceneName, bool nextFromStore);
    Routine SwitchBehindBar(std::string sceneName);
    /// Waits, for three seconds at most, until the scene behind the cover is drawn whole, and lifts the cover.
    Routine UntilTheCoveredSceneIsDrawn();
    Routine FillBar(float from, float to, int steps, Wait eachStep) const;
    bool Open(const std::string& sceneName);
    void Complete();

    /// The scene that was opened last.
    std::string currentScene;
};

}  // namespace plume
