/*
 * Refuses writes under the data folder through an injected fault and counts the notices on screen
 * by their text. The first refused save shows one and the next stays silent. A save that goes
 * through makes a later refusal show it again.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::HasSubstr;

constexpr std::string_view kTold = "progress cannot be saved";

struct FullDiskShots : GameTest {
    // A failed ASSERT leaves the test body early, so the faults are cleared here too.
    ~FullDiskShots() override { files::InjectFaults({}); }

    /// Every write to the data folder fails, as it does on a full disk; reading goes on.
    void FillTheDisk() const {
        files::InjectFaults([folder = DataFile("")](files::Step step, const std::string& path) {
            return step == files::Step::Write && path.starts_with(folder);
        });
    }

    /// Saves, and counts the notices that are showing.
    int SaveAndCountNotices() {
        Data().AddGold(1);
        Data().SaveData();
        Wait(0.5);
        int shown = 0;
        for (const Seen& seen : See()) shown += seen.text.find(kTold) != std::string::npos ? 1 : 0;
        return shown;
    }

    void CloseNotice() {
        Tap("OnClickClose");
        Wait(0.6);
    }
};

TEST_F(FullDiskShots, ThePlayerIsToldOnceUntilASaveGoesThroughAndEverySaveTriesAgain) {
    Play("Decoration");
    FillTheDisk();
    ASSERT_EQ(SaveAndCountNotices(), 1);
    Shoot("full_disk");
    CloseNotice();
    // The first notice is closed by now, so 0 means the second refusal opened none.
    EXPECT_EQ(SaveAndCountNotices(), 0);

    files::InjectFaults({});
    EXPECT_EQ(SaveAndCountNotices(), 0);
    const int gold = Data().Gold();
    FillTheDisk();
    EXPECT_EQ(SaveAndCountNotices(), 1);
    CloseNotice();
    files::InjectFaults({});
    EXPECT_EQ(SaveAndCountNotices(), 0);
    Kill();
    Launch();
    // One coin came with the refused save and one with the save after it, so that last write must
    // hold both.
    EXPECT_EQ(Data().Gold(), gold + 2);
}

TEST_F(FullDiskShots, ANewGameThatCannotBeWrittenIsToldOnceTheGameIsShown) {
    FillTheDisk();
    Play("Decoration");
    EXPECT_TRUE(SeesText(std::string(kTold)));
    EXPECT_THAT(TextOf("MessagePanel"), HasSubstr(kTold));
}

}  // namespace
}  // namespace plume
