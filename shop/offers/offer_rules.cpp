/*
 * Decides when timed offers may open, when their buttons are due and when their time is up. An
 * offer that yields to a lesson has already started that lesson by the time it gets its answer.
 * All times are stamps of the local clock, so they can be subtracted from one another.
 */
#include "shop/offers/offer_rules.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/behaviours/callback_when_close.h"
#include "foundation/ui/popup_controller.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume::offer {
namespace {

bool AreLessonsFirst() {
    return scenes::ActiveName() == "Decoration" && !Data().IsDoneTutorial(restaurant_tutorial::kDailyMission.id);
}

}  // namespace

void Open(const Template& popup, Action callbackWhenClose) {
    Node& opened = OpenPopup(popup);
    if (!callbackWhenClose) return;
    // A pop-up also goes when its scene does, and then nothing may follow it.
    opened.Add<CallbackWhenClose>().SetActionAfterClose(
        [scene = Ref(scenes::Active()), action = std::move(callbackWhenClose)] {
            // The Ref is false once the scene is gone; the other checks catch a scene that still
            // exists but is going or no longer active.
            if (scene && !scene->IsDoomed() && scene->IsActive()) action();
        });
}

bool TakeRequest(std::string_view key) {
    if (prefs::GetInt(key) != 1) return false;
    // Cleared as it is read, so the caller must act on a true result: the next call returns false.
    prefs::SetInt(key, 0);
    return true;
}

bool YieldsToMissionsLesson() {
    // The order matters: the right side starts the lesson, and must not run when lessons do not
    // come first.
    return AreLessonsFirst() && MainMenuState::ShowDailyMissionTut();
}

bool YieldsToAnyLesson() {
    return AreLessonsFirst() && MainMenuState::ShowFirstDueTutorial();
}

bool IsRegularButtonDue(bool isOnTopBar) {
    if (isOnTopBar && scenes::ActiveName() == "Decoration") return false;
    // With the offers at level 6, a level 5 player sees the button only once CurrentTasks is
    // empty, and a level 4 player not at all.
    const int levelsToGo = kRegularOffersLevel - Data().Level();
    return levelsToGo <= 0 || (levelsToGo == 1 && Data().GetGameData().CurrentTasks.empty());
}

std::optional<Pack> PackWith(std::string_view packName, size_t entries) {
    std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(packName);
    return pack && pack->Items.size() >= entries ? pack : std::nullopt;
}

double NextMidnight() {
    return DateTime::Now().Date().AddDays(1).Stamp();
}

double NextNoonOrMidnight() {
    const double noon = DateTime::Now().Date().AddDays(0.5).Stamp();
    // At 09:00 this gives today's noon. At exactly 12:00 no seconds are left, so it gives
    // midnight.
    return SecondsUntil(noon) > 0 ? noon : NextMidnight();
}

double SecondsUntil(double stamp) {
    return stamp - DateTime::Now().Stamp();
}

}  // namespace plume::offer
