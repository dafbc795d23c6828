/*
 * Checks the audio player through the clips it announces and the state of the music. Every effect
 * that is really played lands in heard, in order, so a test compares that list instead of
 * listening. The player is added to the persistent node by a callback given to the base class.
 */
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "foundation/ui/sound/audio_controller.h"
#include "foundation/ui/sound/auto_play_sound.h"
#include "tests/support/app_test.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

using Clips = std::vector<std::string>;

class SoundTest : public AppTest {
protected:
    // heard is constructed after the base class, so the callback must not run before Launch(),
    // which is called in the body when all members exist.
    SoundTest() : AppTest([this] { AddPlayer(); }) { Launch(); }

    void AddPlayer() {
        Node& player = scenes::Persistent().AddChild("Audio");
        player.Add<AudioController>().openingMusic = "music_restaurant";
        audio::OnEffectPlayed().Connect(player, [this](std::string_view clip) { heard.emplace_back(clip); });
        Wake(player);
    }

    Clips heard;
};

TEST_F(SoundTest, PlaysEveryListedClipAndWhatWidgetsAskFor) {
    const Clips listed = Audio().soundGameplays;
    for (const std::string& clip : listed) Audio().PlaySoundGamePlay(clip);
    // The exchange empties the list as it is compared, so the next part starts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), listed);

    Audio().PlaySoundGamePlay("sfx_win");
    ui::PlaySound("sfx_click");
    Audio().PlaySfx("sfx_that_was_never_made");
    // Of the three requests only the click is heard, and just one defect is recorded.
    EXPECT_EQ(heard, Clips{"sfx_click"});
    EXPECT_EQ(TakeDefects().size(), 1);
}

TEST_F(SoundTest, BothSwitchesStartOnAndOutlastARestart) {
    EXPECT_TRUE(AudioController::Music() && AudioController::SFX() && audio::IsMusicPlaying());
    Audio().SetMusic(false);
    Audio().SetSFX(false);
    Restart();
    Audio().PlaySfx("sfx_click");
    Audio().PlayMusic("music_board", true);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(audio::IsMusicPlaying());

    Audio().SetMusic(true);
    EXPECT_TRUE(audio::IsMusicPlaying());
    // A clip asked for while music is off is remembered and starts when the switch goes on.
    EXPECT_EQ(audio::MusicClip(), "music_board");
}

TEST_F(SoundTest, MusicFadesInAPausedGameAndAChangeOfMindCallsOffTheStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::OpenDevice());
    Audio().PlaySfx("sfx_click");
    Time().SetTimeScale(0);
    Audio().SetMusic(false);
    Wait(0.5);
    EXPECT_LT(audio::MusicVolume(), 0.25);
    Audio().SetMusic(true);
    // Long enough for the stop begun by the first SetMusic(false) to fall due. Music still playing
    // at the full 0.5 shows that switching back on cancelled it.
    Wait(1.1);
    EXPECT_TRUE(audio::IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio::MusicVolume(), 0.5);
    Audio().SetMusic(false);
    Wait(1.1);
    EXPECT_FALSE(audio::IsMusicPlaying());
    EXPECT_TRUE(Logged("Cannot read").empty());
}

TEST_F(SoundTest, CarriesOnWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none_such", 1);
    EXPECT_FALSE(audio::OpenDevice());
    Audio().PlaySfx("sfx_click");
    // Without a device the effect is still announced and the music still counts as playing, so
    // callers need no special case.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(audio::IsMusicPlaying());
}

TEST_F(SoundTest, AnAutomaticSoundPlaysAtOnceOrAfterItsDelayIfStillShowing) {
    Node& bell = scenes::Active().AddChild("Bell");
    auto& sound = bell.Add<AutoPlaySound>("sfx_win");
    Wake(bell);
    EXPECT_EQ(heard.size(), 1);
    sound.delayMilisec = 500;
    bell.SetActive(false).SetActive(true);
    Wait(0.3);
    bell.SetActive(false).SetActive(true);
    // Hiding the bell must drop the pending sound. It is now 0.7 seconds since the first delay
    // began but only 0.4 since the second, so nothing new may be heard; 0.2 more brings the second
    // to 0.6, past its 500 milliseconds.
    Wait(0.4);
    EXPECT_EQ(heard.size(), 1);
    Wait(0.2);
    EXPECT_EQ(heard.size(), 2);
}

}  // namespace
}  // namespace plume
