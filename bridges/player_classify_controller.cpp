/*
 * Turns the money spent and the level into a class number, which then serves as the index into the
 * tables of ad settings and interstitial gates. The class is worked out anew on each call, so a
 * purchase or a new level counts at once.
 */
#include "bridges/player_classify_controller.h"

#include "bridges/firebase_service_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"

namespace plume {
namespace {

constexpr int kGrades = 3;

/// The highest threshold that `value` reaches, from 1; 0 when it reaches none.
template <class Number>
int Grade(Number value, const std::vector<Number>& thresholds, const std::vector<Number>& defaults) {
    for (int grade = kGrades; grade > 0; --grade) {
        // A short table borrows only its missing thresholds: with {5, 10}, grade 3 is tested
        // against the default 21.
        if (value >= (grade <= std::ssize(thresholds) ? thresholds : defaults)[grade - 1]) return grade;
    }
    return 0;
}

template <class Record>
const Record& OfClass(const std::vector<Record>& records, int playerClass) {
    // Static, so that the returned reference stays valid.
    static const Record defaults;
    return playerClass < std::ssize(records) ? records[playerClass] : defaults;
}

}  // namespace

void PlayerClassifyController::LoadData() {
    playerClassifyData = Firebase().GetPlayerClassifyData().As<PlayerClassifyData>();
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    static const PlayerClassifyData defaults;
    const float spent = prefs::GetFloat(TOTAL_IAP_SPENDED);
    const int payerGrade = Grade(spent, playerClassifyData.moneyThreshold, defaults.moneyThreshold);
    // Spending outranks level: 12 spent reaches 9.99 but not 19.99, so grade 2 gives class 5 at
    // any level.
    if (payerGrade > 0) return kGrades + payerGrade;
    return Grade(Data().Level(), playerClassifyData.LevelThresholds, defaults.LevelThresholds);
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() {
    if (playerClassifyData.adsFullConditions.empty()) LoadData();
    return OfClass(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
    return OfClass(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

}  // namespace plume
