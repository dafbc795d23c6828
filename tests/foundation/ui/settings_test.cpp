/*
 * Plays through the settings panel and the prompts around it: language, rating, mail, update,
 * consent and the panel stack. Options, remote values and saved data are planted first, then the
 * game is started, buttons are pressed by name, and the outcome is read from visible nodes,
 * preferences and the links that were opened. Restart() begins a new launch with the preferences
 * kept, which is how the tests tell a saved choice from a passing one. Popups open and close over
 * time, so the waits are part of what is checked.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/popup_controller.h"
#include "foundation/ui/prompts/gdpr_popup.h"
#include "foundation/ui/settings/rate_us_controller.h"
#include "foundation/ui/sound/audio_controller.h"
#include "restaurant/screen/main_menu_state.h"
#include "tests/support/game/settings_test.h"

namespace plume {
namespace {

using namespace testing;

// The update prompt and a five star rating must both open exactly this link.
constexpr const char* kStorePage = "market://details?id=com.fernwick.tallowpine.vaskel";

class Settings : public SettingsTest {
protected:
    // Has to run before the game is started. The offered 1.1.0 is above the running 1.0.0 that the
    // settings panel shows. Only the second text goes through fmt, so only there are the braces
    // doubled; the bool is written as true or false, which is valid JSON.
    void PublishVersion(bool isObligatory) {
        PlantRemoteValue("version_data", R"({"androidVersion": "1.1.0"})");
        PlantRemoteValue("new_update", fmt::format(R"({{"show": true, "obligatory": {}}})", isObligatory));
    }
};
using SettingsShots = Settings;

TEST_F(SettingsShots, APlayerSeesNoAccountButtonsAndTheSwitchesHoldAfterARestart) {
    OpenSettings();
    EXPECT_EQ(TextOf("Version"), "Ver 1.0.0 Type 0");
    for (const char* hidden :
         {"CheatPanel", "OnClickNewVersion", "OnClickSaveProgress", "OnClickLogOut", "OnBtnDeleteAccountClick"}) {
        EXPECT_FALSE(Sees(hidden)) << hidden;
    }
    // One press switches the music alone; the sounds must still read as on, here and after the
    // restart.
    Press("OnMusicSlideValueChanged");
    EXPECT_EQ(TextOf("OnMusicSlideValueChanged"), "Music Off");
    EXPECT_EQ(TextOf("OnSfxSlideValueChanged"), "Sounds On");
    Shoot("settings");
    Press("OnClickClose");
    // Closing must also clear showPopup, not just remove the panel.
    EXPECT_FALSE(Sees("SettingPanelController") || Data().showPopup);

    Restart();
    EXPECT_FALSE(AudioController::Music());
    EXPECT_TRUE(AudioController::SFX());
}

TEST_F(SettingsShots, TheLanguageIsTheSystemsUntilThePlayerChoosesOne) {
    options.settingsPatch = R"({"systemLanguage": "ja"})";
    OpenSettings();
    EXPECT_EQ(localization::CurrentLanguage().code, "JP");
    // The system language is saved under the game's own code at the first start, so "ja" becomes
    // "JP".
    EXPECT_EQ(prefs::GetString("language_code"), "JP");

    Press("OnClickLanguageBtn");
    Press("German");
    // Pressing the chosen language again must not switch it off, or no language would be selected.
    Press("German");
    EXPECT_TRUE(Find("German")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("Japanese")->Get<Toggle>()->IsOn());
    Shoot("languages");

    Restart();
    // The system still reports "ja" here, so this shows that the saved choice wins over it.
    EXPECT_EQ(localization::CurrentLanguage().code, "DE");
    EXPECT_EQ(prefs::GetString("language_code"), "DE");
}

TEST_F(Settings, ADeviceInALanguageTheGameLacksIsFollowedWhenItChangesToOneOfOurs) {
    options.settingsPatch = R"({"systemLanguage": "th"})";
    PlayRestaurant();
    EXPECT_EQ(localization::CurrentLanguage().code, "EN");
    // The fallback to English must not be saved. If it were, the next start would find "EN" and
    // never look at the system's French.
    EXPECT_FALSE(prefs::HasKey("language_code"));

    options.settingsPatch = R"({"systemLanguage": "fr"})";
    Restart();
    EXPECT_EQ(localization::CurrentLanguage().code, "FR");
    EXPECT_EQ(prefs::GetString("language_code"), "FR");
}

TEST_F(SettingsShots, FewerThanFiveStarsLeadToAMailWhoseSubjectArrivesWhole) {
    // The ids contain characters with a meaning in links. Left as they are, the "&" would end the
    // subject early; encoded, "a&b c" becomes "a%26b%20c" and "u?1" becomes "u%3F1".
    options.settingsPatch = R"({"deviceId": "a&b c"})";
    OpenSettings([](GameData& data) { data.userID = "u?1"; });
    Press("OnClickContactUs");
    Press("OnClickRateUs");
    Shoot("rate_us");
    Press("OnClickStar3");
    Shoot("rate_us_three_stars");
    Press("OnClickContinue");
    EXPECT_EQ(prefs::GetInt("rating"), 3);
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController));
    Shoot("feedback");
    Press("OnClickSendEmail");

    // This is a regular expression, so the question mark that starts the mail's fields is escaped
    // to be taken literally.
    const std::string start = "mailto:support@fernwick.example\\?subject=Plume%20Vaskel%20Feedback_id_u%3F1";
    // Two mails are expected in order: the one from the contact button, then the one after three
    // stars. In the second the separator is "###", which must arrive as "%23%23%23" because a bare
    // "#" would cut the link off there.
    EXPECT_THAT(OpenedLinks(),
                ElementsAre(MatchesRegex(start + "___a%26b%20c___[^ #&]*___1.0.0___Type:1&body=Tell%20us[^ ]*"),
                            MatchesRegex(start + "%23%23%23a%26b%20c[^ #&]*%23%23%23Type:1&body=[^ ]*")));
}

TEST_F(Settings, FiveStarsOpenTheStoreAndEndTheAsking) {
    OpenSettings();
    Press("OnClickRateUs");
    Press("OnClick4Stars");
    // Picking four stars stores nothing by itself, and sending the mail without continuing does
    // not either, so the rating panel can be opened again.
    EXPECT_FALSE(prefs::HasKey("rating"));
    Press("OnClickSendEmail");

    Press("OnClickRateUs");
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::RateUsController));
    Press("OnClickStar5");
    Press("OnClickContinue");
    // Only the last link is compared, as the mail sent above was opened before it.
    EXPECT_EQ(OpenedLinks().back(), kStorePage);
    // After five stars a spawn with false shows nothing, while the button in the settings still
    // opens the panel.
    RateUsController::Spawn(scenes::Active(), false);
    EXPECT_FALSE(Sees("RateUsController"));
    Press("OnClickRateUs");
    EXPECT_TRUE(Sees("RateUsController"));
}

TEST_F(Settings, ClosingTheRatingPromptOnLevelFourLeadsToTheStarterPack) {
    PlayRestaurant();
    ReachLevel(Data().GetGameData(), 4);
    MainMenuState::ShowRateUsPrefab();
    Wait(0.5);
    Tap("OnClickClose");
    Wait(0.4);
    // The pack must not be there 0.4 seconds after the tap but must be by 0.6, so it follows the
    // closing prompt with a delay.
    EXPECT_FALSE(Sees("StarterPackPanel"));
    Wait(0.2);
    EXPECT_TRUE(Sees("StarterPackPanel"));
}

TEST_F(Settings, OnlyATutorialTakesATutorialOffThePanelStack) {
    PlayRestaurant();
    auto& tutorial = scenes::Active().AddChild("Tutorial").Add<BasePanel>();
    auto& other = scenes::Active().AddChild("Other").Add<BasePanel>();
    tutorial.OnShow(PanelType::Tutorial);
    other.OnShow(PanelType::setting);
    other.OnHide();
    // The other panel was shown last and is hidden again; the tutorial beneath it has to stay and
    // become the current one.
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &tutorial);
    tutorial.OnHide();
    other.OnShow(PanelType::none);
    // Shown with the type none, the panel still counts as setting, the type it was given before.
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::setting));
    other.node().Destroy();
    Frames();
    // A destroyed panel must leave the stack without OnHide(), or the stack would keep pointing at
    // a dead object.
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), nullptr);
}

TEST_F(SettingsShots, ANewVersionIsOfferedOnceInALaunchAndThenInTheSettings) {
    PublishVersion(false);
    PlayRestaurant();
    Shoot("update");
    Press("OnHide");
    SceneController::Instance().LoadScene("Decoration", true, true);
    WaitForScene();
    // A scene change within the same launch must not bring the offer back; from here on it is
    // reached through the settings.
    EXPECT_FALSE(Sees("UpdateVersionPanel"));
    Press("OnClickSettingBtn");
    Press("OnClickNewVersion");
    EXPECT_THAT(OpenedLinks(), ElementsAre(kStorePage));
}

TEST_F(Settings, AnObligatoryUpdateCannotBePutOff) {
    PublishVersion(true);
    PlayRestaurant();
    Press("OnClickNewVersion");
    EXPECT_THAT(OpenedLinks(), ElementsAre(kStorePage));
    // Opening the store does not dismiss the prompt, and there is no button to hide it.
    EXPECT_TRUE(Sees("UpdateVersionPanel"));
    EXPECT_FALSE(Sees("OnHide"));
}

TEST_F(Settings, TheUpdateAndTheDeleteQuestionGoAwayOnTheGamesTime) {
    PublishVersion(false);
    PlayRestaurant();
    OpenPopup(Template("ClearAllDataController"));
    Wait(0.6);
    for (const auto& [popup, button] :
         {std::pair{"ClearAllDataController", "OnClickNo"}, std::pair{"UpdateVersionPanel", "OnHide"}}) {
        // With the game's time at 0 a whole second must not finish the closing. Once time runs
        // again the popup lasts between 0.3 and 0.5 seconds, so the animation follows game time
        // and not real time.
        Time().SetTimeScale(0);
        Tap(button);
        Wait(1);
        EXPECT_NE(Find(popup), nullptr) << popup << " waits while the game stands still";
        Time().SetTimeScale(1);
        Wait(0.3);
        EXPECT_NE(Find(popup), nullptr) << popup;
        Wait(0.2);
        EXPECT_EQ(Find(popup), nullptr) << popup;
    }
    EXPECT_FALSE(Data().showPopup);
}

TEST_F(SettingsShots, ConsentIsAskedInEuropesTimeZonesOnly) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return SceneController::TryInstance() != nullptr; }));
    // The argument is an offset in hours. 0 and 3 are inside the range, 3.5 and -5 outside it;
    // until there is an answer, consent is simply the opposite of being asked.
    for (const auto& [offset, isAsked] : {std::pair{0.0, true}, {3, true}, {3.5, false}, {-5, false}}) {
        EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(offset), isAsked) << offset;
        EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(offset), !isAsked) << offset;
    }
    Time().SetTimeScale(0);  // holds the splash screen
    Template("GDPRPopup").Instantiate();
    Wait(0.5);
    Press("OnclickPrivacy");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://fernwick.example/privacy"));
    Shoot("privacy");
    Tap("OnClickDeny");
    WaitForScene();
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    // After a refusal both are false: the question has been answered, so it is not put again, and
    // ads consent is not given. Storing 1 under "gdpr" is what turns consent on.
    EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup(1) || GDPRPopup::IsUserAllowAdsConsent(1));
    prefs::SetInt("gdpr", 1);
    EXPECT_TRUE(GDPRPopup::IsUserAllowAdsConsent(1));
}

}  // namespace
}  // namespace plume
