/*
 * Calls the library's services with fixed sample data and writes the answers to the log. Input
 * reaches a sample through the connections that KeyboardSample makes in OnEnable and drops in
 * OnDisable, while the buttons call the public methods directly. Requests take the component first
 * and callbacks after it, so a step that needs a server's answer, such as an event id, sits inside
 * the callback of the request that brings it. ConfigureAndLogIn serves two of the samples, and the
 * constants and SampleCohort keep the records alike.
 */
#include "game_services/demo/samples.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/zuno_core.h"
#include "game_services/durations/trackers.h"
#include "game_services/player/validator_gift_code.h"
#include "game_services/player/zuno_mail_box.h"
#include "game_services/player/zuno_time.h"
#include "game_services/player/zuno_user.h"
#include "game_services/ranking/rankings.h"

namespace plume::zuno::demo {
namespace {

constexpr const char* kEventId = "spring";
// Used for the event query and for the mailbox. The log lines in SampleMail spell the name out
// themselves, so change them together with this.
constexpr const char* kTriggerPoint = "level7";
// The key of the stopwatch that S starts and E stops. The resource records use the same text as a
// plain argument, which has no effect on the stopwatch.
constexpr const char* kWatch = "map_1";
constexpr const char* kQuest = "quest_1";
constexpr const char* kGiftCode = "WELCOME";
constexpr const char* kEmail = "player@example.com";
constexpr int kSampleScore = 1000;

Cohort SampleCohort() {
    return {.group = "A", .userType = "2"};
}

/// A callback that writes one line, whatever it is told.
auto Logs(std::string line, log::Level level = log::Level::Info) {
    // The generic parameter pack lets one helper fit callbacks of different signatures, with their
    // arguments ignored. The line is moved into the closure because the call that built it has
    // returned by the time an answer arrives.
    return [line = std::move(line), level](const auto&...) { log::Write(level, line); };
}

/// A callback that writes its record as JSON.
auto LogsJson(std::string_view heading) {
    // Captures only a view of the heading, so pass text that outlives the request. The callers
    // here pass string literals, which last as long as the program.
    return [heading](const auto& record) { log::Info("{}{}", heading, ToJson(record)); };
}

void ConfigureAndLogIn(const Object& owner) {
    // The environment comes from the server's answer and has to be set before Init, so both calls
    // wait inside the callback.
    ZunoCore::Instance().GetConfig(owner, [](const ConfigResponse& config) {
        ZunoCore::Instance().SetEnvironment(config.environment);
        ZunoCore::Instance().Init();
    });
}

void SampleLevels() {
    using enum LevelTrackingStatus;
    // The element is a std::string so that the comparison with "2_2_1" below compares characters;
    // with const char* it would compare addresses. That one level is lost and the others are won.
    for (const std::string level : {"1_1_1", "1_2_1", "1_3_1", "1_4_1", "2_1_1", "2_2_1"}) {
        ZunoAnalytics::LevelLog(level, start, SampleCohort());
        ZunoAnalytics::LevelLog(level, level == "2_2_1" ? lose : win, SampleCohort());
    }
    for (const char* level :
         {"1_1_1", "1_2_1", "1_3_1", "1_4_1", "1_5_1", "1_5_2", "1_5_3", "2_1_1", "2_2_1", "2_2_2"}) {
        // Each ending has its own start before it: start and win, start and lose, start and quit.
        // Ten levels with six statuses make 60 records.
        for (const LevelTrackingStatus status : {start, win, start, lose, start, quit}) {
            ZunoAnalytics::LevelLogForMiniGame("miniGame1", level, status, SampleCohort(), "n/a");
        }
    }
}

void SampleRecords() {
    const Cohort cohort = SampleCohort();
    // The first pair fixes the element type, which lets the second be a bare brace. Priority 2,
    // for example, logs start with 0 seconds, then candone and done with 500 each.
    for (const auto& [priority, seconds] : {std::pair{1, 240}, {2, 500}}) {
        ZunoAnalytics::TaskQuestLog("3", "q_1", priority, TaskQuestStatus::start, 0, cohort);
        ZunoAnalytics::TaskQuestLog("3", "q_1", priority, TaskQuestStatus::candone, seconds, cohort);
        ZunoAnalytics::TaskQuestLog("3", "q_1", priority, TaskQuestStatus::done, seconds, cohort);
    }
    for (const char* currency : {"gem", "energy", "coin"}) {
        ZunoAnalytics::ResourceLog("3", FlowType::spend, currency, kWatch, "shop", 5, cohort);
        ZunoAnalytics::ResourceLog("3", FlowType::earn, currency, kWatch, "order", 20, cohort);
    }
    ZunoAnalytics::AdImpressionLog("3", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829, cohort);
    for (const AdActionType action : {AdActionType::show, AdActionType::click, AdActionType::view}) {
        ZunoAnalytics::AdsLog("3", AdType::videoReward, "pearl_gem", action, cohort);
    }
    for (int step = 1; step <= 6; ++step) {
        ZunoAnalytics::FunnelLog("tutorial_funnel", step, fmt::format("step {}", step), cohort);
    }
}

void SampleCounters() {
    // The counters travel as one set in a single call, not as one call for each name.
    ZunoAnalytics::CounterLog({{"merge", 42},
                               {"spawn", 57},
                               {"sell", 3},
                               {"cook", 4},
                               {"serve", 6},
                               {"bubble", 2},
                               {"chest", 1},
                               {"hint", 5},
                               {"undo", 1}},
                              "board", SampleCohort(), "3");
}

}  // namespace

// Connections are made under this component as the owner, which is what OnDisable uses to find
// them again. Letters are lowered here once, so "S" reaches OnLetter as "s" and the samples need
// to compare one case only.
void KeyboardSample::OnEnable() {
    TheInput().wantsText = true;
    TheInput().onKey.Connect(*this, [this](Key key) { OnKey(key); });
    TheInput().onTextTyped.Connect(*this, [this](std::string_view text) { OnLetter(ToLower(text)); });
}

// Undoes all three steps of OnEnable. The samples share letters such as "s" and "e", so a hidden
// one that stayed connected would react to keys meant for another.
void KeyboardSample::OnDisable() {
    TheInput().wantsText = false;
    TheInput().onKey.Disconnect(*this);
    TheInput().onTextTyped.Disconnect(*this);
}

void ZunoSample::OnCreate() {
    // Listening starts here so that it is in place before OnStart asks for the config.
    ZunoCore::OnMaintain().Connect(*this, [](const std::string& message) { log::Info("Main tain: {}", message); });
}

void ZunoSample::OnStart() {
    ConfigureAndLogIn(*this);
}

void ZunoSample::OnKey(Key key) {
    // The post-increment sends the old value: the first press sends 700, the second 701.
    if (key == Key::Escape) ZunoEventProgress::UpdateScore(kEventId, score_++);
    if (key == Key::Backspace) QueryEvents();
    if (key == Key::Enter) {
        ClaimFinishedEvents<ZunoEventProgress>();
        ClaimFinishedEvents<ZunoEventTimeline>();
    }
}

void ZunoSample::OnLetter(const std::string& letter) {
    if (letter == "s") DurationWatcher::StartWatch(kWatch);
    if (letter == "e") log::Info("Duration: {}", DurationWatcher::StopWatch(kWatch));
}

void ZunoSample::QueryEvents() {
    ZunoEventProgress::GetEventData(*this, kTriggerPoint, LogsJson("Event Progress "));
    // The leaderboard call needs an event's id, so it is made from within the answer, once for
    // each active event. With no active events nothing more is sent.
    ZunoEventTimeline::GetActiveEventsData(*this, 20, [this](const std::vector<EventData>& events) {
        for (const EventData& event : events) {
            log::Info("{}", ToJson(event));
            ZunoEventTimeline::UpdateScoreAndGetLeaderBoard(*this, event.id, 250, LogsJson(""));
        }
    });
}

// Kind is a class with static GetFinishEvents and ClaimReward functions that take these arguments.
// OnKey uses it for both event classes, and the definition can stay in this source file because
// nothing outside it uses the template.
template <class Kind>
void ZunoSample::ClaimFinishedEvents() {
    Kind::GetFinishEvents(*this, [this](const std::vector<EventFinishedData>& events) {
        for (const EventFinishedData& event : events) {
            log::Info("{}", ToJson(event));
            // Copies the id, since the event belongs to the answer's list and the second run comes
            // three seconds later, when that reference may be dead.
            const auto claim = [this, id = event.id] {
                Kind::ClaimReward(*this, id, Logs("Claim reward succeeded"), Logs("Claim reward failed"));
            };
            claim();
            After(Seconds(3), claim);  // a real server refuses this one
        }
    });
}

// Starts everything without waiting for an answer in between, so the order of the lines in the log
// need not be the order of the calls.
void ZunoSample::Sample() {
    SampleProperties();
    SampleLevels();
    SampleRecords();
    ZunoTime::GetUTCTime(*this, [](DateTime time) { log::Info("Time: {}", time.ToString()); });
    ValidatorGiftCode::RedeemGiftCode(
        *this, kGiftCode, [](const std::string& gift) { log::Info("Gift code result: \n{}", gift); },
        [](const std::string& error) { log::Error("{}", error); });
    SampleMail();
    ZunoUser::GetInviteCount(*this, [](int count) { log::Info("Inivte Count: {}", count); });
    SampleLeaderboards();
    SampleCounters();
}

void ZunoSample::SetPropertyLater() {
    After(Seconds(1), [] { ZunoUser::SetUserProperties({{PropertyPreset::receiveData, ""}}); });
}

void ZunoSample::SampleProperties() {
    using enum PropertyPreset;
    ZunoUser::GetProperties(*this, {name}, [](const std::string& json) {
        log::Info("User Properties: {}", json);
        // Decodes twice: the answer is JSON, and the text of its "name" entry is JSON again. A
        // stored "\"Ann\"" is therefore logged as Ann.
        log::Info("name: {}", FromJson<std::string>(FromJson<UserProperties>(json).data.at("name").text));
    });
    ZunoUser::GetProperties(*this, {name, avatar, facebookId, email, scene},
                            [](const std::string& json) { log::Info("{}", json); });
}

void ZunoSample::SampleMail() {
    ZunoMailBox::ActivatedTriggerPoint(*this, kTriggerPoint, Logs("Active TriggerPoint level7 success"),
                                       Logs("Active TriggerPoint level7 false"));
    ZunoMailBox::GetMailCount(*this, [](int64_t count) { log::Info("Mail Count: {}", count); });
    ZunoMailBox::GetMailNumber(*this, [](const auto& numbers) {
        // The answer may hold no numbers, so it is tested before it is dereferenced, and then
        // nothing is logged.
        if (numbers) log::Info("Mail Reward: {}", numbers->Reward);
    });
    const auto readAll = [this](const std::vector<MailBoxItem>& mails) {
        for (const MailBoxItem& mail : mails) {
            log::Info("{}", ToJson(mail));
            ZunoMailBox::ReadMail(*this, mail.id, Logs("Read mail '" + mail.title + "' success"),
                                  Logs("Read mail '" + mail.title + "' error", log::Level::Warning));
            // Answers only mails that ask for input and are not used yet. An input mail already
            // used is still logged and read, but gets no second address.
            if (mail.type == MailContentType::Input && !mail.used) {
                ZunoMailBox::SubmitInput(*this, mail.id, kEmail, Logs("Submit Email success"));
            }
        }
    };
    ZunoMailBox::GetMails(*this, readAll, "vi");
}

void ZunoSample::SampleLeaderboards() {
    // The two board requests below do not wait for this update to succeed, so their lists need not
    // show the new score. LeaderboardController::UpdateScore shows the other way, reloading from
    // the success callback.
    ZunoLeaderboard::UpdateScore(*this, kSampleScore, Logs("Update Score Leaderboard Success"));
    ZunoLeaderboard::GetLeaderBoardGlobal(*this, LogsJson(""));
    ZunoLeaderboard::GetLeaderBoardInCountry(*this, LogsJson(""));
    ZunoLeaderboadSeason::GetActiveEventsData(*this, [this](const std::vector<EventData>& events) {
        // A season board is addressed by an event's id, so without an active event there is
        // nothing to update or fetch. With several, only the first is used.
        if (events.empty()) return;
        const EventData& first = events.front();
        log::Info("Event Leaderboard Season: {}", ToJson(first));
        ZunoLeaderboadSeason::UpdateScore(*this, first.id, kSampleScore,
                                          Logs("Update Score Leaderboard Season Success"));
        ZunoLeaderboadSeason::GetLeaderBoard(*this, first.id, LogsJson(""));
    });
}

void ZunoDurationSample::OnCreate() {
    log::Info("{}", files::InData(""));
}

void ZunoDurationSample::OnLetter(const std::string& letter) {
    // Letters typed before the login are dropped, so an S pressed too early has to be pressed
    // again.
    if (!ZunoCore::Instance().IsLoggedIn()) return;
    if (letter == "s") {
        ZunoAnalytics::TaskQuestLog("1", kQuest, 1, TaskQuestStatus::start, SampleCohort());
        log::Info("Start Quest: {}", kQuest);
    } else if (letter == "c" || letter == "e") {
        // Read first, since `done` forgets the task.
        const int seconds = ZunoTaskQuestDuration::GetTaskDuration(kQuest);
        const TaskQuestStatus status = letter == "c" ? TaskQuestStatus::candone : TaskQuestStatus::done;
        // Passes no seconds, unlike the calls in SampleRecords. The seconds read above are for the
        // log line only.
        ZunoAnalytics::TaskQuestLog("1", kQuest, 1, status, SampleCohort());
        log::Info("Done Quest: {} - {}s", kQuest, seconds);
    }
}

void ZunoDurationSample::OnApplicationPause(bool paused) {
    log::Info("{}", paused);
}

void TestEventBatch::OnStart() {
    // Empties the whole preference store, not just what this sample uses. ZunoSessionTime's
    // first-session flag goes too, so its next IsFirstSessionTime call returns true again.
    prefs::DeleteAll();
}

void TestEventBatch::Login() {
    ConfigureAndLogIn(*this);
}

void TestEventBatch::SendEvent() {
    ZunoAnalytics::LevelLog("1_1_1", LevelTrackingStatus::start, SampleCohort());
    ZunoAnalytics::LevelLog("1_1_1", LevelTrackingStatus::win, SampleCohort());
}

}  // namespace plume::zuno::demo
