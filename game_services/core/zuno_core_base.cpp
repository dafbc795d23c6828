/*
 * Drives the core object through its life and passes each stage on to seven duration trackers,
 * which load at the start and hear of pauses and of quitting. OnCreate publishes the object and
 * sets the servers' domain. Frames then add up play time, while pause and quit push out reports
 * and waiting requests. The instance and the signals sit in shared storage, apart from any one
 * core.
 */
#include "game_services/core/zuno_core_base.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/utilities.h"
#include "game_services/durations/play_time.h"
#include "game_services/durations/trackers.h"

namespace plume::zuno {
namespace {

/// How long quitting waits for the last reports to leave.
constexpr auto kPatienceAtQuit = std::chrono::milliseconds(500);

// Kept outside the object, so listeners can connect before a core exists and stay connected when
// another core replaces it.
struct CoreStatics {
    Ref<ZunoCoreBase> instance;
    Signal<> loginSuccess;
    Signal<const std::string&> maintain;
    Signal<const std::string&, int64_t, const std::string&> apiError;
};

using Trackers = std::array<ZunoDuration*, 7>;

// The three lists hold the same seven trackers in different orders. A new one belongs in each; an
// entry taken out without lowering the array's size leaves a null pointer, which the loops would
// call through.
Trackers TrackersToLoad() {
    return {&ZunoTotalTimePlay::GetInstance(),    &ZunoTaskQuestDuration::GetInstance(),
            &ZunoLevelDuration::GetInstance(),    &ZunoLevelMiniGameDuration::GetInstance(),
            &ZunoSessionTime::GetInstance(),      &DurationWatcher::GetInstance(),
            &SingleDurationWatcher::GetInstance()};
}

Trackers TrackersToPause() {
    return {&ZunoLevelDuration::GetInstance(),     &ZunoLevelMiniGameDuration::GetInstance(),
            &ZunoTaskQuestDuration::GetInstance(), &ZunoSessionTime::GetInstance(),
            &DurationWatcher::GetInstance(),       &SingleDurationWatcher::GetInstance(),
            &ZunoTotalTimePlay::GetInstance()};
}

Trackers TrackersToSave() {
    return {&ZunoLevelDuration::GetInstance(),     &ZunoLevelMiniGameDuration::GetInstance(),
            &ZunoTaskQuestDuration::GetInstance(), &ZunoSessionTime::GetInstance(),
            &DurationWatcher::GetInstance(),       &ZunoTotalTimePlay::GetInstance(),
            &SingleDurationWatcher::GetInstance()};
}

}  // namespace

ZunoCoreBase::ZunoCoreBase() : isWebBuild(utilities::IsWebPlayer()) {}

ZunoCoreBase* ZunoCoreBase::GetInstance() {
    return Shared<CoreStatics>().instance.Get();
}

Signal<>& ZunoCoreBase::OnLoginSuccess() {
    return Shared<CoreStatics>().loginSuccess;
}

Signal<const std::string&>& ZunoCoreBase::OnMaintain() {
    return Shared<CoreStatics>().maintain;
}

Signal<const std::string&, int64_t, const std::string&>& ZunoCoreBase::OnApiError() {
    return Shared<CoreStatics>().apiError;
}

void ZunoCoreBase::SetEnvironment(Environment newEnvironment) {
    environment = newEnvironment;
    DomainHelper::SetDomain(environment);
}

void ZunoCoreBase::OnCreate() {
    StartRoutine(CountSeconds());
    EventTypes = ZunoAnalytics::InitEventType();
    scenes::OnLoaded().Connect(*this, [this](const Node& scene, scenes::Mode) {
        // A core that has been replaced may still be connected, so only the current one reports
        // the scene.
        if (GetInstance() == this) OnSceneLoaded(scene.name);
    });
    Shared<CoreStatics>().instance = this;
    DomainHelper::SetDomain(environment);
}

void ZunoCoreBase::OnStart() {
    for (ZunoDuration* tracker : TrackersToLoad()) tracker->OnLoadGame();
}

void ZunoCoreBase::OnUpdate() {
    StopWaitingForSilentServers();
    timeSendScore_ += Time().Delta();
    const int reportEvery = Constants::Current().DelaySendTimePlay;
    // Below 1 the play-time report is off and its clock stands still; the steps above run
    // regardless.
    if (reportEvery < 1) return;
    timePlay_ += Time().Delta();
    // With an interval of 30, a frame that brings the sum to 30.02 reports 30.02, and the next
    // count starts at 0.
    if (timePlay_ >= reportEvery) ZunoAnalytics::TimePlayRealTimeLog(static_cast<float>(std::exchange(timePlay_, 0)));
}

Routine ZunoCoreBase::CountSeconds() {
    while (true) {
        co_await RealSeconds(1);
        ++timeCount_;
    }
}

void ZunoCoreBase::OnApplicationPause(bool paused) {
    isParting_ = paused;
    if (paused && !isWebBuild) SendWaitingRequestsNow();
    for (ZunoDuration* tracker : TrackersToPause()) tracker->OnAppPause(paused);
    // The trackers have heard of the pause by now, login or not; only the reports need one.
    if (!IsLoggedIn()) return;
    if (paused) {
        OnPause();
        SendOffScene();
        events_.SendAll();
    } else {
        OnResume();
        SendActiveScene();
    }
}

void ZunoCoreBase::OnApplicationQuit() {
    isParting_ = true;
    for (ZunoDuration* tracker : TrackersToSave()) tracker->OnAppQuit();
    ZunoAnalytics::SessionTimeLog(IsNewUser);
    SendOffScene();
    // Comes after the reports, so that any of them still waiting are handed over before the wait
    // below.
    SendWaitingRequestsNow();
    WaitForBackgroundAnswers(std::chrono::steady_clock::now() + kPatienceAtQuit);
}

bool ZunoCoreBase::WaitForBackgroundAnswers(std::chrono::steady_clock::time_point deadline) {
    // Both, whatever the first says: the second may still be in time.
    const bool parted = partingSender_.Finish(deadline);
    // Both senders share one deadline: if the first takes 400 of the 500 milliseconds at quit,
    // this one gets the remaining 100. Finish stands left of && so that it runs even when parted
    // is false.
    return batchSender_.Finish(deadline) && parted;
}

int ZunoCoreBase::GetTotalTimePlay() {
    return ZunoTotalTimePlay::GetTotalTimePlay();
}

void ZunoCoreBase::OnPause() const {
    ZunoAnalytics::SessionTimeLog(IsNewUser);
}

void ZunoCoreBase::OnResume() {
    ZunoSessionTime::Restart();
}

void ZunoCoreBase::OnExplicitPause() {
    ZunoTotalTimePlay::GetInstance().OnExplicitPause();
    ZunoSessionTime::GetInstance().OnExplicitPause();
}

void ZunoCoreBase::OnApplicationResume() {
    ZunoTotalTimePlay::GetInstance().OnApplicationResume();
}

void ZunoCoreBase::WriteLog(log::Level level, std::string_view message) const {
    if (logRuntime) log::Write(level, message);
}

void ZunoCoreBase::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
    // WriteLog would drop the line as well, but returning here spares building the text of the
    // whole request.
    if (!logRuntime) return;
    Log(fmt::format("{}: {} send {} bytes \n{}", requestInfo.uri, responseCode, requestInfo.bodyRaw.size(),
                    requestInfo.GetDataString()));
}

}  // namespace plume::zuno
