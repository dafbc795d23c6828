/*
 * Sets up the shared services, drives them through each frame in a fixed order, and tears them
 * down. Within a frame time moves first, then come services, updates, routines and tweens, and
 * late updates run after doomed objects are gone. Focus, pause and quit are passed on to input and
 * stage.
 */
#include "engine/core/app.h"

#include <random>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/shared.h"
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace plume {
namespace {

bool anAppIsRunning = false;

// Work that runs each frame for owners that are not components. Entries sit behind pointers
// because work may add more while running, and the vector may then move its elements.
struct FrameWork {
    struct Entry {
        Lifetime owner;
        Action work;
    };
    std::vector<std::unique_ptr<Entry>> entries;

    void Run() {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        // The count is taken beforehand, so work added during this pass waits for the next frame.
        // An owner can also die during the pass, hence the second check.
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->owner.IsAlive()) Contained("a service", entries[i]->work);
        }
    }
};

}  // namespace

App::Store::Store() {
    // Throwing here means that this store's destructor does not run, so the running app keeps its
    // shared objects and its flag.
    if (std::exchange(anAppIsRunning, true)) throw std::logic_error("another app is still running");
}

App::Store::~Store() {
    // `store_` is a member, so this runs after the body of `~App`, which still needs the shared
    // stage.
    detail::ClearShared();
    anAppIsRunning = false;
}

App::App(const AppOptions& options) {
    if (options.now) Time().SetVirtualNow(*options.now);
    random::Seed(options.seed ? *options.seed : std::random_device()());
    settings::Load(options.settingsPatch);
    files::UseDataFolder(options.dataFolder);
    prefs::Load();
    screen::SetSize(options.screenSize);
    scenes::Persistent();
}

App::~App() {
    // Scenes go first: on their way out they still talk to the long-lived managers.
    for (Node* scene : scenes::Root().Children()) {
        if (scene != &scenes::Persistent()) scene->Destroy();
    }
    TheStage().DestroyDoomed();
    scenes::Persistent().DestroyChildren();
    TheStage().DestroyDoomed();
}

void App::Step(double seconds) {  // NOLINT(readability-convert-member-functions-to-static): needs a running app
    Stage& stage = TheStage();
    Time().Advance(seconds);
    Shared<FrameWork>().Run();
    stage.StartNewcomers();
    stage.Update();
    Shared<Scheduler>().Run();
    tween::Advance();
    // Updates, routines and tweens may have added components. They are started before the
    // end-of-frame work, and again after it, so that late updates find them ready.
    stage.StartNewcomers();
    Shared<Scheduler>().RunEndOfFrame();
    stage.DestroyDoomed();
    stage.StartNewcomers();
    stage.LateUpdate();
    TheInput().EndFrame();
}

void App::SetFocused(bool focused) {
    if (std::exchange(isFocused_, focused) == focused) return;
    if (!focused) TheInput().Cancel();
    TheStage().TellFocus(focused);
}

void App::SetPaused(bool paused) {
    if (std::exchange(isPaused_, paused) == paused) return;
    if (paused) SetFocused(false);
    audio::SetPaused(paused);
    TheStage().TellPause(paused);
    // Saving comes last, to include what components change on hearing of the pause. On return they
    // hear of the resumption before the focus comes back.
    if (paused) {
        prefs::Save();
    } else {
        SetFocused(true);
    }
}

void App::Quit() {  // NOLINT(readability-convert-member-functions-to-static): needs a running app
    TheInput().Cancel();
    TheStage().TellQuit();
    prefs::Save();
}

void EveryFrame(const Object& owner, Action work) {
    Shared<FrameWork>().entries.push_back(std::make_unique<FrameWork::Entry>(FrameWork::Entry{owner, std::move(work)}));
}

}  // namespace plume
