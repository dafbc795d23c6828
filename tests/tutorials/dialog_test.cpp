/*
 * Drives the two dialog presenters through `TutorialDialog` messages on the bus and checks the
 * portraits, animator states and texts that result. The fixture builds one presenter of each kind
 * in the active scene, so that both can react to the same message. One test runs a tutorial step
 * in a state machine instead, where a tap has to lift the pause and advance.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/graphics/image.h"
#include "engine/platform/assets.h"
#include "engine/text/label.h"
#include "foundation/messaging/message_manager.h"
#include "tests/support/game/game_test.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/steps/dialog_steps.h"

namespace plume {
namespace {

using namespace dialog_type;

class DialogTest : public StateTest {
protected:
    // `Launch` has to come first, since the presenters are built into the active scene; the frame
    // at the end gives them a turn before the first message.
    DialogTest() {
        Launch();
        solo = DialogController::Build(scenes::Active());
        pair = ConversationDialogController::Build(scenes::Active());
        Frames();
    }

    template <class... Values>
    void Send(const Values&... values) {
        Bus().Send(LarkMessageType::TutorialDialog, values...);
    }

    Ref<DialogController> solo;
    Ref<ConversationDialogController> pair;
};

TEST_F(DialogTest, OnePresenterShowsAtATimeAndANewLineCancelsItsHide) {
    Send(kSolo, "one", "no_such_picture");
    EXPECT_EQ(solo->NPCImage->SpriteName(), portrait::kChef);
    Send(kConversation, "two");
    Wait(1);
    EXPECT_FALSE(SeesText("one"));
    EXPECT_TRUE(SeesText("two"));

    // The next line is sent only four frames after the hide is asked for, and must still be there
    // a second later.
    Send(kNone);
    Frames(4);
    Send(kConversation, "three");
    Wait(1);
    EXPECT_TRUE(SeesText("three"));

    // After a release, a new line no longer opens the panel.
    Send(kRelease);
    Send(kSolo, "four");
    Wait(1);
    EXPECT_FALSE(Sees("DialogPanel"));
}

TEST_F(DialogTest, CharactersSpeakListenAndLeave) {
    using namespace npc_status;
    // After the text come a status and a portrait for each side. Both animators use state names
    // that begin with NPC1, the second one included.
    Send(kConversation, "", kSpeaks, portrait::kGrandma, kListens, portrait::kBuilder);
    EXPECT_EQ(pair->aniNPC1->CurrentState(), "NPC1Appear");
    EXPECT_EQ(pair->aniNPC2->CurrentState(), "NPC1AppearListen");

    // Only the first changes role and so changes state; the second was listening already and stays
    // where it was.
    Send(kConversation, "", kListens, portrait::kGrandma, kListens, portrait::kBuilder);
    EXPECT_EQ(pair->aniNPC1->CurrentState(), "NPC1Listen");
    EXPECT_EQ(pair->aniNPC2->CurrentState(), "NPC1AppearListen");

    // With no characters in the message, the first stays and the second leaves.
    Send(kConversation, "");
    Wait(0.5);
    EXPECT_TRUE(Sees("NPC1"));
    EXPECT_FALSE(Sees("NPC2"));
}

TEST_F(DialogTest, AnUnknownPictureStandsInForTheSpeakerOnly) {
    using namespace npc_status;
    Send(kConversation, "", kSpeaks, portrait::kGrandma, kListens, portrait::kBuilder);
    EXPECT_EQ(pair->NPCImage1_off->SpriteName(), portrait::kGrandma);
    Send(kConversation, "", kSpeaks, "no_such_picture", kListens, portrait::kBuilder);
    EXPECT_EQ(pair->NPCImage1->SpriteName(), portrait::kChef);
    EXPECT_EQ(pair->NPCImage1_off->SpriteName(), portrait::kGrandma) << "the dimmed twin keeps its picture";
}

TEST_F(DialogTest, AStepPausesTheGameUntilItsTapAndAdvancesOnce) {
    auto& machine = scenes::Active().AddChild("Steps").Add<StateMachine>();
    auto& first = machine.AddState("First").Add<GreetingTutorialState>();
    // A key with no translation appears as it is, so the test can look for the key itself.
    first.key = "a line without a text";
    first.delay = 0.5f;
    machine.AddState("Second");
    machine.AddState("Third");
    Wait(0.5);
    EXPECT_TRUE(SeesText(first.key));
    EXPECT_EQ(Time().TimeScale(), 0);

    first.OnClickChangeState();
    // The second tap must count for nothing. After 0.4 seconds the delay of 0.5 still holds the
    // first state; a second later the machine must be at the second state, not the third.
    first.OnClickChangeState();
    EXPECT_EQ(Time().TimeScale(), 1);
    Wait(0.4);
    EXPECT_EQ(machine.CurrentState()->name, "First");
    Wait(1);
    EXPECT_EQ(machine.CurrentState()->name, "Second");
}

// A line reaches its presenter translated, so the shots cannot try it in the other languages.
TEST_F(DialogTest, EveryLineIsLegibleInEveryLanguage) {
    // English supplies only the keys; `Translate` gives each line in the language being tried.
    const auto texts = FromJson<std::map<std::string, std::string>>(assets::Read("resources/texts/en.json").value());
    for (const Language& language : localization::kLanguages) {
        localization::SetLanguage(language.code);
        for (const auto& [key, english] : texts) {
            if (!key.starts_with("tut_")) continue;
            Send(kSolo, Translate(key));
            EXPECT_GE(solo->dialog->Layout().FontSize(), 28) << key << " in " << language.code;
        }
    }
}

}  // namespace
}  // namespace plume
