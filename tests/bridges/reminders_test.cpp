/*
 * Checks which local notifications are scheduled, for when and with what text. The clock is set
 * before the launch, then a scene load, a change of energy or a use of a producer makes the game
 * plan anew. The tests look up the scheduled notification by its id and compare day and time.
 */
#include <gmock/gmock.h>

#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/scenes/scene_controller.h"
#include "stand_ins/local_notifications.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using namespace testing;

constexpr int kMorning = 8;
constexpr int kEnergyFull = 1;
constexpr int kProducerReady = 9;

class Reminders : public BoardTest {
protected:
    void SetClock(const std::string& time) { options.now = DateTime::Parse("2026-03-10T" + time + ":00")->Stamp(); }

    static const Notification* Reminder(int id) {
        return FindBy(dynamic_cast<LocalNotifications&>(Service<INotifications>()).Scheduled(), &Notification::id, id);
    }

    /// Its day of the month and its time, "10T08:30"; empty when it is not scheduled.
    static std::string When(int id) {
        // In "2026-03-10T08:30:00" the day starts at position 8, and eight characters from there
        // give "10T08:30".
        return Reminder(id) != nullptr ? DateTime::FromStamp(Reminder(id)->deliveryTime)->ToString().substr(8, 8) : "";
    }

    void Load(const std::string& scene) {
        SceneController::Instance().LoadScene(scene, true, true);
        WaitForScene();
    }
};

struct LaunchCase {
    std::string launch;
    std::string morning, noon, night;
};

class RemindersByLaunchTime : public Reminders, public WithParamInterface<LaunchCase> {};

TEST_P(RemindersByLaunchTime, ASlotNeedsThreeHoursNotice) {
    SetClock(GetParam().launch);
    Launch();
    Wait(6.5);
    EXPECT_EQ(When(3), "");
    Wait(1);
    EXPECT_EQ(When(8), GetParam().morning);
    EXPECT_EQ(When(12), GetParam().noon);
    EXPECT_EQ(When(20), GetParam().night);
    EXPECT_THAT((std::vector{When(3), When(7), When(15)}), ElementsAre("13T20:00", "17T20:00", "25T20:00"));
}

// At 05:29 the 08:30 slot is 3:01 away and is kept for today. At 06:00 it is 2:30 away and is left
// out altogether, not moved. From 08:30 on it has passed and goes to the next day. Test names may
// not contain a colon, so "05:29" becomes "0529".
INSTANTIATE_TEST_SUITE_P(
    , RemindersByLaunchTime,
    Values(LaunchCase{"05:29", "10T08:30", "10T11:55", "10T20:30"}, LaunchCase{"06:00", "", "10T11:55", "10T20:30"},
           LaunchCase{"08:30", "11T08:30", "10T11:55", "10T20:30"}, LaunchCase{"09:00", "11T08:30", "", "10T20:30"},
           LaunchCase{"18:00", "11T08:30", "11T11:55", ""}, LaunchCase{"21:00", "11T08:30", "11T11:55", "11T20:30"}),
    [](const auto& test) { return test.param.launch.substr(0, 2) + test.param.launch.substr(3); });

TEST_F(Reminders, FullEnergyIsAnnouncedFromTheRestaurantAndNeverAtNight) {
    SetClock("20:00");
    PlayBoard(3, {{"4_3", "3_1_1"}});
    Wait(7);
    Data().SetEnergy(40);
    Load("Merge");
    EXPECT_EQ(When(kEnergyFull), "");
    Load("Decoration");
    EXPECT_EQ(When(kEnergyFull), "10T22:00");
    EXPECT_EQ(Reminder(kEnergyFull)->channelId, "reminder_channel1");

    // With 10 energy instead of 40 it fills up later than 22:00, which falls into the night, and
    // the reminder set before is withdrawn.
    Data().SetEnergy(10);
    Load("Decoration");
    EXPECT_EQ(When(kEnergyFull), "");
}

TEST_F(Reminders, TheMorningTellsOfTheGemBoxUnlessItWasTaken) {
    SetClock("02:00");
    PlayBoard(3, {{"4_3", "3_1_1"}});
    Wait(7);
    // Today's number in the year marks the gem box as taken; without the key the morning text
    // offers it again.
    prefs::SetInt("Get_Free", DateTime::Now().DayOfYear());
    Load("Decoration");
    EXPECT_THAT(Reminder(kMorning)->body, HasSubstr("piggy bank"));
    prefs::DeleteKey("Get_Free");
    Load("Decoration");
    EXPECT_THAT(Reminder(kMorning)->body, HasSubstr("gem box"));
    EXPECT_EQ(When(kMorning), "10T08:30");
}

TEST_F(Reminders, EmptyingAProducerAnnouncesWhenItIsFullAgain) {
    PlayBoard(3, {{"4_3", "1_2_4"}});
    Wait(1);
    // One item left means that a single use empties the producer, which is what sets the reminder.
    ItemAt("4_3")->CurrentItemCandrop = 1;
    EXPECT_EQ(When(kProducerReady), "");
    Use("4_3");
    ASSERT_NE(Reminder(kProducerReady), nullptr);
    const ItemDataBase& row = *Data().GetItemDataBase("1_2_4");
    EXPECT_NEAR(Reminder(kProducerReady)->deliveryTime - Time().LocalNow(), row.MaxStack * row.StackRecharge, 1);
    EXPECT_EQ(Reminder(kProducerReady)->title, Translate("name_1_2_4") + " is ready!");

    // One recharge brings back one stack, not the full number, and that is enough to cancel the
    // reminder.
    Away(row.StackRecharge + 1);
    Wait(2);
    EXPECT_EQ(When(kProducerReady), "") << "it has stock again";
}

}  // namespace
}  // namespace plume
