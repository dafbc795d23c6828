#include "bridges/zuno_controller.h"

namespace plume {

// Not yet connected to the library.
void ZunoController::InitZuno() {}
void ZunoController::LogGiftCode(const Object&, const std::string&, TextCallback, TextCallback FailCallback) {
    FailCallback("Server error!");
}
void ZunoController::LogScene(std::string_view) {}
void ZunoController::LogUserType(std::string_view) {}
void ZunoController::LogResourceEarn(int, std::string_view, std::string_view, int) {}
void ZunoController::LogResourceSpend(int, std::string_view, std::string_view, int) {}
void ZunoController::LevelLog(int, LevelStatus, std::string_view) {}
void ZunoController::TaskQuestStartLog(int, std::string_view, int, std::string_view) {}
void ZunoController::TaskQuestCandoneLog(int, std::string_view, int, std::string_view) {}
void ZunoController::TaskQuestDoneLog(int, std::string_view, int, std::string_view) {}
void ZunoController::AdsLogReward(int, std::string_view, std::string_view) {}
void ZunoController::AdsLogInterstitial(int, std::string_view, std::string_view) {}
void ZunoController::AdImpressionLog(int, std::string_view, std::string_view, std::string_view, double,
                                     std::string_view) {}
void ZunoController::FunnelLog(std::string_view, int, std::string_view, std::string_view) {}
void ZunoController::LogCustomEvent(std::string_view, const std::vector<AnalyticsParameter>&) {}

}  // namespace plume
