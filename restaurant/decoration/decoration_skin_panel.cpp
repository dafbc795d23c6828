/*
 * Runs the skin chooser for one piece of furniture. Init stores the piece and rebuilds the cards,
 * after which previews arrive as OnChangeFurnitureSkin messages and decide which skin the apply
 * button stands for. Applying stores that skin, while closing asks for the saved look again; both
 * then go through Close, which switches the screen first and afterwards picks the story or prompt
 * that follows.
 */
#include "restaurant/decoration/decoration_skin_panel.h"

#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/decoration/skin_element.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"

namespace plume {
namespace {

using enum LarkMessageType;

/// The last piece of the first restaurant.
constexpr int kGate = 109;
/// The piece after which the player is asked for a rating.
constexpr int kTables = 113;

/// A piece is called after the level that renovates it.
Text NameOf(int furnitureId) {
    // The first level that both renovates this piece and has a text wins. If level 7 renovates it,
    // the key is name_level_7; a piece without such a level gets the general decoration title.
    for (const PlayerLevelData& level : Data().PlayerLevelDatas()) {
        const auto furniture = FurnitureReference::Parse(level.FunitureID);
        const std::string key = fmt::format("name_level_{}", level.Level);
        if (furniture && furniture->id == furnitureId && localization::HasText(key)) return Localized(key);
    }
    return Localized("txt_decorate");
}

void ArmPromptOfLevel() {
    using namespace restaurant_tutorial;
    // Only an exact match arms a prompt, and this has to happen before Close, because
    // CheckTutorial looks for due tutorials there.
    for (const Prompt& prompt : {kCollection, kPiggyBank, kDailyMission}) {
        if (Data().Level() == prompt.level) prefs::SetInt(prompt.armedKey, 1);
    }
}

}  // namespace

void DecorationSkinPanel::OnEnter() {
    Bus().AddSubcriber(OnChangeFurnitureSkin, *this);
}

void DecorationSkinPanel::OnLeave() {
    content->DestroyChildren();
    Bus().Send(OnDecorationStateDisable);
    Bus().RemoveSubcriber(OnChangeFurnitureSkin, *this);
}

void DecorationSkinPanel::Init(int furniture, bool backToDecoration) {
    furnitureId = furniture;
    shouldBackDecoration = backToDecoration;
    ReInit();
}

void DecorationSkinPanel::ReInit() {
    const DecorationState* decorationState = Decorations().GetDecorationState(furnitureId);
    // A piece without a state counts as having no skins, which leaves the row empty, the skin at 0
    // and the apply button hidden.
    const int skins = decorationState != nullptr ? static_cast<int>(decorationState->skins.size()) : 0;
    log::Debug("decorationState.skins.Length{}", skins);
    skin = decorationState != nullptr ? decorationState->Skin() : 0;
    title->SetText(NameOf(furnitureId));
    content->DestroyChildren();
    // Index 0 is the shabby look and gets no card, so four entries give cards 1, 2 and 3.
    for (int index = 1; index < skins; ++index) SkinElement::Spawn(furnitureId, index, *content);
    applyBtn->SetActive(skin != 0);
}

void DecorationSkinPanel::Handle(const Message& message) {
    if (message.type != OnChangeFurnitureSkin) return ScreenState::Handle(message);
    // A message about another piece leaves the chosen skin alone. Previewing a locked skin hides
    // the apply button, and the preview that follows a purchase brings it back.
    if (message.Get<int>(0) == furnitureId) skin = message.Get<int>(1);
    applyBtn->SetActive(OwnsSkin(furnitureId, skin));
}

void DecorationSkinPanel::ApplySkin() {
    ArmPromptOfLevel();
    // Ownership is tested after the attempt to buy, so a skin paid for just now is applied at
    // once. If it is still not owned, the furniture returns to its saved look.
    if (TryBuySkin(furnitureId, skin)) Bus().Send(OnDataChange);
    if (OwnsSkin(furnitureId, skin)) {
        Decorations().SetDecorationSkin(furnitureId, skin, false);
    } else {
        Bus().Send(OnChangeFurnitureSkin, furnitureId, kSavedSkin, false, false);
    }
    Close();
}

void DecorationSkinPanel::OnClickCloseBtn() {
    ArmPromptOfLevel();
    Bus().Send(OnChangeFurnitureSkin, furnitureId, kSavedSkin, false, false);
    Close();
}

void DecorationSkinPanel::Close() {
    // The flag is read and cleared in one step, so it serves a single return to the decoration
    // screen.
    ChangeState(std::exchange(shouldBackDecoration, false) ? "MenuDecorationState" : "MainMenuState");
    CheckTutorial();
}

void DecorationSkinPanel::CheckTutorial() {
    // The result is dereferenced before the cases are told apart, so a MainMenuState has to exist
    // whichever piece was shown.
    const MainMenuState& main = *FindByType<MainMenuState>(Search::All);
    if (furnitureId == kGate) return MainMenuState::CheckShowStory_OpenRes2();
    if (furnitureId == kTables && !Data().IsDoneTutorial(restaurant_tutorial::kRateUs)) {
        // Marked as done before the prompt appears, so later closes for this piece go on to the
        // level-up prompts below.
        Data().AddDoneTutorial(restaurant_tutorial::kRateUs);
        return main.ShowRateUsPrefab();
    }
    // A story or the rate-us prompt leaves the level-up's prompts armed for the next close.
    if (std::exchange(callBackWhenClose, false) && !MainMenuState::ShowFirstDueTutorial()) {
        MainMenuState::ShowStarterPackAfterInterAds({});
    }
}

}  // namespace plume
